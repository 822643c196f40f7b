/*
 * Runs the splash screen controller and the intro widget on staged resources. Messages are painted
 * into the splash pixmap, so the first test compares pictures pixel by pixel as messages come and
 * go. The second finds the intro's children by object name, clicks them and counts the signals,
 * first without a help retriever and then with one, which is installed before the second widget is
 * built.
 */
#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/controls/RVVideoHelpButton.h"
#include "guiwidgets/frame/RVIntroWidget.h"
#include "guiwidgets/frame/RVOnlineHelpConfig.h"
#include "guiwidgets/frame/RVOnlineHelpConfigRetriever.h"
#include "guiwidgets/frame/RVSplashScreenController.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVStagedResources.h"

#include <QBitmap>
#include <QLabel>
#include <QSignalSpy>
#include <QSplashScreen>

#include <gtest/gtest.h>

namespace {

// A base address is all it adds to the defaults, and that is enough for the intro to offer its
// video buttons.
class IntroRetriever : public RVOnlineHelpConfigRetriever
{
public:
    using RVOnlineHelpConfigRetriever::RVOnlineHelpConfigRetriever;
    QUrl videoHelpBaseUrl() const override { return QUrl("https://hilfe.example/v"); }
};

/// The number of pixels in which two pictures differ.
int difference(const QImage &theFirst, const QImage &theSecond)
{
    // The loops take their size from the first picture, so the second must be at least as large.
    // Each comparison adds 0 or 1.
    int count = 0;
    for (int y = 0; y < theFirst.height(); ++y)
        for (int x = 0; x < theFirst.width(); ++x)
            count += theFirst.pixel(x, y) != theSecond.pixel(x, y);
    return count;
}

} // namespace

TEST(RVSplashScreenControllerTest, VersionLineAndOneMessageAtATime)
{
    RVStagedResources resources;
    RVSplashScreenController *controller = RVSplashScreenController::instance();
    controller->setSplashMessage("zu früh"); // before init: nothing
    // The controller is shared by the whole process, so this holds only while no earlier test has
    // called init().
    EXPECT_EQ(controller->splashScreen(), nullptr);
    controller->init();
    QSplashScreen *splash = controller->splashScreen();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->objectName(), "VKHSplashScreen");
    EXPECT_TRUE(controller->isVisible());
    // The pictures go through the same format without alpha, so that only visible colour decides
    // whether pixels differ.
    const QImage plain =
        RVGUIWidgetsConfig::loadPixmapById("Splash_01").toImage().convertToFormat(QImage::Format_RGB32);
    const QImage withVersion = splash->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // The version line is the only thing painted so far, so a difference shows that it is there.
    EXPECT_GT(difference(plain, withVersion), 0);

    controller->setSplashMessage("Lade Vorlagen ...");
    const QImage first = splash->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    controller->setSplashMessage("Lade Fotos ...");
    const QImage second = splash->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(difference(first, second), 0);
    controller->setSplashMessage(QString());
    // An empty message restores the version picture exactly, with 0 differing pixels. Each message
    // must therefore start from that picture and not be painted over the one before.
    EXPECT_EQ(difference(withVersion, splash->pixmap().toImage().convertToFormat(QImage::Format_RGB32)), 0);

    controller->setSplashMessage("Fertig");
    EXPECT_TRUE(splash->grab().toImage().save(RVStagedResources::screenshotPath("splash.png")));
    controller->hide();
    controller->setSplashMessage("versteckt");
    controller->show();
    EXPECT_EQ(difference(second, splash->pixmap().toImage().convertToFormat(QImage::Format_RGB32)) > 0, true);
    // Leaves the shared controller hidden for the tests that run after this one.
    controller->hide();
}

TEST(RVIntroWidgetTest, ChoicesAndVideoButtons)
{
    RVStagedResources resources;
    {
        // Without a retriever there is no help to link to, so the video buttons are not created.
        // The block ends this widget before the retriever is installed.
        RVIntroWidget intro(nullptr);
        EXPECT_TRUE(intro.findChildren<RVVideoHelpButton *>().isEmpty());
        // The spies record only what is emitted after they connect, so they come before the
        // clicks.
        QSignalSpy advance(&intro, &RVIntroWidget::advance);
        QSignalSpy cancel(&intro, &RVIntroWidget::cancelPressed);
        // Choosing the empty book leaves the assistant: it reports cancelPressed and must not emit
        // advance.
        intro.findChild<RVPixmapButton *>("openEmptyBookPushButton")->click();
        EXPECT_EQ(cancel.size(), 1);
        EXPECT_EQ(advance.size(), 0);
        intro.findChild<RVPixmapButton *>("openAssistentPushButton")->click();
        EXPECT_EQ(advance.size(), 1);
        auto *frame = intro.findChild<QFrame *>("frame_2");
        ASSERT_NE(frame, nullptr);
        // A dynamic property that was never set reads as an empty string, so a missing or misspelt
        // name fails here.
        EXPECT_EQ(frame->property("FrameStyleClass").toString(), "choiceFrame");
        EXPECT_EQ(intro.findChild<QLabel *>("catchwordLabelSaveTime")->property("TextStyleClass").toString(),
                  "Advantage");
        EXPECT_EQ(intro.findChild<QLabel *>("label_8")->text(), "Mit einem leeren Buch starten.");
    }
    // Goes in before the widget is built, which then has its buttons from the start. The config
    // takes ownership of the retriever.
    RVOnlineHelpConfig::instance()->setRetriever(new IntroRetriever(nullptr));
    RVIntroWidget intro(nullptr);
    auto *video = intro.findChild<RVVideoHelpButton *>("mitAssiVideoButton");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->videoId(), "1901");
    EXPECT_NE(intro.findChild<RVVideoHelpButton *>("ohneAssiVideoButton"), nullptr);
    QSignalSpy links(&intro, &RVIntroWidget::linkClicked);
    video->click();
    // The click has to reach the outside as one linkClicked of the intro itself.
    EXPECT_EQ(links.size(), 1);
    // A fixed size keeps the screenshot comparable between runs.
    intro.resize(966, 430);
    intro.show();
    EXPECT_TRUE(intro.grab().save(RVStagedResources::screenshotPath("intro.png")));
    // There is no fixture here to clear the shared config, so the test does it itself.
    RVOnlineHelpConfig::instance()->setRetriever(nullptr);
}

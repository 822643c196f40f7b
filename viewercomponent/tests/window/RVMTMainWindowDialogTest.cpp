#include "viewercomponent/window/RVMTMainWindowDialog.h"

#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"
#include "viewercomponent/style/RVMTStyleSheet.h"
#include "viewercomponent/window/RVMTMainWindow.h"
#include "viewercomponent/window/RVMTNavBar.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage hostImage(int theWidth, int theHeight)
{
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    for (int y = 0; y < theHeight; ++y)
        for (int x = 0; x < theWidth; ++x)
            image.setPixel(x, y, qRgb((x * 3) % 256, (y * 5) % 256, (x + y) % 256));
    return image;
}

/// Clicks one of the navigation bar's end buttons of the editor dialog.
void clickIn(QWidget *theDialog, const char *theButton)
{
    auto *button = theDialog->findChild<QPushButton *>(QLatin1String(theButton));
    ASSERT_NE(button, nullptr) << theButton;
    button->click();
}

RVModalAnswer::Step click(const char *theButton)
{
    return [theButton](QWidget *theWidget) { clickIn(theWidget, theButton); };
}

/// Triggers theAction in the running editor dialog, then clicks theButton. The action returns
/// once its job is done; its wait dialog closes by itself and may come and go unseen, so no
/// answer counts on it.
RVModalAnswer::Step triggerThenClick(QAction *theAction, const char *theButton)
{
    return [theAction, theButton](QWidget *theWidget) {
        theAction->trigger();
        clickIn(theWidget, theButton);
    };
}

} // namespace

// The host's whole calling order, in a fresh process: the style sheet is read by the first instance().
TEST(RVMTMainWindowDialogTest, HostEditsImagesThroughTheModalDialog)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVStagedResources resources;
    const QString style = QStringLiteral("QPushButton { color: rgb(200, 0, 0); }");
    EXPECT_TRUE(RVMTStyleSheet::instance()->styleSheet().isEmpty());
    RVMTStyleSheet::instance()->setStyleSheet(style);
    RVMTMainWindowDialog *dialog = RVMTMainWindowDialog::instance();
    EXPECT_EQ(RVMTMainWindowDialog::instance(), dialog);
    EXPECT_EQ(dialog->styleSheet(), style);
    RVMTActionRegistry *actions = RVMTActionRegistry::instance();

    // An immediate apply gives the host's image back, format included.
    const QImage indexed = hostImage(120, 80).convertToFormat(QImage::Format_Indexed8);
    dialog->setImage(indexed);
    {
        RVModalAnswer answer;
        answer.then(click("myApplyPushButton"));
        EXPECT_EQ(dialog->exec(), 1);
    }
    EXPECT_EQ(dialog->modifiedPixmap(), indexed);
    EXPECT_EQ(dialog->modifiedPixmap().format(), QImage::Format_Indexed8);
    EXPECT_FALSE(dialog->redEyesCorrected());

    // Rotate right by the action, apply: a clockwise quarter turn.
    const QImage photo = hostImage(400, 300);
    dialog->setImage(photo);
    {
        RVModalAnswer answer;
        answer.then(triggerThenClick(actions->rotate90DegreeClockwise(), "myApplyPushButton"));
        EXPECT_EQ(dialog->exec(), 1);
    }
    const QImage turned = dialog->modifiedPixmap();
    ASSERT_EQ(turned.size(), QSize(300, 400));
    EXPECT_EQ(turned.pixel(299, 0), photo.pixel(0, 0));
    EXPECT_EQ(turned.pixel(0, 0), photo.pixel(0, 299));

    // Ripple through its preview, discard, ripple again with the preview accepted.
    dialog->setImage(photo);
    {
        RVModalAnswer answer;
        const auto acceptPreview = [](QWidget *theWidget) { qobject_cast<QDialog *>(theWidget)->accept(); };
        // The two previews open inside the first step's triggers and take the next steps.
        answer
            .then([actions, dialog, photo](QWidget *theWidget) {
                actions->ripple()->trigger();
                EXPECT_NE(dialog->modifiedPixmap(), photo);
                actions->discardChanges()->trigger();
                EXPECT_EQ(dialog->modifiedPixmap(), photo);
                actions->ripple()->trigger();
                clickIn(theWidget, "myApplyPushButton");
            })
            .thenOn("RVImageProcessingDialog", acceptPreview)
            .thenOn("RVImageProcessingDialog", acceptPreview);
        EXPECT_EQ(dialog->exec(), 1);
    }
    EXPECT_EQ(dialog->modifiedPixmap().size(), photo.size());
    EXPECT_NE(dialog->modifiedPixmap(), photo);

    // Automatic red-eye removal then apply: the flag is set, the next image clears it.
    dialog->setImage(photo);
    {
        RVModalAnswer answer;
        answer.then(triggerThenClick(actions->removeRedEye(), "myApplyPushButton"));
        EXPECT_EQ(dialog->exec(), 1);
    }
    EXPECT_TRUE(dialog->redEyesCorrected());
    dialog->setImage(photo);
    EXPECT_FALSE(dialog->redEyesCorrected());

    // Cancel and the close button end with 0; the next image comes without the cancelled edit.
    {
        RVModalAnswer answer;
        answer.then(triggerThenClick(actions->rotate180Degree(), "myCancelPushButton"));
        EXPECT_EQ(dialog->exec(), 0);
    }
    {
        RVModalAnswer answer;
        answer.then([](QWidget *theWidget) { theWidget->close(); });
        EXPECT_EQ(dialog->exec(), 0);
    }
    const QImage next = hostImage(64, 48);
    dialog->setImage(next);
    EXPECT_EQ(dialog->modifiedPixmap(), next);
    EXPECT_EQ(dialog->mainWindow()->currentImage(), next);

    // Screenshots of the dialog with a photo.
    dialog->resize(1000, 750);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const QImage shot = dialog->grab().toImage();
    EXPECT_TRUE(shot.save(RVStagedResources::screenshotPath(QStringLiteral("RVMTMainWindowDialog.png"))));
    EXPECT_EQ(shot.size(), dialog->size() * shot.devicePixelRatio());
    dialog->hide();
}

// Every effect action on host images of narrower formats, preview accepted: no ASan report.
TEST(RVMTMainWindowDialogTest, EveryEffectOnEveryHostFormat)
{
    RVStagedResources resources;
    RVMTMainWindow window;
    RVMTActionRegistry *actions = RVMTActionRegistry::instance();
    const QList<QAction *> effects = {actions->oilPainting(),
                                      actions->emboss(),
                                      actions->charcoal(),
                                      actions->grayscale(),
                                      actions->implode(),
                                      actions->motionBlur(),
                                      actions->shade(),
                                      actions->swirl(),
                                      actions->wave(),
                                      actions->sepia(),
                                      actions->explosion(),
                                      actions->arc(),
                                      actions->posterize(),
                                      actions->BWImage(),
                                      actions->illusion(),
                                      actions->ripple(),
                                      actions->threeDGrid(),
                                      actions->softLense(),
                                      actions->splash(),
                                      actions->mosaic(),
                                      actions->collage(),
                                      actions->removeRedEye(),
                                      actions->adjustContrast(),
                                      actions->adjustHSB(),
                                      actions->blur(),
                                      actions->createBackgroundImage(),
                                      actions->createWeakContur(),
                                      actions->createStrongContur(),
                                      actions->dropShadow()};
    // Any preview that shows up is accepted.
    QTimer acceptPreviews;
    QObject::connect(&acceptPreviews, &QTimer::timeout, [] {
        if (auto *preview = qobject_cast<RVImageProcessingDialog *>(QApplication::activeModalWidget()))
            preview->accept();
    });
    acceptPreviews.start(5);
    for (const QImage::Format format : {QImage::Format_Indexed8, QImage::Format_Grayscale8, QImage::Format_RGB888,
                                        QImage::Format_ARGB32_Premultiplied}) {
        const QImage source = hostImage(61, 43).convertToFormat(format);
        for (QAction *effect : effects) {
            SCOPED_TRACE(testing::Message() << format << " " << effect->text().toStdString());
            window.setImage(source);
            effect->trigger();
            EXPECT_FALSE(window.currentImage().isNull());
        }
    }
}

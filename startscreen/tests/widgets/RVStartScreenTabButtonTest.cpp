/*
 * Checks which picture a start-screen tab button shows in each state and how it scales. The
 * fixture writes one plain-coloured picture per state, so a single grabbed pixel names the picture
 * in use. States are forced directly on the button instead of being played through the mouse; the
 * last test lines three tabs up in a real layout.
 */
#include "startscreen/widgets/RVStartScreenTabButton.h"

#include "startscreen/tests/widgets/RVStartScreenPictures.h"
#include "testsupport/RVStagedResources.h"

#include <QDomDocument>
#include <QHBoxLayout>

#include <gtest/gtest.h>

namespace {

const QColor IDLE(220, 40, 40);
const QColor HOVER(30, 200, 60);
const QColor PRESSED(40, 60, 230);
const QColor CURRENT(90, 90, 90);

// Static because the returned element is only a handle into this document. A later call replaces
// the content, so the tests build a button before parsing the next element.
QDomElement element(const QString &theXml)
{
    static QDomDocument document;
    document.setContent(theXml);
    return document.documentElement();
}

class TabButtons : public ::testing::Test
{
protected:
    // Only tab_a, tab_b and tab_c are written, not tab.png: the name in buttonimg is a base from
    // which the button derives its idle, hover and pressed files.
    TabButtons()
    {
        myPictures.png(QStringLiteral("tab_a.png"), QSize(60, 20), IDLE);
        myPictures.png(QStringLiteral("tab_b.png"), QSize(60, 20), HOVER);
        myPictures.png(QStringLiteral("tab_c.png"), QSize(60, 20), PRESSED);
        myPictures.png(QStringLiteral("tab_cur.png"), QSize(60, 20), CURRENT);
        // White on the left, transparent on the right, so a stretched caption shows its border
        // while the tab's picture stays visible beside it.
        QImage caption(30, 10, QImage::Format_ARGB32);
        caption.fill(Qt::transparent);
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 10; ++y)
                caption.setPixelColor(x, y, Qt::white);
        myPictures.write(QStringLiteral("caption.png"), RVStartScreenPictures::encoded(caption, "PNG"));
    }

    static QColor shown(QPushButton *theButton, const QPoint &thePoint = QPoint(50, 15))
    {
        return theButton->grab().toImage().pixelColor(thePoint);
    }

    RVStartScreenPictures myPictures;
};

TEST_F(TabButtons, ChoosesThePictureByState)
{
    ASSERT_TRUE(myPictures.isValid());
    const QDomElement tab = element(QStringLiteral("<tab buttonimg=\"tab.png\" downimg=\"tab_cur.png\" name=\"x\"/>"));
    RVStartScreenTabButton button(nullptr, &tab);
    button.resize(60, 20);
    EXPECT_EQ(button.sizeHint(), QSize(60, 20));
    EXPECT_TRUE(button.isFlat());
    EXPECT_EQ(shown(&button), IDLE);
    // Sets the attribute Qt keeps for a hovered widget, so no real pointer is needed.
    button.setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_EQ(shown(&button), HOVER);
    // setDown is not virtual in Qt, so the cast reaches the plain pressed state, while the tab's
    // own setDown, called without it, marks the current tab. The last steps rely on this:
    // releasing through the base leaves the tab current.
    static_cast<QPushButton &>(button).setDown(true);
    EXPECT_EQ(shown(&button), PRESSED);
    button.setDown(true);
    EXPECT_TRUE(button.isCurrent());
    EXPECT_EQ(shown(&button), CURRENT) << "pressed and hovered";
    static_cast<QPushButton &>(button).setDown(false);
    button.setAttribute(Qt::WA_UnderMouse, false);
    EXPECT_EQ(shown(&button), CURRENT);
}

TEST_F(TabButtons, WithoutButtonImgAPressedTabIsTheFlatButtonWithItsText)
{
    const QDomElement tab = element(QStringLiteral("<tab image=\"tab_a.png\" activeimg=\"tab_b.png\" name=\"x\"/>"));
    RVStartScreenTabButton button(nullptr, &tab);
    button.resize(60, 20);
    EXPECT_EQ(shown(&button), IDLE);
    static_cast<QPushButton &>(button).setDown(true);
    EXPECT_NE(shown(&button), IDLE);
    EXPECT_NE(shown(&button), PRESSED);
    // The idle red has a saturation of about 209 of 255; the derived picture must be paler than
    // that.
    EXPECT_TRUE(button.getImage(RVFoto(), 0.6).pixelColor(0, 0).hsvSaturation() < IDLE.hsvSaturation())
        << "the offered derived picture";
}

TEST_F(TabButtons, AGivenSizeStretchesPictureAndCaption)
{
    const QDomElement tab = element(
        QStringLiteral("<tab buttonimg=\"tab.png\" text=\"caption.png\" width=\"120\" height=\"40\" name=\"x\"/>"));
    RVStartScreenTabButton button(nullptr, &tab);
    button.resize(120, 40);
    EXPECT_EQ(button.sizeHint(), QSize(60, 20)) << "the normal picture's own size";
    const QImage image = button.grab().toImage();
    image.save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_tab.png")));
    // Twice the picture's 60 x 20. The 30 x 10 caption is stretched over the whole button, four
    // times as wide, so its white half ends at x = 60: x = 55 is white and x = 65 shows the tab
    // again.
    EXPECT_EQ(image.pixelColor(110, 35), IDLE) << "stretched to 120 x 40";
    EXPECT_EQ(image.pixelColor(55, 35), QColor(Qt::white)) << "the caption's left half, stretched";
    EXPECT_EQ(image.pixelColor(65, 5), IDLE);

    const QDomElement noFile = element(QStringLiteral("<tab buttonimg=\"tab.png\" text=\"none.png\" name=\"x\"/>"));
    RVStartScreenTabButton plain(nullptr, &noFile);
    plain.resize(60, 20);
    EXPECT_EQ(shown(&plain, QPoint(5, 5)), IDLE) << "no caption from a missing file";
}

TEST_F(TabButtons, ATabBarShowsTheCurrentTabDown)
{
    QWidget bar;
    auto *layout = new QHBoxLayout(&bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const QDomElement tab = element(QStringLiteral("<tab buttonimg=\"tab.png\" downimg=\"tab_cur.png\" name=\"x\"/>"));
    QList<RVStartScreenTabButton *> tabs;
    for (int i = 0; i < 3; ++i) {
        tabs << new RVStartScreenTabButton(&bar, &tab);
        layout->addWidget(tabs.last());
    }
    tabs.at(1)->setDown(true);
    // Three tabs of 60 and two gaps of 4 make 188, so each tab keeps its natural width and the
    // centres fall at 30, 94 and 158.
    bar.resize(188, 20);
    bar.show();
    const QImage image = bar.grab().toImage();
    image.save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_tabbar.png")));
    EXPECT_EQ(image.pixelColor(30, 10), IDLE);
    EXPECT_EQ(image.pixelColor(94, 10), CURRENT);
    EXPECT_EQ(image.pixelColor(158, 10), IDLE);
}

} // namespace

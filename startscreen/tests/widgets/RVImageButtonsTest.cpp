/*
 * Checks the button widgets and the picture sets they paint from. Pictures of a single colour
 * stand for the button states, so one pixel read from a grabbed button tells which state was
 * painted. Sets are either loaded from files through RVPushButton::createIcon or filled by hand,
 * and a missing state is derived from the normal picture. Hovering is simulated by events sent
 * straight to the widget. A table of texts at the end checks how RVMotDButtonType reads button
 * kinds and writes them back.
 */
#include "imageprocessing/helpers/RVEditImageManipulator.h"
#include "startscreen/tests/widgets/RVStartScreenPictures.h"
#include "startscreen/widgets/RVMotDButtonType.h"
#include "startscreen/widgets/RVPushButton.h"
#include "startscreen/widgets/RVStartScreenPushButton.h"
#include "testsupport/RVStagedResources.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// In the sets made by fourColours() red is normal, green mouse-over, blue down and grey disabled.
const QColor RED(220, 40, 40);
const QColor GREEN(30, 200, 60);
const QColor BLUE(40, 60, 230);
const QColor GREY(90, 90, 90);

/// A folder of state pictures for the base name "x", written as the test asks.
class ButtonFolder : public ::testing::Test
{
protected:
    // Writes a 30 by 10 picture of one colour. The format does not follow from the file name, so a
    // .webp name needs "WEBP" passed as well.
    QString put(const QString &theFile, const QColor &theColor, const char *theFormat = "PNG")
    {
        return myPictures.tree().write(
            QStringLiteral("buttons/") + theFile,
            RVStartScreenPictures::encoded(RVStartScreenPictures::filled(QSize(30, 10), theColor), theFormat));
    }
    // Reads the folder afresh on each call, so a file put between two calls changes the result.
    RVButtonFotoSet icon()
    {
        RVPushButton button;
        button.setPath(myPictures.tree().path(QStringLiteral("buttons")));
        return button.createIcon(QStringLiteral("x"));
    }

    RVStartScreenPictures myPictures;
};

QColor centre(const QImage &theImage)
{
    return theImage.pixelColor(theImage.width() / 2, theImage.height() / 2);
}

TEST_F(ButtonFolder, StateFilesAreFoundLetterOrWordWithPngBeforeWebp)
{
    ASSERT_TRUE(myPictures.isValid());
    put(QStringLiteral("x_normal.png"), RED);
    put(QStringLiteral("x_b.webp"), BLUE, "WEBP");
    const RVButtonFotoSet set = icon();
    EXPECT_EQ(centre(set.normal()), RED);
    // WebP encoding may shift a colour slightly, hence the tolerance; the PNG above is compared
    // exactly.
    EXPECT_NEAR(centre(set.mouseOver()).blue(), BLUE.blue(), 4) << "the mouse-over picture is the WebP file";
    // Down and disabled have no file: both the normal one at half saturation.
    const QImage halfSaturated = RVEditImageManipulator::changeSaturation(set.normal(), 0.5);
    EXPECT_EQ(set.down(), halfSaturated);
    EXPECT_EQ(set.disabled(), halfSaturated);
    // Guards the two checks before it: if halving the saturation left the red as it was, they
    // would also hold for a plain copy.
    EXPECT_NE(centre(set.down()), RED);

    put(QStringLiteral("x_a.png"), GREEN);
    EXPECT_EQ(centre(icon().normal()), GREEN) << "the letter wins over the word";
}

// The extension is decided before the letter. Together with the test above the order is x_a.png,
// then x_normal.png, then x_a.webp.
TEST_F(ButtonFolder, APngWordWinsOverAWebpLetter)
{
    put(QStringLiteral("x_normal.png"), RED);
    put(QStringLiteral("x_a.webp"), GREEN, "WEBP");
    EXPECT_EQ(centre(icon().normal()), RED);
}

TEST_F(ButtonFolder, AMissingOrUndecodableFileGivesANullPicture)
{
    // The first 24 bytes of a PNG are its signature and the start of the header up to width and
    // height. The file is found but holds no pixels to decode.
    myPictures.tree().write(QStringLiteral("buttons/x_a.png"), rvPng(QSize(30, 10), RED).left(24));
    const RVButtonFotoSet set = icon();
    EXPECT_TRUE(set.normal().isNull());
    EXPECT_TRUE(set.down().isNull()) << "nothing to derive from";
    EXPECT_TRUE(set.loadBitmap(QFileInfo()).isNull());
}

TEST(RVButtonFotoSet, DerivedPicturesScaleTheSaturationOnly)
{
    RVButtonFotoSet set;
    // From a saturation of 200 the mouse-over picture keeps 70 percent, 140, and the down picture
    // half, 100. The tolerance of 1 covers rounding on the way through RGB. Value and alpha must
    // come through unchanged.
    set.setNormal(RVStartScreenPictures::filled(QSize(4, 4), QColor::fromHsv(120, 200, 180, 150)));
    const QColor over = set.mouseOver().pixelColor(0, 0);
    const QColor down = set.down().pixelColor(0, 0);
    EXPECT_NEAR(over.hsvSaturation(), 140, 1);
    EXPECT_NEAR(down.hsvSaturation(), 100, 1);
    EXPECT_EQ(set.disabled(), set.down());
    EXPECT_EQ(over.value(), 180);
    EXPECT_EQ(over.alpha(), 150);
    set.setDown(RVStartScreenPictures::filled(QSize(4, 4), BLUE));
    EXPECT_EQ(set.down().pixelColor(0, 0), BLUE) << "a stored picture is not derived";
}

TEST(RVButtonFotoSet, SizeBelowOneMeansFullSize)
{
    RVButtonFotoSet set;
    EXPECT_EQ(set.size(), QSize(-1, -1));
    set.setNormal(RVStartScreenPictures::filled(QSize(30, 10), RED));
    // One side below 1 is enough to drop the whole size, even with a usable height and a normal
    // picture present.
    set.setSize(QSize(0, 40));
    EXPECT_EQ(set.size(), QSize(-1, -1));
    // A usable request gives the picture's own 30 by 10. Fitting it into 40 by 40 would have given
    // a width of 40.
    set.setSize(QSize(40, 40));
    EXPECT_EQ(set.size(), QSize(30, 10)) << "the normal picture's size";
}

// The set is made on the heap because RVStartScreenPushButton::setImages takes it over; the caller
// must not delete it.
RVButtonFotoSet *fourColours()
{
    auto *set = new RVButtonFotoSet;
    set->setNormal(RVStartScreenPictures::filled(QSize(30, 10), RED));
    set->setMouseOver(RVStartScreenPictures::filled(QSize(30, 10), GREEN));
    set->setDown(RVStartScreenPictures::filled(QSize(30, 10), BLUE));
    set->setDisabled(RVStartScreenPictures::filled(QSize(30, 10), GREY));
    return set;
}

// Delivers the event directly, so the hover state has changed when the call returns and no real
// pointer is needed.
void enter(QWidget *theWidget)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(theWidget, &event);
}

void leave(QWidget *theWidget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(theWidget, &event);
}

// Grabbing paints the widget at once in its present state. The centre is worked out from the image
// and not from the widget, as the two sizes differ on a scaled display.
QColor shown(QWidget *theWidget)
{
    const QImage image = theWidget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST(RVStartScreenPushButton, PaintsThePictureOfItsStateStretched)
{
    QWidget window;
    auto *button = new RVStartScreenPushButton(&window);
    button->setImages(fourColours());
    button->setImages(button->imageSet()); // the owned set again: kept, not deleted
    // Three times the width but four times the height of the picture, so a stretched picture can
    // be told from one that keeps its proportions. The size hint stays that of the picture.
    button->resize(90, 40);
    EXPECT_EQ(button->sizeHint(), QSize(30, 10));
    window.resize(100, 50);
    window.show();

    QSignalSpy over(button, &RVStartScreenPushButton::mouseOver);
    QSignalSpy out(button, &RVStartScreenPushButton::mouseOut);
    EXPECT_EQ(shown(button), RED);
    enter(button);
    EXPECT_EQ(shown(button), GREEN);
    button->grab().save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_button_hovered.png")));
    // The button is still hovered here, so this also shows that down goes before mouse-over.
    button->setDown(true);
    EXPECT_EQ(shown(button), BLUE);
    button->setDown(false);
    leave(button);
    EXPECT_EQ(over.count(), 1);
    EXPECT_EQ(out.count(), 1);
    EXPECT_EQ(shown(button), RED);
    // The bottom right pixel: with its proportions kept, the picture would be 90 by 30 and would
    // not cover all 40 rows.
    EXPECT_EQ(button->grab().toImage().pixelColor(89, 39), RED) << "the picture fills the button";

    button->setCheckable(true);
    button->setChecked(true);
    EXPECT_EQ(shown(button), BLUE) << "checked shows the down picture";

    button->setEnabled(false);
    // The button is still checked as well, so grey shows that disabled goes before both checked
    // and hovered.
    enter(button);
    EXPECT_EQ(shown(button), GREY);
    leave(button);
    EXPECT_EQ(over.count(), 1) << "a disabled button reports no hovering";
    EXPECT_EQ(out.count(), 1);
    EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
}

TEST(RVStartScreenPushButton, WithoutPictureItIsAPlainButtonAndEmitClickedClicks)
{
    RVStartScreenPushButton button;
    button.setText(QStringLiteral("Weiter"));
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    // A null set is allowed and leaves the look and the size hint of an ordinary QPushButton with
    // the same text.
    button.setImages(nullptr);
    EXPECT_EQ(button.sizeHint(), QPushButton(QStringLiteral("Weiter")).sizeHint());
    QSignalSpy clicked(&button, &QPushButton::clicked);
    button.emitClicked();
    ASSERT_EQ(clicked.count(), 1);
    // The argument of clicked is the checked state, which stays false for a button that is not
    // checkable.
    EXPECT_FALSE(clicked.at(0).at(0).toBool());
}

TEST(RVPushButton, FixesItsSizeToThePictureAndReportsClicksWithItsUrl)
{
    RVPushButton button;
    RVButtonFotoSet set;
    set.setNormal(RVStartScreenPictures::filled(QSize(30, 10), RED));
    button.setImages(set);
    EXPECT_EQ(button.sizeHint(), QSize(30, 10));
    // The size asked for does not last: once the button has been grabbed it is back at 30 by 10.
    // The grab therefore has to come before the size is read.
    button.resize(80, 80);
    button.grab();
    EXPECT_EQ(button.size(), QSize(30, 10));

    QSignalSpy urls(&button, &RVPushButton::urlClicked);
    button.setUrl(QUrl(QStringLiteral("https://example.org/a")));
    button.setUrl(QUrl(QStringLiteral("https://example.org/b")));
    button.click();
    ASSERT_EQ(urls.count(), 1) << "a second setUrl does not connect again";
    // The click reports the URL set last, not the one present when the signal was first connected.
    EXPECT_EQ(urls.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://example.org/b")));
    button.setUrl(QUrl());
    button.click();
    EXPECT_EQ(urls.count(), 1) << "an empty URL reports nothing";

    button.setEnabled(true);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

TEST(RVPushButton, ALockedStateShowsTheDerivedPictures)
{
    RVPushButton button;
    RVButtonFotoSet set;
    set.setNormal(RVStartScreenPictures::filled(QSize(30, 10), RED));
    button.setImages(set);
    button.setEnabled(false);
    // The normal picture has one colour throughout and so has the one derived from it, so its
    // corner can be compared with the centre of the button.
    EXPECT_EQ(shown(&button), set.disabled().pixelColor(0, 0));
    button.grab().save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_button_disabled.png")));
}

// One text and what is expected of it. The value is a sum of bits, edit 1, browse 2 and link 4, so
// edit with link gives 5.
struct MotDRow
{
    const char *text;
    int value;
    bool product;
    // Null means that no icon name is expected, as for an unknown text or for two kinds at once.
    const char *icon;
    const char *keys;
};

class MotDButtonType : public ::testing::TestWithParam<MotDRow>
{
};

TEST_P(MotDButtonType, DecodesAndDescribesTheKinds)
{
    const RVMotDButtonType type {QString::fromLatin1(GetParam().text)};
    EXPECT_EQ(type.value(), GetParam().value);
    EXPECT_EQ(type.isValid(), GetParam().value != 0);
    EXPECT_EQ(type.requiresProduct(), GetParam().product);
    // The two requirements exclude each other. In the table only link on its own needs an external
    // URL; edit with link needs a product.
    EXPECT_EQ(type.requiresExternalUrl(), !GetParam().product);
    EXPECT_EQ(type.iconName(), GetParam().icon ? QString::fromLatin1(GetParam().icon) : QString());
    // A null and an empty QString compare equal, so the line before cannot tell them apart.
    EXPECT_EQ(type.iconName().isNull(), GetParam().icon == nullptr);
    EXPECT_EQ(type.toString(), QString::fromLatin1(GetParam().keys));
}

// The rows cover blanks around the comma, mixed case, a trailing comma and an unknown word.
// toString gives the clean form, so "edit , LINK" returns as "edit,link", while "xyz" gives 0, an
// empty text and still requires a product.
INSTANTIATE_TEST_SUITE_P(RVMotDButtonType, MotDButtonType,
                         ::testing::Values(MotDRow {"edit , LINK", 5, true, nullptr, "edit,link"},
                                           MotDRow {"xyz", 0, true, nullptr, ""},
                                           MotDRow {"Browse", 2, true, "motd-browse-button", "browse"},
                                           MotDRow {"link", 4, false, "motd-link-button", "link"},
                                           MotDRow {"EDIT,", 1, true, "motd-edit-button", "edit"}));

} // namespace

/*
 * Loads icons by id from small icon lists and checks the pictures made for the modes and states
 * the list names no file for. A test writes picture files and a list into the fixture's folder,
 * sets the mouse-over brushes if it needs them, and loads the icon, which takes over brushes and
 * pictures at that moment. Pixels at known places then show which source and which effect were
 * used. The other tests cover missing files, unknown ids and failed loads, where the captured log
 * matters as much as the returned value.
 */
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include "guiwidgets/frame/RVGUIWidgetsConfigImpl.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVMessageCapture.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Renders one variant at the size of the test pictures. ARGB32 holds colours not multiplied by
// alpha, so a half-transparent pixel can be compared by its plain channel values.
QImage variant(const QIcon &theIcon, QIcon::Mode theMode, QIcon::State theState)
{
    return theIcon.pixmap(QSize(8, 8), theMode, theState).toImage().convertToFormat(QImage::Format_ARGB32);
}

class RVGUIWidgetsConfigTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The brushes are static and outlive a test. Left in place, they would tint the generated
        // pictures of the next one, and some tests rely on there being none.
        RVGUIWidgetsConfig::setGeneratedIconMouseOverFillBrushTop(QBrush());
        RVGUIWidgetsConfig::setGeneratedIconMouseOverFillBrushBottom(QBrush());
    }
    RVGuiResourceFixture myResources;
};

} // namespace

TEST_F(RVGUIWidgetsConfigTest, OnlyNormalPictureGivesAllEightVariants)
{
    myResources.write("icons/blue.png", rvPng(QSize(8, 8), QColor(0, 0, 255)));
    // Just the letter a is given, so one file has to serve the On and Off states and all four
    // modes.
    ASSERT_TRUE(myResources.iconList(R"(<icon id="solo" a="blue.png"/>)"));
    RVGUIWidgetsConfig::setGeneratedIconMouseOverFillBrushBottom(QBrush(QColor(0, 255, 0)));
    RVGUIWidgetsConfig::setGeneratedIconMouseOverFillBrushTop(QBrush(QColor(255, 0, 0, 128)));

    const QIcon icon = RVGUIWidgetsConfig::loadIconById("solo");
    ASSERT_FALSE(icon.isNull());
    for (QIcon::State state : {QIcon::On, QIcon::Off}) {
        SCOPED_TRACE(state);
        EXPECT_EQ(variant(icon, QIcon::Normal, state).pixel(3, 3), qRgb(0, 0, 255));
        // Disabled: grey of (5 * 255) >> 5 = 39 at half alpha.
        const QRgb disabled = variant(icon, QIcon::Disabled, state).pixel(3, 3);
        EXPECT_EQ(qAlpha(disabled), 127);
        EXPECT_NEAR(qRed(disabled), 39, 1);
        EXPECT_EQ(qRed(disabled), qBlue(disabled));
        // Active: the picture between the brushes, the half-transparent red on top.
        const QRgb active = variant(icon, QIcon::Active, state).pixel(3, 3);
        // The red brush covers with alpha 128 of 255, which gives red 128 and leaves 255 - 128 =
        // 127 of the blue below. The tolerance allows for rounding.
        EXPECT_NEAR(qRed(active), 128, 2);
        EXPECT_NEAR(qBlue(active), 127, 2);
        // Selected: shifted one pixel, so the green bottom brush shows in the first column.
        const QImage selected = variant(icon, QIcon::Selected, state);
        // No picture covers column 0 after the shift, so the green shows through the red with 255
        // - 128 = 127. In column 3 the opaque blue hides it completely.
        EXPECT_NEAR(qGreen(selected.pixel(0, 3)), 127, 2);
        EXPECT_EQ(qGreen(selected.pixel(3, 3)), 0);
    }
    // One file for both states: each generated picture is painted once and shared.
    for (QIcon::Mode mode : {QIcon::Active, QIcon::Selected, QIcon::Disabled}) {
        // Equal cache keys mean that both pixmaps share the same data, which two separate
        // paintings of equal content would not.
        EXPECT_EQ(icon.pixmap(QSize(8, 8), mode, QIcon::On).cacheKey(),
                  icon.pixmap(QSize(8, 8), mode, QIcon::Off).cacheKey())
            << mode;
    }
}

// Generated pictures are painted when first asked for, from what the icon was built with:
// neither later brushes nor a file removed since change them, in the icon or its copies.
TEST_F(RVGUIWidgetsConfigTest, GeneratedPicturesKeepWhatTheIconWasBuiltWith)
{
    myResources.write("icons/blue.png", rvPng(QSize(8, 8), QColor(0, 0, 255)));
    ASSERT_TRUE(myResources.iconList(R"(<icon id="solo" a="blue.png"/>)"));
    RVGUIWidgetsConfig::setGeneratedIconMouseOverFillBrushBottom(QBrush(QColor(0, 255, 0)));
    const QIcon icon = RVGUIWidgetsConfig::loadIconById("solo");
    // From here on, a picture painted with the current brush would show red and one read again
    // from the file would fail.
    RVGUIWidgetsConfig::setGeneratedIconMouseOverFillBrushBottom(QBrush(QColor(255, 0, 0)));
    ASSERT_TRUE(QFile::remove(myResources.path("icons/blue.png")));

    QIcon copy = icon;
    QPixmap yellow(16, 16);
    yellow.fill(Qt::yellow);
    // Adding a picture to the copy must not reach the original, although the two share their data
    // until this call.
    copy.addPixmap(yellow, QIcon::Normal, QIcon::Off);
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    out << icon;
    QDataStream in(stream);
    QIcon read;
    in >> read;
    // The same checks run on the original, on a changed copy and on an icon read back from a
    // stream, so each must carry its own sources for painting.
    for (const QIcon &each : {icon, copy, read}) {
        // No top brush is set, so the first column shows the green bottom brush at full strength.
        // The red one set later would give 0.
        EXPECT_EQ(qGreen(variant(each, QIcon::Selected, QIcon::On).pixel(0, 3)), 255);
        EXPECT_EQ(qAlpha(variant(each, QIcon::Disabled, QIcon::Off).pixel(3, 3)), 127);
        // The yellow picture was added for Normal alone, so no 16 by 16 size may turn up for
        // Active, not even in the copy.
        EXPECT_EQ(each.availableSizes(QIcon::Active, QIcon::Off), QList<QSize>({QSize(8, 8)}));
    }
    EXPECT_EQ(copy.availableSizes(QIcon::Normal, QIcon::Off), QList<QSize>({QSize(8, 8), QSize(16, 16)}));
    EXPECT_EQ(icon.availableSizes(QIcon::Normal, QIcon::Off), QList<QSize>({QSize(8, 8)}));
}

TEST_F(RVGUIWidgetsConfigTest, OffStateIsPaintedFromItsOwnPicture)
{
    myResources.write("icons/blue.png", rvPng(QSize(8, 8), Qt::blue));
    myResources.write("icons/yellow.png", rvPng(QSize(8, 8), Qt::yellow));
    ASSERT_TRUE(
        myResources.iconList(R"(<icon id="two" a="blue.png" e="yellow.png"/><icon id="offOnly" e="yellow.png"/>)"));

    const QIcon two = RVGUIWidgetsConfig::loadIconById("two");
    // The letter a supplies the On state and e the Off state. Without brushes the active picture
    // equals its source, so the colour tells which file was used.
    EXPECT_EQ(variant(two, QIcon::Active, QIcon::On).pixel(2, 2), QColor(Qt::blue).rgb());
    EXPECT_EQ(variant(two, QIcon::Active, QIcon::Off).pixel(2, 2), QColor(Qt::yellow).rgb());
    EXPECT_EQ(variant(two, QIcon::Selected, QIcon::Off).pixel(2, 2), QColor(Qt::yellow).rgb());

    const QIcon offOnly = RVGUIWidgetsConfig::loadIconById("offOnly");
    // With just e given, the On state borrows the Off picture, for the plain as well as for the
    // generated variants.
    EXPECT_EQ(variant(offOnly, QIcon::Normal, QIcon::On).pixel(2, 2), QColor(Qt::yellow).rgb());
    EXPECT_EQ(variant(offOnly, QIcon::Disabled, QIcon::On).pixel(2, 2) >> 24, 127u);
}

TEST_F(RVGUIWidgetsConfigTest, MissingFileGivesRedSquareAndUnknownIdNullIcon)
{
    ASSERT_TRUE(myResources.iconList(R"(<icon id="gone" a="missing.png"/><icon id="bare"/>)"));
    RVMessageCapture log(QtDebugMsg);
    const QIcon gone = RVGUIWidgetsConfig::loadIconById("gone");
    const QPixmap red = gone.pixmap(QSize(64, 64), QIcon::Normal, QIcon::On);
    EXPECT_EQ(red.size(), QSize(21, 21));
    EXPECT_EQ(red.toImage().pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(log.count("could not find file"), 2); // a, and e by its replace letter

    EXPECT_TRUE(RVGUIWidgetsConfig::loadIconById("nothere").isNull());
    EXPECT_EQ(log.count("RVGUIWidgetsConfig::loadIconById could not find nothere"), 1);

    // An entry that names no picture gives a null icon without a message, unlike an unknown id,
    // which is logged.
    const int before = log.messages().size();
    EXPECT_TRUE(RVGUIWidgetsConfig::loadIconById("bare").isNull());
    EXPECT_EQ(log.messages().size(), before);
}

TEST_F(RVGUIWidgetsConfigTest, FirstEntryWinsAndIdsAreCaseSensitive)
{
    myResources.write("icons/first.png", rvPng(QSize(4, 4), Qt::blue));
    myResources.write("icons/second.png", rvPng(QSize(4, 4), Qt::green));
    ASSERT_TRUE(
        myResources.iconList(R"(<group><icon id="dup" a="first.png"/></group><icon id="dup" a="second.png"/>)"));
    // The first entry sits inside a group and the second directly in the list, so the order in the
    // text decides and not the depth.
    EXPECT_EQ(RVGUIWidgetsConfig::loadImageById("dup").pixel(1, 1), QColor(Qt::blue).rgb());
    RVMessageCapture log(QtDebugMsg);
    EXPECT_TRUE(RVGUIWidgetsConfig::loadIconById("DUP").isNull());
    EXPECT_TRUE(RVGUIWidgetsConfig::loadPixmapById("Dup").isNull());
}

TEST_F(RVGUIWidgetsConfigTest, UnreadablePictureLeavesItsVariantsEmpty)
{
    myResources.write("icons/broken.png", "no picture at all");
    ASSERT_TRUE(myResources.iconList(R"(<icon id="broken" a="broken.png"/>)"));
    RVMessageCapture log(QtDebugMsg);
    // The file exists, so neither the red square nor the message for a missing file applies. The
    // variants simply stay empty, including those derived from the picture.
    const QIcon icon = RVGUIWidgetsConfig::loadIconById("broken");
    EXPECT_TRUE(icon.availableSizes(QIcon::Normal, QIcon::On).isEmpty());
    EXPECT_TRUE(icon.availableSizes(QIcon::Disabled, QIcon::Off).isEmpty());
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST_F(RVGUIWidgetsConfigTest, ResourceForIconByIdHasNoFallBack)
{
    ASSERT_TRUE(myResources.iconList(R"(<icon id="x" a="x.png"/>)"));
    // x.png is never written. The path is built from the list entry alone, so getting one does not
    // mean that the file exists.
    EXPECT_EQ(RVGUIWidgetsConfig::resourceForIconById("x", 'a'), myResources.path() + "/icons/x.png");
    RVMessageCapture log(QtDebugMsg);
    // The entry has no letter b. Loading an icon replaces a missing letter by another, but this
    // call returns an empty string and logs it.
    EXPECT_EQ(RVGUIWidgetsConfig::resourceForIconById("x", 'b'), QString());
    EXPECT_EQ(log.messages(), QStringList {"RVGUIWidgetsConfig::resourceForIconById could not find iconID: \"x\""});
    EXPECT_EQ(RVGUIWidgetsConfig::resourceForIconById("y"), QString());
    // One message came from the missing letter, so the unknown id has added two.
    EXPECT_EQ(log.messages().size(), 3);
    EXPECT_EQ(RVGUIWidgetsConfig::fileInfoForIconById("y").filePath(), QString());
    EXPECT_TRUE(RVGUIWidgetsConfig::loadImageById("x").isNull()); // named but missing: no message
}

TEST_F(RVGUIWidgetsConfigTest, FolderAndListKeepTheirPreviousValueOnFailure)
{
    ASSERT_TRUE(myResources.iconList(R"(<icon id="kept" a="k.png"/>)"));
    RVMessageCapture log(QtDebugMsg);
    EXPECT_FALSE(RVGUIWidgetsConfig::setResourceDir(myResources.path("no/such/folder")));
    // The refused folder must not take effect even in part, so names still resolve in the
    // fixture's folder.
    EXPECT_EQ(RVGUIWidgetsConfig::resource("x"), myResources.path() + QDir::separator() + "x");
    // Said, with the folder asked for.
    EXPECT_EQ(log.count(myResources.path("no/such/folder")), 1);

    EXPECT_FALSE(RVGUIWidgetsConfig::loadIconList(myResources.path("absent.xml")));
    EXPECT_EQ(log.count("does not exist"), 1);
    // This file exists but breaks off inside a tag. The entry loaded at the start must survive
    // both failures, so a new list may replace the old one only after it has been parsed.
    EXPECT_FALSE(RVGUIWidgetsConfig::loadIconList(myResources.write("bad.xml", "<icons><icon id=")));
    EXPECT_FALSE(RVGUIWidgetsConfigImpl::iconElementById("kept").isNull());
}

TEST_F(RVGUIWidgetsConfigTest, BrushlessActivePictureEqualsTheSource)
{
    QPixmap source(6, 6);
    source.fill(QColor(10, 20, 30));
    // Relies on both brushes being empty, which the fixture sees to after each test.
    EXPECT_EQ(RVGUIWidgetsConfig::paintReplacementPixmap(QIcon::Active, source).toImage().pixel(2, 2),
              qRgb(10, 20, 30));
    // Loading by path gives a null icon for a missing file, not the red square that loading by id
    // gives.
    EXPECT_EQ(RVGUIWidgetsConfig::loadIcon(myResources.path("none.png")).isNull(), true);
}

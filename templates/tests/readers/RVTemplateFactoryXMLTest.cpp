/*
 * Feeds single template elements to createTemplate and checks the template that comes back: its
 * classification, defaults, areas, file names and frame properties. Most tests go through a helper
 * that parses a text and takes ownership of the result. The fixture touches the general
 * configuration before each test, so that a message capture created later sees what the reader
 * logs.
 */
#include "templates/readers/RVTemplateFactoryXML.h"

#include "modelbase/config/RVConfigGeneral.h"
#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateFrame.h"
#include "testsupport/RVMessageCapture.h"

#include <QDomDocument>

#include <gtest/gtest.h>
#include <memory>

namespace {
// createTemplate returns a raw pointer, which is owned here from the start. The parsed document
// ends with this function, so the checks see only what the template itself holds.
std::unique_ptr<RVTemplate> created(const char *theElement, const QString &theTheme = QStringLiteral("normal"))
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QString::fromUtf8(theElement))) << theElement;
    return std::unique_ptr<RVTemplate>(RVTemplateFactoryXML().createTemplate(document.documentElement(), theTheme));
}
} // namespace

class RVTemplateFactoryXMLTest : public testing::Test
{
protected:
    // Its first use installs the process's log handler, which would pass captures by.
    void SetUp() override { RVConfigGeneral::instance(); }
};

TEST_F(RVTemplateFactoryXMLTest, ClassificationFromTheAttributes)
{
    // The two words of autoThumb combine into the value 3, whatever their spacing and case. The
    // name "1234" of a background becomes the id 1234, "12ab" is not a number and gives 0, and an
    // explicit designElementId of 7 wins over the name. A type list of "layout,background" leaves
    // the decision to backgroundType, hence TEMPLATE_CONTENT_2.
    const struct
    {
        const char *myElement;
        RVAutoThumbOption myThumbnailRule;
        int myDesignElementID;
        RVTemplateLayerType myLayerType;
    } CASES[] = {
        {"<template name=\"a\"/>", AUTO_THUMB_AUTOMATIC, 0, TEMPLATE_CONTENT_BACKGROUND},
        {"<template name=\"a\" autoThumb=\"background, Frame\"/>", RVAutoThumbOption(3), 0,
         TEMPLATE_CONTENT_BACKGROUND},
        // A background takes its id from a numeric name.
        {"<template name=\"1234\" designElementType=\"background\"/>", AUTO_THUMB_AUTOMATIC, 1234,
         TEMPLATE_CONTENT_BACKGROUND},
        {"<template name=\"12ab\" category=\"Hintergrund\"/>", AUTO_THUMB_AUTOMATIC, 0, TEMPLATE_CONTENT_BACKGROUND},
        {"<template name=\"1234\" designElementType=\"background\" designElementId=\"7\"/>", AUTO_THUMB_AUTOMATIC, 7,
         TEMPLATE_CONTENT_BACKGROUND},
        // A layout is a layout whatever its background type says; layout and background is not.
        {"<template name=\"a\" designElementType=\"layout\" backgroundType=\"content-2\"/>", AUTO_THUMB_AUTOMATIC, 0,
         TEMPLATE_LAYOUT},
        {"<template name=\"a\" designElementType=\"layout,background\" backgroundType=\"content-2\"/>",
         AUTO_THUMB_AUTOMATIC, 0, TEMPLATE_CONTENT_2},
    };
    for (const auto &c : CASES) {
        const auto read = created(c.myElement);
        EXPECT_EQ(read->autoThumbSetting(), c.myThumbnailRule) << c.myElement;
        EXPECT_EQ(read->designElementID(), c.myDesignElementID) << c.myElement;
        EXPECT_EQ(read->templateLayerType(), c.myLayerType) << c.myElement;
    }
}

TEST_F(RVTemplateFactoryXMLTest, PriceClassPageTypeAndUserLayout)
{
    // The blanks around the name are trimmed, and a missing price class becomes "01".
    const auto plain = created("<template name=\" a \" islocked=\"yes\"/>");
    EXPECT_EQ(plain->name(), QStringLiteral("a"));
    EXPECT_EQ(plain->priceClass().toString(), QStringLiteral("01"));
    EXPECT_TRUE(plain->locksLayout());
    EXPECT_FALSE(plain->isUserLayout());

    // The category alone, in lower case here, is enough to mark a background. One that is meant
    // for normal pages then also fits the front of a calendar, although the element names only
    // "normal".
    const auto background =
        created("<template name=\"b\" category=\"hintergrund\" pagetype=\"normal\" priceclass=\"07\"/>");
    EXPECT_EQ(background->priceClass().toString(), QStringLiteral("07"));
    EXPECT_TRUE(background->isPageType(RVPageType(PAGE_TYPE_NORMAL)));
    EXPECT_TRUE(background->isPageType(RVPageType(PAGE_TYPE_CALENDAR_FRONT)));

    // The description text is what makes this a user layout; the plain template above has none and
    // is not one.
    const auto own = created("<template name=\"c\"><description>Eigenes Layout</description></template>");
    EXPECT_TRUE(own->isUserLayout());
}

TEST_F(RVTemplateFactoryXMLTest, AreasNeedATotalSize)
{
    // The capture spans both reads, so neither the unknown fotozone element nor the area without a
    // total size may log anything.
    RVMessageCapture capture;
    const auto sized = created("<template name=\"a\" width=\"300\"><total width=\"300\" height=\"200\"/><fotozone/>"
                               "<imagearea left=\"0\" top=\"0\" right=\"100\" bottom=\"100\"/></template>");
    EXPECT_EQ(sized->countFotos(), 1);
    EXPECT_TRUE(sized->hasLayout());
    // The area is well formed, but without a total element there is no size to relate it to, so it
    // is dropped and the photo count stays 0.
    const auto unsized = created("<template name=\"a\"><imagearea left=\"0\" top=\"0\" right=\"1\" bottom=\"1\"/>"
                                 "</template>");
    EXPECT_EQ(unsized->countFotos(), 0);
    EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join('\n').toStdString();
}

TEST_F(RVTemplateFactoryXMLTest, ThumbnailNamesStayInTheTemplatesFolder)
{
    RVMessageCapture capture;
    // The last name starts inside the folder but still leaves it: "a" goes one level down and the
    // two ".." go two levels up. A plain subfolder, as in the first name, is allowed.
    const struct
    {
        const char *myName;
        bool myKept;
    } CASES[] = {{"thumbs/a.png", true}, {"../a.png", false}, {"/etc/a.png", false}, {"a/../../b.png", false}};
    for (const auto &c : CASES) {
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("template"));
        // The same text goes into the file name and the price class, so each row checks both
        // attributes. A refused value is left empty rather than shortened to an allowed part.
        element.setAttribute(QStringLiteral("filename"), QLatin1String(c.myName));
        element.setAttribute(QStringLiteral("priceclass"), QLatin1String(c.myName));
        const std::unique_ptr<RVTemplate> read(RVTemplateFactoryXML().createTemplate(element, QString()));
        EXPECT_EQ(read->fileParts().thumbnailFile().isEmpty(), !c.myKept) << c.myName;
        // The price class names a folder of the production files.
        EXPECT_EQ(read->priceClass().toString().isEmpty(), !c.myKept) << c.myName;
    }
    // Three of the four names are refused, each once as a file name and once as a price class,
    // which makes 3 * 2 = 6 messages.
    EXPECT_EQ(capture.count(QStringLiteral("leads outside its folder")), 6);
}

TEST_F(RVTemplateFactoryXMLTest, AMaterialMakesAFrameTemplate)
{
    // A colour alone does not make a frame; the material attribute decides, and it does so even
    // when it is empty.
    const auto plain = created("<template name=\"a\" color=\"red\"/>");
    EXPECT_EQ(dynamic_cast<const RVTemplateFrame *>(plain.get()), nullptr);

    const auto defaults = created("<template name=\"f\" material=\"\"/>");
    // This pointer does not own the template. It is pointed at a second template further down, and
    // both owners live until the end of the test.
    const auto *frame = dynamic_cast<const RVTemplateFrame *>(defaults.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->color(), QColor(Qt::white));
    EXPECT_EQ(frame->tolvanLinesColor(), QColor(Qt::black));
    EXPECT_EQ(frame->material(), FRAME_MATERIAL_NONE);
    // The price class falls back to "01", but the frame type name does not follow that default:
    // without a written price class it stays "-".
    EXPECT_EQ(frame->frameTypeName(), QStringLiteral("-"));
    EXPECT_EQ(frame->frameTypeColor(), QStringLiteral("-"));
    EXPECT_EQ(frame->priceClass().toString(), QStringLiteral("01"));

    const auto given = created("<template name=\"g\" material=\"Tolvan\" color=\"#102030\" priceclass=\"R4\" "
                               "framecolortype=\"silber\" tolvanlines=\"blue\"/>");
    frame = dynamic_cast<const RVTemplateFrame *>(given.get());
    ASSERT_NE(frame, nullptr);
    // The colour "#102030" is read as its three hexadecimal pairs: red 0x10, green 0x20 and blue
    // 0x30.
    EXPECT_EQ(frame->color(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(frame->tolvanLinesColor(), QColor(Qt::blue));
    EXPECT_EQ(frame->material(), FRAME_MATERIAL_2);
    EXPECT_TRUE(frame->hasFrame());
    // The price class names the frame type, too.
    EXPECT_EQ(frame->frameTypeName(), QStringLiteral("R4"));
    EXPECT_EQ(frame->priceClass().toString(), QStringLiteral("R4"));
    EXPECT_EQ(frame->frameTypeColor(), QStringLiteral("silber"));
}

TEST_F(RVTemplateFactoryXMLTest, LandscapeSingleSidedAndOrientation)
{
    const auto single = created("<template name=\"a\" landscapeSingleSided=\"YES\" width=\"300\" height=\"200\"/>");
    EXPECT_TRUE(single->fullBackgroundOnEachPage());
    // The flag says that the template wants its full background on each page, and the orientation
    // passed in decides whether that applies: yes for landscape, no for portrait.
    EXPECT_TRUE(single->putFullBackgroundOnEachPage(RVOrientation(ORIENTATION_LANDSCAPE)));
    EXPECT_FALSE(single->putFullBackgroundOnEachPage(RVOrientation(ORIENTATION_PORTRAIT)));
    // Copies keep it.
    EXPECT_TRUE(RVTemplate(single.get(), MIRROR_X_AXIS).fullBackgroundOnEachPage());
    // A missing attribute and an unknown word both count as no, while "YES" above shows that the
    // case of the word does not matter.
    for (const char *element : {"<template name=\"b\"/>", "<template name=\"c\" landscapeSingleSided=\"perhaps\"/>"})
        EXPECT_FALSE(created(element)->fullBackgroundOnEachPage()) << element;
}

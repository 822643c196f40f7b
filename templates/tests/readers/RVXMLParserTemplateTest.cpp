/*
 * Feeds small DOM elements to the static functions of RVXMLParserTemplate and pins what each
 * returns for known, unknown, empty and absent input. Most tests walk a table of attribute values
 * and expected numbers. Single attributes are set directly through elementWith; cases with several
 * attributes or child elements are parsed from text. The document is a local of the test or of the
 * loop body and outlives the elements taken from it.
 */
#include "templates/readers/RVXMLParserTemplate.h"

#include "testsupport/RVMessageCapture.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {
// A null value leaves the attribute out, while "" sets it to an empty text, so a table can test
// both cases apart. The element is not inserted into the document.
QDomElement elementWith(QDomDocument &theDocument, const QString &theAttribute, const char *theValue)
{
    QDomElement element = theDocument.createElement(QStringLiteral("template"));
    if (theValue)
        element.setAttribute(theAttribute, QString::fromLatin1(theValue));
    return element;
}

QDomElement parsed(QDomDocument &theDocument, const char *theText)
{
    EXPECT_TRUE(theDocument.setContent(QString::fromUtf8(theText))) << theText;
    return theDocument.documentElement();
}
} // namespace

// Case and surrounding blanks do not matter: "LeftPage" and "left" give 1, " right " gives 2.
// Absent, empty and unknown values fall back to 7, the same as "anywhere" and also the sum of 1, 2
// and 4. Covers yield 7 too, so only isCover tells them from an area that may go anywhere.
TEST(RVXMLParserTemplateTest, PositioningConstraint)
{
    const struct
    {
        const char *myValue;
        int myExpected;
        bool myCover;
    } CASES[] = {{"LeftPage", 1, false}, {"left", 1, false},      {" right ", 2, false}, {"spine", 4, false},
                 {"nowhere", 0, false},  {"coverfront", 7, true}, {"Cover", 7, true},    {nullptr, 7, false},
                 {"", 7, false},         {"somewhere", 7, false}, {"anywhere", 7, false}};
    QDomDocument document;
    for (const auto &c : CASES) {
        const QDomElement element = elementWith(document, QStringLiteral("align"), c.myValue);
        EXPECT_EQ(RVXMLParserTemplate::areaPositioningConstraint(element), c.myExpected)
            << (c.myValue ? c.myValue : "(none)");
        EXPECT_EQ(RVXMLParserTemplate::isCover(element), c.myCover) << (c.myValue ? c.myValue : "(none)");
    }
}

// "GRAY" counts in any case, but the whole word has to match: "grayscale" gives 0. For the image
// size, absent and unknown values count as a single page, 0.
TEST(RVXMLParserTemplateTest, ImageEffectsAndImageSize)
{
    QDomDocument document;
    EXPECT_EQ(RVXMLParserTemplate::readImageFXs(elementWith(document, QStringLiteral("imageFX"), "GRAY")), 1);
    EXPECT_EQ(RVXMLParserTemplate::readImageFXs(elementWith(document, QStringLiteral("imageFX"), "grayscale")), 0);
    EXPECT_EQ(RVXMLParserTemplate::readImageFXs(elementWith(document, QStringLiteral("imageFX"), nullptr)), 0);
    EXPECT_EQ(RVXMLParserTemplate::templateImageSize(elementWith(document, QStringLiteral("imagesize"), "DoublePage")),
              1);
    EXPECT_EQ(RVXMLParserTemplate::templateImageSize(elementWith(document, QStringLiteral("imagesize"), "singlepage")),
              0);
    EXPECT_EQ(RVXMLParserTemplate::templateImageSize(elementWith(document, QStringLiteral("imagesize"), nullptr)), 0);
    EXPECT_EQ(RVXMLParserTemplate::templateImageSize(elementWith(document, QStringLiteral("imagesize"), "huge")), 0);
}

// The two functions differ only when the attribute is absent: 32 for the content, 1 for the
// background. An empty attribute is not treated as absent and gives 1 in both, like the unknown
// "content-background".
TEST(RVXMLParserTemplateTest, LayerTypes)
{
    const struct
    {
        const char *myValue;
        int myContent;
        int myBackground;
    } CASES[] = {{nullptr, 32, 1},          {"frame", 1024, 1024},        {"content-5", 1, 1},
                 {"Content-0", 16, 16},     {"content-4", 256, 256},      {"background-mask", 512, 512},
                 {"foreground-mask", 2, 2}, {"content-background", 1, 1}, {"", 1, 1}};
    QDomDocument document;
    for (const auto &c : CASES) {
        EXPECT_EQ(RVXMLParserTemplate::templateContentType(elementWith(document, QStringLiteral("type"), c.myValue)),
                  c.myContent)
            << (c.myValue ? c.myValue : "(none)");
        EXPECT_EQ(RVXMLParserTemplate::templateBackgroundType(
                      elementWith(document, QStringLiteral("backgroundType"), c.myValue)),
                  c.myBackground)
            << (c.myValue ? c.myValue : "(none)");
    }
}

TEST(RVXMLParserTemplateTest, TotalSizeOrientationAndMirrorRule)
{
    // An orientation attribute wins over the size: 300 x 200 with "Portrait" is portrait, and the
    // unknown "sideways" gives ORIENTATION_ANY instead of falling back to the size. The category
    // "Calendarium" also gives ORIENTATION_ANY. With no size at all the result is (-1, -1), and
    // "both" then no longer yields MIRROR_BOTH. In the last row "x" is no number and 2147483648 is
    // one more than a 32-bit int holds, so both are read as 0.
    const struct
    {
        const char *myElement;
        QSize mySize;
        RVOrientationEnum myOrientation;
        RVTemplateMirrorRule myMirror;
    } CASES[] = {
        {"<template width=\"300\" height=\"200\" mirrored=\"both\"/>", QSize(300, 200),
         RVOrientation(QSizeF(300, 200)).fromSize(QSizeF(300, 200)), MIRROR_BOTH},
        {"<template width=\"300\" height=\"200\" category=\"Calendarium\"/>", QSize(300, 200), ORIENTATION_ANY,
         MIRROR_NONE},
        {"<template width=\"300\" height=\"200\" orientation=\"Portrait\"/>", QSize(300, 200), ORIENTATION_PORTRAIT,
         MIRROR_NONE},
        {"<template width=\"300\" height=\"200\" orientation=\"sideways\"/>", QSize(300, 200), ORIENTATION_ANY,
         MIRROR_NONE},
        // Only both attributes together are taken from the element itself.
        {"<template width=\"300\"><total width=\"200\" height=\"300\"/></template>", QSize(200, 300),
         ORIENTATION_PORTRAIT, MIRROR_NONE},
        {"<template width=\"300\" mirrored=\"both\"/>", QSize(-1, -1), ORIENTATION_ANY, MIRROR_NONE},
        {"<template><total width=\"x\" height=\"2147483648\"/></template>", QSize(0, 0), ORIENTATION_ANY, MIRROR_NONE},
    };
    for (const auto &c : CASES) {
        QDomDocument document;
        const QDomElement element = parsed(document, c.myElement);
        EXPECT_EQ(RVXMLParserTemplate::readTotalSize(element), c.mySize) << c.myElement;
        EXPECT_EQ(RVXMLParserTemplate::readOrientation(element).value(), int(c.myOrientation)) << c.myElement;
        EXPECT_EQ(RVXMLParserTemplate::readMirrorRule(element), c.myMirror) << c.myElement;
    }
}

TEST(RVXMLParserTemplateTest, AreasOfATemplateElement)
{
    // Has to exist before readAreas runs, since it collects the messages written meanwhile.
    RVMessageCapture capture;
    QDomDocument document;
    const QDomElement element = parsed(document,
                                       "<template width=\"1000\" height=\"500\"><total/><description/>"
                                       "<fotozone/><FOTOZONE/><imagearea left=\"0\" top=\"0\" "
                                       "right=\"500\" bottom=\"500\"/><TextArea left=\"500\" top=\"0\" "
                                       "right=\"1000\" bottom=\"500\"/><spinelogoarea/></template>");
    const RVTemplateAreaDefinitionList areas = RVXMLParserTemplate::readAreas(element, false);
    EXPECT_TRUE(areas.isValid());
    EXPECT_EQ(areas.countFotos(), 1);
    EXPECT_EQ(areas.countTexts(), 1);
    // "total", "description" and "fotozone" are passed over silently, but only in this spelling:
    // "FOTOZONE" is reported. Area names are less strict, as "TextArea" was counted above.
    EXPECT_EQ(capture.messages(),
              QStringList({"Unbekannter Knotentyp: FOTOZONE", "Unbekannter Knotentyp: spinelogoarea"}));

    // Neither the template has a size nor its area any edges; the outcome is an empty list that is
    // also invalid, not a list with an area of size zero.
    QDomDocument unsized;
    const RVTemplateAreaDefinitionList none =
        RVXMLParserTemplate::readAreas(parsed(unsized, "<template><imagearea/></template>"), false);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(none.isValid());
}

TEST(RVXMLParserTemplateTest, PagePositionPriceClassAndProducts)
{
    QDomDocument document;
    // The attribute is called "align" as in areaPositioningConstraint, but the numbers follow
    // another scale: an absent value gives 1 here and 7 there. "Right, top" shows two words ending
    // in one number.
    const struct
    {
        const char *myAlign;
        int myAlignment;
    } CASES[] = {{nullptr, 1}, {"Right, top", 18}, {"anywhere", 1}, {"middle", 4}};
    for (const auto &c : CASES)
        EXPECT_EQ(RVXMLParserTemplate::pageAligment(elementWith(document, QStringLiteral("align"), c.myAlign)),
                  c.myAlignment)
            << (c.myAlign ? c.myAlign : "none");
    EXPECT_FALSE(RVXMLParserTemplate::stayOnPage(elementWith(document, QStringLiteral("stayonpage"), nullptr)));
    EXPECT_TRUE(RVXMLParserTemplate::stayOnPage(elementWith(document, QStringLiteral("stayonpage"), "Yes")));

    // The fallback is for a null element only. An element that exists but is empty gives an empty
    // price class, not "00".
    QDomDocument priced;
    const RVPriceClass fallback(QStringLiteral("00"));
    EXPECT_EQ(RVXMLParserTemplate::templatePriceClass(QDomElement(), fallback).toString(), QStringLiteral("00"));
    EXPECT_EQ(RVXMLParserTemplate::templatePriceClass(parsed(priced, "<priceclass/>"), fallback).toString(), QString());

    // Other children are skipped and the order of the booktype elements is kept.
    QDomDocument books;
    const RVProductTypeList types = RVXMLParserTemplate::readProductTypes(
        parsed(books, "<content><booktype>20x30AGP</booktype><other>x</other><booktype>CAL13</booktype></content>"));
    ASSERT_EQ(types.size(), 2);
    EXPECT_TRUE(types[0] == RVProductType(QStringLiteral("20x30AGP")));
    EXPECT_TRUE(types[1] == RVProductType(QStringLiteral("CAL13")));
}

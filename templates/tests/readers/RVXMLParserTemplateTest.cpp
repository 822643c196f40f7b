#include "templates/readers/RVXMLParserTemplate.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {
QDomElement elementWith(QDomDocument &theDocument, const QString &theAttribute, const char *theValue)
{
    QDomElement element = theDocument.createElement(QStringLiteral("template"));
    if (theValue)
        element.setAttribute(theAttribute, QString::fromLatin1(theValue));
    return element;
}
} // namespace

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

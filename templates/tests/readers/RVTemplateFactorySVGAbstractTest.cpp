#include "templates/model/RVTemplate.h"
#include "templates/readers/RVTemplateFactorySVG.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {
QDomElement elementFrom(QDomDocument &theDocument, const QString &theText)
{
    EXPECT_TRUE(theDocument.setContent(theText)) << theText.toStdString();
    return theDocument.documentElement();
}
} // namespace

TEST(RVTemplateFactorySVGAbstractTest, RectangleThroughTheTransform)
{
    const struct
    {
        const char *myElement;
        double myStretch;
        QRectF myRect;
        int myRotation;
    } CASES[] = {
        {"<rect x=\"5\" y=\"5\" width=\"10\" height=\"10\"/>", 1, QRectF(5, 5, 10, 10), 0},
        {"<rect x=\"5\" y=\"5\" width=\"10\" height=\"10\"/>", 2, QRectF(10, 10, 20, 20), 0},
        {"<rect x=\"5\" y=\"5\" width=\"10\" height=\"10\" transform=\"translate(10,0)\"/>", 1, QRectF(15, 5, 10, 10),
         0},
        {"<rect x=\"5\" y=\"5\" width=\"10\" height=\"10\" transform=\"scale(2)\"/>", 1, QRectF(10, 10, 20, 20), 0},
        // Turned about the origin: the centre (10, 10) goes to (-10, 10), the size stays.
        {"<rect x=\"5\" y=\"5\" width=\"10\" height=\"10\" transform=\"rotate(90)\"/>", 1, QRectF(-15, 5, 10, 10), 90},
        {"<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" transform=\"matrix(1,0,0,1,3,4)\"/>", 0.5,
         QRectF(1.5, 2, 10, 5), 0},
        {"<path width=\"10\" height=\"4\"/>", 1, QRectF(0, 0, 10, 4), 0},
        {"<path/>", 1, QRectF(), 0},
        {"<rect x=\"1e30\" y=\"5\" width=\"10\" height=\"10\"/>", 1, QRectF(), 0},
    };
    for (const auto &c : CASES) {
        QDomDocument document;
        const RVRotatedRect place = RVTemplateFactorySVG::instance()->readRotatedRectStretched(
            elementFrom(document, QString::fromLatin1(c.myElement)), c.myStretch);
        EXPECT_TRUE(place == RVRotatedRect(c.myRect, c.myRotation))
            << c.myElement << " gives " << place.rectF().x() << "," << place.rectF().y() << " " << place.rectF().width()
            << "x" << place.rectF().height() << " turned " << place.rotationCW();
    }
}

TEST(RVTemplateFactorySVGAbstractTest, PlaceholderText)
{
    const struct
    {
        const char *myText;
        bool myPlaceholder;
    } CASES[] = {
        {"Ihr Text", true},      {"ihrtext", true},     {".ihr  TEXT!", true},
        {"I-h-r T.e.x.t", true}, {" Ihr\nText ", true}, {"Ihr Textbaustein", false},
        {"Dein Text", false},    {"", false},           {"Ihr Text, bitte", false},
    };
    for (const auto &c : CASES)
        EXPECT_EQ(RVTemplateFactorySVG::instance()->isPlaceholderText(QString::fromUtf8(c.myText)), c.myPlaceholder)
            << c.myText;
}

TEST(RVTemplateFactorySVGAbstractTest, ProductionFileName)
{
    RVTemplate created;
    created.fileParts().setPriceClass(RVPriceClass(QStringLiteral("P1")));
    created.fileParts().setImagePathPrefix(QStringLiteral("cards/xmas/red"));
    QDomDocument document;
    RVTemplateFactorySVG::instance()->buildPDFName(&created, elementFrom(document, "<image ruma:content_ref=\"c1\"/>"));
    EXPECT_EQ(created.pdfFile(), created.themeName() + QStringLiteral("_P1_cards_xmas_red_c1"));
}

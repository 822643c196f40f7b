/*
 * Checks single steps of the SVG template reader: the place and rotation of an element, the test
 * for placeholder text, the production file name, and the choice of product and categories. The
 * first tests need just a small XML text, which elementFrom parses into a document held by the
 * test. The classification tests build on RVSVGTemplateFixture, because they look up products in
 * the descriptions it writes and read their metadata from files.
 */
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVSVGMetaData.h"
#include "templates/readers/RVTemplateFactorySVG.h"
#include "templates/tests/readers/RVSVGTemplateFixture.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {
// The caller holds theDocument so that the tree, with the parents around an element, lives as long
// as the element is used. A second call with the same document replaces its content.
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
        // Applied after the transform, to position and size alike: the matrix row moves the
        // rectangle to (3, 4), and a stretch of 0.5 gives (1.5, 2) and 10 by 5.
        double myStretch;
        // The rectangle before its rotation, placed around the transformed centre. For rotate(90)
        // the centre (-10, 10) less half the size of 10 gives (-15, 5). A missing x or y counts as
        // 0, and a coordinate as large as 1e30 gives an empty rectangle.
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
        // Turned about its own centre: the drawn rectangle and the angle come back.
        {"<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" transform=\"rotate(30,10,5)\"/>", 1, QRectF(0, 0, 20, 10),
         30},
        // Truncated, not rounded.
        {"<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" transform=\"rotate(329.7,10,5)\"/>", 1, QRectF(0, 0, 20, 10),
         329},
        // A 300 dpi drawing: 300 units are 254 tenths of a millimetre.
        {"<rect x=\"0\" y=\"0\" width=\"300\" height=\"300\"/>", 254.0 / 300, QRectF(0, 0, 254, 254), 0},
        {"<image width=\"12mm\" height=\"3mm\"/>", 1, QRectF(0, 0, 12, 3), 0},
        // The groups around the element move it too.
        {"<g transform=\"translate(100,0)\"><g><rect x=\"5\" y=\"5\" width=\"10\" height=\"10\"/></g></g>", 1,
         QRectF(105, 5, 10, 10), 0},
    };
    for (const auto &c : CASES) {
        QDomDocument document;
        QDomElement element = elementFrom(document, QString::fromLatin1(c.myElement));
        // Goes down to the innermost element, so that the surrounding groups stay above it as
        // parents whose transforms must count. Rows with a single element skip the loop.
        while (!element.firstChildElement().isNull())
            element = element.firstChildElement();
        const RVRotatedRect place = RVTemplateFactorySVG::instance()->readRotatedRectStretched(element, c.myStretch);
        const QRectF rect = place.rectF();
        // The transforms work in floating point, so a small difference is allowed; the rotation is
        // a whole number and compared exactly.
        EXPECT_NEAR(rect.x(), c.myRect.x(), 1e-6) << c.myElement;
        EXPECT_NEAR(rect.y(), c.myRect.y(), 1e-6) << c.myElement;
        EXPECT_NEAR(rect.width(), c.myRect.width(), 1e-6) << c.myElement;
        EXPECT_NEAR(rect.height(), c.myRect.height(), 1e-6) << c.myElement;
        EXPECT_EQ(place.rotationCW(), c.myRotation) << c.myElement;
    }
}

// Case, blanks, line breaks, dots, hyphens and exclamation marks do not count, but what remains
// must be the whole of "ihrtext". One more letter, as in "Ihr Texte", or an underscore makes it
// ordinary text, and so does an empty string.
TEST(RVTemplateFactorySVGAbstractTest, PlaceholderText)
{
    const struct
    {
        const char *myText;
        bool myPlaceholder;
    } CASES[] = {
        {"Ihr Text", true},         {"ihrtext", true},           {".ihr  TEXT!", true}, {"I-h-r T.e.x.t", true},
        {" Ihr\nText ", true},      {"Ihr Textbaustein", false}, {"Dein Text", false},  {"", false},
        {"Ihr Text, bitte", false}, {"IHR TEXT", true},          {"Ihr Texte", false},  {"Ihr_Text", false},
        {"Your text", false},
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
    const QString name = RVTemplateFactorySVG::instance()->buildPDFName(
        &created, elementFrom(document, "<image ruma:content_ref=\"c1\"/>"));
    // Theme, price class, path prefix and content reference are joined by underscores, and the
    // slashes within the prefix become underscores too. The theme name is asked of the template
    // because the test sets none.
    EXPECT_EQ(name, created.themeName() + QStringLiteral("_P1_cards_xmas_red_c1"));
}

TEST(RVTemplateFactorySVGAbstractTest, ProductionFileNameKeepsEmptyParts)
{
    RVTemplate created;
    created.fileParts().setPriceClass(RVPriceClass(QStringLiteral("01")));
    created.fileParts().setImagePathPrefix(QStringLiteral("a/b"));
    const RVTemplateFactorySVGAbstract &reader = *RVTemplateFactorySVG::instance();
    QDomDocument document;
    // A prefix set by a reader of its own replaces the theme.
    const RVTemplateFactorySVGAbstract calendar;
    // The prefix stays with the reader it is set on, so it goes to a separate object here; the
    // shared instance must keep using the theme for the last check and for other tests.
    calendar.setContentRefPrefix(QStringLiteral("Sommer"));
    EXPECT_EQ(calendar.buildPDFName(&created, elementFrom(document, "<image ruma:content_ref=\"X\"/>")),
              QStringLiteral("Sommer_01_a_b_X"));
    // Without a content reference its separator remains at the end.
    EXPECT_EQ(calendar.buildPDFName(&created, elementFrom(document, "<image/>")), QStringLiteral("Sommer_01_a_b_"));
    created.fileParts().setPriceClass(RVPriceClass());
    created.fileParts().setImagePathPrefix(QString());
    // Price class, prefix and reference are all empty, which leaves the three underscores between
    // the four parts.
    EXPECT_EQ(reader.buildPDFName(&created, elementFrom(document, "<image/>")), created.themeName() + "___");
}

class RVTemplateFactorySVGAbstractClassificationTest : public RVSVGTemplateFixture
{
protected:
    // Writes theBlock into a file, over that of an earlier call, and reads its metadata. The block
    // always lists 20x30AGP as well, since svg() puts it in front.
    RVSVGMetaData metaData(const QString &theBlock)
    {
        const QString path = writeTemplate(QStringLiteral("t.svg"), svg(theBlock, QString()));
        return RVSVGMetaData(RVXMLLoader::loadDocument(QFileInfo(path)), QFileInfo(path));
    }
};

TEST_F(RVTemplateFactorySVGAbstractClassificationTest, FirstConfiguredProduct)
{
    const RVTemplateFactorySVGAbstract &reader = *RVTemplateFactorySVG::instance();
    // The block's own 20x30AGP comes first; codes without a description never qualify.
    EXPECT_TRUE(reader.firstConfiguredProduct(metaData(QString())) == RVProductType(QStringLiteral("20x30AGP")));
    // Written by hand because svg() would add 20x30AGP, which has a description and would be
    // found.
    const QString path =
        writeTemplate(QStringLiteral("u.svg"),
                      QStringLiteral("<svg xmlns:ruma=\"r\"><metadata><ruma:template><ruma:product>99x99XYZ"
                                     "</ruma:product></ruma:template></metadata></svg>"));
    const RVSVGMetaData unknown(RVXMLLoader::loadDocument(QFileInfo(path)), QFileInfo(path));
    // With no described product in the block the result is an invalid type, not some default
    // product.
    EXPECT_FALSE(reader.firstConfiguredProduct(unknown).isValid());
}

TEST_F(RVTemplateFactorySVGAbstractClassificationTest, MasterModeFillsEmptyCategories)
{
    const RVTemplateFactorySVGAbstract &reader = *RVTemplateFactorySVG::instance();
    // A block without a subcategory has no categories outside master mode; the same block read in
    // master mode below gets the one named "Sonstige".
    EXPECT_TRUE(reader.buildThematicCategories(metaData(QString())).isEmpty());
    RVConfigGeneral::instance()->setRunInMasterMode(true);
    const RVThematicCategorySet categories = reader.buildThematicCategories(metaData(QString()));
    // Switched off before the ASSERT below, which leaves the test when it fails and would
    // otherwise keep master mode on for later tests in the process.
    RVConfigGeneral::instance()->setRunInMasterMode(false);
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories.begin()->name(), QStringLiteral("Sonstige"));
}

#include "templates/areas/RVTemplateAreaDefinitionFoto.h"
#include "templates/areas/RVTemplateAreaDefinitionSVG.h"
#include "templates/areas/RVTemplateAreaDefinitionText.h"
#include "templates/tests/readers/RVSVGTemplateFixture.h"
#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>

namespace {
const QString TRANSFER = QStringLiteral("<g ruma:layertype=\"transfer\"><image x=\"10\" y=\"20\" width=\"300\" "
                                        "height=\"200\" transform=\"translate(5,5)\"/></g>");
const QString REFERENCE = QStringLiteral("<g ruma:layertype=\"reference\"><image ruma:hiresref=\"hires.png\" "
                                         "ruma:priceclass=\"P1\" ruma:content_ref=\"c1\"/></g>");
const QString RENDER = QStringLiteral("<g ruma:layertype=\"render\"><ruma:textarea x=\"10\" y=\"300\" width=\"400\" "
                                      "height=\"80\" style=\"font-size:20px\">Weihnachten</ruma:textarea></g>");

QStringList names(const RVTemplateList &theTemplates)
{
    QStringList result;
    for (const RVTemplate *created : theTemplates)
        result << created->name();
    return result;
}
} // namespace

class RVTemplateFactorySVGTest : public RVSVGTemplateFixture
{
};

TEST_F(RVTemplateFactorySVGTest, LayersGiveContentTemplatesThenTheLayout)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QString page = QStringLiteral("categories/cards/xmas/card1.svg");
    const struct
    {
        QString myLayers;
        QStringList mySuffixes;
    } CASES[] = {
        {REFERENCE + TRANSFER, {"_content0", ""}},
        {REFERENCE + TRANSFER + REFERENCE + RENDER + REFERENCE, {"_content0", "_content2", "_content3", ""}},
        {REFERENCE + REFERENCE, {"_content0"}},
        {TRANSFER + REFERENCE, {"_content2", ""}},
    };
    for (const auto &c : CASES) {
        const RVTemplateList templates = read(QStringLiteral("card1.svg"), svg(QString(), c.myLayers));
        QStringList expected;
        for (const QString &suffix : c.mySuffixes)
            expected << page + suffix;
        ASSERT_EQ(names(templates), expected) << c.myLayers.toStdString();
        for (int i = 0; i < templates.size(); ++i) {
            EXPECT_EQ(templates.at(i)->stayOnPage(), i + 1 < templates.size());
            EXPECT_EQ(templates.at(i)->autoThumbSetting(), 3);
            EXPECT_EQ(templates.at(i)->fileParts().filePath(), contentPath("categories/cards/xmas/"));
            EXPECT_TRUE(templates.at(i)->inSameBundle(templates.first()));
            EXPECT_EQ(templates.at(i)->jigType(), JIG_TYPE_CONTENT);
        }
    }

    const RVTemplateList templates = read(QStringLiteral("card1.svg"), svg(QString(), REFERENCE + TRANSFER + RENDER));
    ASSERT_EQ(templates.size(), 2);
    const RVTemplate *content = templates.first();
    EXPECT_EQ(content->templateLayerType(), TEMPLATE_CONTENT_0);
    EXPECT_EQ(content->fileParts().imageFile(), QStringLiteral("categories/cards/xmas/hires.png"));
    EXPECT_EQ(content->fileParts().imagePath().absoluteFilePath(), contentPath("categories/cards/xmas/hires.png"));
    EXPECT_EQ(content->priceClass(), QStringLiteral("P1"));
    const QImage large = content->largeImage(QSize(30, 20));
    ASSERT_FALSE(large.isNull());
    EXPECT_EQ(QColor(large.pixel(15, 10)), QColor(Qt::red));

    const RVTemplate *layout = templates.last();
    const RVTemplateAreaDefinitionList areas = layout->areaDefinitions();
    ASSERT_EQ(areas.size(), 2);
    EXPECT_EQ(areas.at(0)->rotatedRect().rectF(), QRectF(15, 25, 300, 200));
    EXPECT_FALSE(areas.at(0)->isResizable());
    EXPECT_EQ(layout->countFotos(), 1);
    EXPECT_EQ(layout->countTexts(), 1);
    EXPECT_TRUE(layout->explicitProductTypes().contains(RVProductType(QStringLiteral("20x30AGP"))));
}

#include "templates/readers/RVTemplateReaders.h"

#include "templates/readers/RVJobLoadTemplateFile.h"
#include "templates/registry/RVTemplateLoaderLoadingInfo.h"
#include "templates/tests/readers/RVSVGTemplateFixture.h"
#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>

namespace {
/// The library's own readers behind the loading job, on files of a design-content tree.
class RVTemplateReadersTest : public RVSVGTemplateFixture
{
protected:
    QList<RVTemplate *> load(const QString &thePath)
    {
        RVJobLoadTemplateFile job(new RVTemplateLoaderLoadingInfo(QFileInfo(thePath)));
        job.run();
        const QList<RVTemplate *> templates = job.loadingInfo()->templates();
        myTemplates.insert(myTemplates.end(), templates.begin(), templates.end());
        return templates;
    }

    static QStringList products(const RVTemplate *theTemplate)
    {
        QStringList codes;
        for (const RVProductType &type : theTemplate->explicitProductTypes())
            codes << type.productName();
        return codes;
    }
};
} // namespace

TEST_F(RVTemplateReadersTest, XML2FilesWithAndWithoutACommonFilter)
{
    const QString file = writeContent(
        "categories/layouts/layouts2.xml",
        "<templates2><filter><product>CAL1</product></filter>"
        "<template name=\"zwei\"><filter><subcategory>Sommer</subcategory></filter>"
        "<layout width=\"1000\" height=\"500\" mirrored=\"both-no-rotate\">"
        "<imagearea left=\"0\" top=\"0\" right=\"400\" bottom=\"500\"/></layout></template>"
        "<filter><product>ALB6</product></filter><template name=\"rahmen\"><frame/></template></templates2>");
    const QList<RVTemplate *> templates = load(file);
    ASSERT_EQ(templates.size(), 5);
    const QString names[] = {"zwei", "zwei_X-AXIS-NO-ROTATE", "zwei_Y-AXIS-NO-ROTATE", "zwei_X-AXIS,Y-AXIS", "rahmen"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(templates.at(i)->name(), names[i]);
        EXPECT_EQ(templates.at(i)->fileParts().filePath(), contentPath("categories/layouts/"));
        EXPECT_EQ(templates.at(i)->countFotos(), i < 4 ? 1 : 0);
    }
    // The first filter child is the common one; the template without a filter has none at all.
    EXPECT_EQ(products(templates.first()), QStringList({"CAL1", "CAL2", "CAL3"}));
    EXPECT_TRUE(products(templates.last()).isEmpty());
    EXPECT_EQ(templates.last()->jigType(), JIG_TYPE_FRAME);

    const QString single = writeContent(
        "categories/layouts/single.xml",
        "<template name=\"eins\"><filter><product>ALB7</product></filter><layout width=\"10\" height=\"10\"/>"
        "</template>");
    const QList<RVTemplate *> one = load(single);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.first()->name(), QStringLiteral("eins"));
    EXPECT_EQ(one.first()->templateLayerType(), TEMPLATE_LAYOUT);
    EXPECT_EQ(products(one.first()), QStringList({"ALB7", "ALB14", "ALB29", "ALB46"}));
}

#include "templates/readers/RVJobLoadTemplateFile.h"

#include "productproperties/themes/RVThemeList.h"
#include "templates/readers/RVTemplateFormatReaders.h"
#include "templates/registry/RVMultiColorConfig.h"
#include "templates/registry/RVTemplateLoaderLoadingInfo.h"
#include "templates/tests/readers/RVSVGTemplateFixture.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>

namespace {
/// Records each call and answers with one template named after the call.
class RVRecordingReaders : public RVTemplateFormatReaders
{
public:
    RVTemplate *createTemplate(const QDomElement &theElement, const QString &theTheme) override
    {
        myCalls << QStringLiteral("xml:%1:%2").arg(theElement.attribute("name"), theTheme);
        RVTemplate *created = named(theElement.attribute("name"));
        created->setThemes(RVThemeList(theTheme));
        return created;
    }
    RVTemplateList buildTemplate2(const QDomElement &theFilter, const QDomElement &theElement) override
    {
        myCalls << QStringLiteral("xml2:%1:%2").arg(theFilter.isNull() ? "-" : "filter", theElement.attribute("name"));
        return list({named(theElement.attribute("name"))});
    }
    RVTemplateList buildThemeTemplates(const QDomElement &theContent) override
    {
        myCalls << QStringLiteral("content:%1").arg(theContent.attribute("name"));
        return list({named(theContent.attribute("name")), named(theContent.attribute("name"))});
    }
    RVTemplateList buildCalendarTemplates(const QDomDocument &theDocument, const QFileInfo &theFile) override
    {
        myCalls << QStringLiteral("calendar:%1:%2")
                       .arg(theFile.fileName())
                       .arg(theDocument.documentElement().elementsByTagName("g").size());
        return list({named(theFile.fileName())});
    }

    static RVTemplateList list(const QList<RVTemplate *> &theTemplates)
    {
        RVTemplateList templates;
        templates.append(theTemplates);
        return templates;
    }

    static RVTemplate *named(const QString &theName)
    {
        auto *created = new RVTemplate();
        created->setName(theName);
        return created;
    }

    QStringList myCalls;
};

class RVJobLoadTemplateFileTest : public RVSVGTemplateFixture
{
protected:
    void SetUp() override
    {
        RVSVGTemplateFixture::SetUp();
        RVTemplateFormatReaders::setInstance(&myReaders);
    }
    void TearDown() override
    {
        RVTemplateFormatReaders::setInstance(nullptr);
        RVSVGTemplateFixture::TearDown();
    }

    /// The templates of the file at thePath, read by a job in this thread.
    QList<RVTemplate *> load(const QString &thePath)
    {
        RVJobLoadTemplateFile job(new RVTemplateLoaderLoadingInfo(QFileInfo(thePath)));
        job.run();
        const QList<RVTemplate *> templates = job.loadingInfo()->templates();
        myTemplates.insert(myTemplates.end(), templates.begin(), templates.end());
        return templates;
    }

    RVRecordingReaders myReaders;
};

const QString TRANSFER = QStringLiteral("<g ruma:layertype=\"transfer\"><image x=\"1\" y=\"2\" width=\"30\" "
                                        "height=\"20\"/></g>");
} // namespace

TEST_F(RVJobLoadTemplateFileTest, ResourcesAndPriority)
{
    RVJobLoadTemplateFile job(new RVTemplateLoaderLoadingInfo(QFileInfo(QStringLiteral("/a/b/c.svg"))));
    EXPECT_EQ(job.priority(), RVBackgroundJobPriorityHigh);
    EXPECT_EQ(job.resources(), RVResourceIDSet(RVResourceID(QStringLiteral("/a/b/c.svg"), 0)));
    RVJobLoadTemplateFile empty(nullptr);
    EXPECT_TRUE(empty.resources().isEmpty());
    empty.run();
}

TEST_F(RVJobLoadTemplateFileTest, DispatchByRootElement)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QByteArray calendar = "<svg><!-- c --><g ruma:layertype=\"render\"><rect/></g><g/><g ruma:layertype="
                                "\"render\"/></svg>";
    const struct
    {
        const char *myPath;
        QByteArray myContent;
        QStringList myCalls;
        int myTemplates;
        const char *myWarning;
    } CASES[] = {
        {"categories/cards/xmas/card1.svg", RVSVGTemplateFixture::svg(QString(), TRANSFER).toUtf8(), {}, 1, nullptr},
        {"categories/cards/xmas/upper.svg", "<SVG/>", {}, 0, "Unknown Template Format in  \""},
        {"categories/cards/xmas/other.xml", "<other/>", {}, 0, "Unknown Template Format in  \""},
        {"categories/cards/xmas/empty.xml", "", {}, 0, "could not open template file \""},
        {"categories/cards/xmas/broken.xml", "<templates>", {}, 0, "could not open template file \""},
        {"categories/old.xml",
         "<templates><template name=\"a\"/><x/><template name=\"b\" category=\"Sonstige\"/></templates>",
         {"xml:a:normal", "xml:b:normal"},
         2,
         nullptr},
        {"categories/themed.xml",
         "<templates theme=\"xmas\"><template name=\"a\"/></templates>",
         {"xml:a:xmas"},
         1,
         nullptr},
        {"categories/two.xml",
         "<templates2><template name=\"a\"/><filter/><template name=\"b\"/></templates2>",
         {"xml2:filter:a", "xml2:filter:b"},
         2,
         nullptr},
        {"categories/nofilter.xml", "<templates2><template name=\"a\"/></templates2>", {"xml2:-:a"}, 1, nullptr},
        {"categories/single.xml", "<template name=\"s\"><filter/></template>", {"xml2:-:s"}, 1, nullptr},
        {"categories/contents.xml",
         "<contents><content name=\"c\"/><content name=\"d\"/></contents>",
         {"content:c", "content:d"},
         4,
         nullptr},
        // Normalised first: the group without a layer type and the empty one are gone.
        {"categories/SVGCalendars/year/cal.svg", calendar, {"calendar:cal.svg:1"}, 1, nullptr},
        {"Categories/SVGCalendars/cal2.svg", calendar, {}, 0, "subsection not found"},
    };
    for (const auto &c : CASES) {
        const QString path = writeContent(QLatin1String(c.myPath), c.myContent);
        myReaders.myCalls.clear();
        RVMessageCapture capture;
        const QList<RVTemplate *> templates = load(path);
        EXPECT_EQ(myReaders.myCalls, c.myCalls) << c.myPath;
        ASSERT_EQ(templates.size(), c.myTemplates) << c.myPath;
        for (const RVTemplate *created : templates)
            EXPECT_EQ(created->fileParts().filePath(), QFileInfo(path).absolutePath() + QLatin1Char('/')) << c.myPath;
        if (c.myWarning) {
            EXPECT_EQ(capture.count(QLatin1String(c.myWarning) + (c.myWarning[0] == 's' ? QString() : path)), 1)
                << c.myPath << capture.messages().join('|').toStdString();
        }
    }
    RVMessageCapture capture;
    EXPECT_TRUE(load(contentPath("categories/nothere.svg")).isEmpty());
    EXPECT_EQ(capture.count(QStringLiteral("could not open template file")), 1);
}

TEST_F(RVJobLoadTemplateFileTest, OldBackgroundsComeWithTheirColourVariants)
{
    const QString path = writeContent(
        "categories/backgrounds.xml",
        "<templates><template name=\"multi\" category=\"HINTERGRUND\" multicolor_id=\"5\"/>"
        "<template name=\"plain\" category=\"hintergrund\"/><template name=\"zero\" category=\"Hintergrund\" "
        "multicolor_id=\"0\"/><template name=\"layout\"/></templates>");
    const QList<RVTemplate *> templates = load(path);
    ASSERT_EQ(templates.size(), 37 + 1 + 1 + 1);
    const QList<RVMultiColorConfig> configurations = RVMultiColorConfig::allConfigurations();
    for (int i = 0; i < 37; ++i) {
        EXPECT_EQ(templates.at(i)->name(), QStringLiteral("multi"));
        EXPECT_EQ(templates.at(i)->multiColorConfig(), i == 0 ? RVMultiColorConfig() : configurations.at(i - 1));
        EXPECT_EQ(templates.at(i)->fileParts().type(), 1);
    }
    EXPECT_EQ(templates.at(37)->name(), QStringLiteral("plain"));
    EXPECT_EQ(templates.at(38)->name(), QStringLiteral("zero"));
    EXPECT_EQ(templates.at(39)->name(), QStringLiteral("layout"));
    EXPECT_EQ(templates.at(39)->fileParts().type(), 1);
    EXPECT_EQ(myReaders.myCalls,
              QStringList({"xml:multi:normal", "xml:plain:normal", "xml:zero:normal", "xml:layout:normal"}));
}

TEST_F(RVJobLoadTemplateFileTest, MangledTemplatesEndWithTemplatesOrAMessage)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVMessageCapture quiet(QtDebugMsg);
    const QString digits(10000, QLatin1Char('7'));
    const QString hostile[] = {
        QStringLiteral("<ruma:thumbnail xlink:href=\"../../../../bait.png\"/>"),
        QStringLiteral("<ruma:multipage><ruma:page xlink:href=\"../other/master.svg\"/></ruma:multipage>"),
        QStringLiteral("<ruma:multipage><ruma:page xlink:href=\"%1\"/></ruma:multipage>")
            .arg(myTree.path(QStringLiteral("bait.svg"))),
    };
    const QByteArray base =
        svg(QString(),
            TRANSFER +
                QStringLiteral("<g ruma:layertype=\"reference\"><image ruma:hiresref=\"../../../../bait.png\"/></g>"
                               "<g ruma:layertype=\"render\"><ruma:textarea x=\"1\" y=\"1\" width=\"9\" height=\"9\" "
                               "transform=\"rotate(30,1,1) translate(2,3)\">Text</ruma:textarea></g>"))
            .toUtf8();
    QList<QByteArray> inputs = {base};
    for (const QString &block : hostile)
        inputs << svg(block, TRANSFER).toUtf8();
    for (const char *dpi : {"0", "-5", "nan"})
        inputs << svg(QString(), TRANSFER, QStringLiteral("width=\"900\" height=\"600\""),
                      QStringLiteral("ruma:svg_dpi=\"%1\"").arg(QLatin1String(dpi)))
                      .toUtf8();
    inputs << svg(QString(), TRANSFER, QStringLiteral("width=\"%1\" height=\"600\"").arg(digits)).toUtf8();
    inputs
        << svg(QString(), QStringLiteral("<g ruma:layertype=\"transfer\"><image x=\"%1\"/></g>").arg(digits)).toUtf8();
    inputs << QByteArray(
        "<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
        "<svg>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</svg>");
    inputs << QByteArray(100000, '<');
    inputs << QByteArray("<svg>") + QByteArray(5000, 'x').replace('x', "<g>") + QByteArray("</svg>");
    QRandomGenerator random(8817);
    for (int i = 0; i < 200; ++i)
        inputs << rvMangled(inputs.at(i % 12), random);

    const QString bait = QFileInfo(myTree.path(QStringLiteral("bait.png"))).canonicalFilePath();
    const QString baitSvg = QFileInfo(myTree.path(QStringLiteral("bait.svg"))).canonicalFilePath();
    for (int i = 0; i < inputs.size(); ++i) {
        const QList<RVTemplate *> templates = load(writeTemplate(QStringLiteral("fuzz%1.svg").arg(i), inputs.at(i)));
        for (const RVTemplate *created : templates) {
            EXPECT_NE(created->fileParts().imagePath().canonicalFilePath(), bait) << i;
            EXPECT_NE(QFileInfo(created->thumbnailPath()).canonicalFilePath(), bait) << i;
            EXPECT_NE(QFileInfo(created->fileParts().exclusiveSourceFile()).canonicalFilePath(), baitSvg) << i;
        }
    }
    EXPECT_FALSE(load(writeTemplate(QStringLiteral("good.svg"), base)).isEmpty());
}

TEST_F(RVJobLoadTemplateFileTest, NormalBackgroundsGetTheThemesThatAcceptThem)
{
    if (!RVTestChild::inFreshProcess())
        return;
    ASSERT_FALSE(writeContent("themes/main.xml",
                              "<themes><theme id=\"normal\" producttype=\"gift\" expiry=\"299912312359\"/>"
                              "<theme id=\"winter\" producttype=\"gift\" expiry=\"299912312359\"/>"
                              "<theme id=\"strict\" producttype=\"gift\" expiry=\"299912312359\">"
                              "<content normalBackgrounds=\"no\"/></theme></themes>")
                     .isEmpty());
    const QString normal =
        writeContent("categories/normal.xml",
                     "<templates><template name=\"bg\" category=\"hintergrund\" multicolor_id=\"2\"/>"
                     "<template name=\"layout\"/></templates>");
    const QList<RVTemplate *> templates = load(normal);
    ASSERT_EQ(templates.size(), 38);
    for (int i = 0; i < 37; ++i) {
        EXPECT_TRUE(templates.at(i)->themeNames().contains(QStringLiteral("winter"))) << i;
        EXPECT_FALSE(templates.at(i)->themeNames().contains(QStringLiteral("strict"))) << i;
    }
    EXPECT_FALSE(templates.last()->themeNames().contains(QStringLiteral("winter")));

    const QString themed = writeContent("categories/themed.xml",
                                        "<templates theme=\"strict\"><template name=\"bg\" category=\"Hintergrund\"/>"
                                        "</templates>");
    const QList<RVTemplate *> strict = load(themed);
    ASSERT_EQ(strict.size(), 1);
    EXPECT_EQ(strict.first()->themeNames(), QStringList({"strict"}));
}

#include "templates/readers/RVJobLoadTemplateFile.h"

#include "productproperties/themes/RVThemeList.h"
#include "templates/model/RVMultiColorConfig.h"
#include "templates/model/RVTemplateAnalysis.h"
#include "templates/readers/RVTemplateFormatReaders.h"
#include "templates/readers/RVTemplateLoaderLoadingInfo.h"
#include "templates/tests/areas/RVTestAreaDefinition.h"
#include "templates/tests/readers/RVSVGTemplateFixture.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResidentMemory.h"

#include <functional>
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
        // Child elements are areas of a page of 1000 x 1000, their rectangles read as written.
        for (QDomElement area = theElement.firstChildElement(); !area.isNull(); area = area.nextSiblingElement())
            created->addAreaDefinition(new RVTestAreaDefinition(area, QSizeF(1000, 1000)));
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

const char YIELD_CASE[] = "RV_TEMPLATE_YIELD_CASE";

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

// A photo area must cover something: one without a positive width and height (edges that
// meet, no rectangle at all) is dropped as it is read, with one message for its template,
// and the layout keeps its other areas.
TEST_F(RVJobLoadTemplateFileTest, PhotoAreasWithoutASizeAreDropped)
{
    const QString path =
        writeContent("categories/sizes.xml",
                     "<templates><template name=\"mixed\">"
                     "<imagearea left=\"100\" top=\"100\" width=\"0\" height=\"0\"/>"
                     "<imagearea left=\"100\" top=\"100\" right=\"400\" bottom=\"500\"/>"
                     "<imagearea left=\"400\" top=\"100\" right=\"400\" bottom=\"500\"/><imagearea/>"
                     "<textarea left=\"0\" top=\"0\" width=\"0\" height=\"0\"/></template>"
                     "<template name=\"flat\"><imagearea left=\"0\" top=\"0\" width=\"500\" height=\"0\"/></template>"
                     "<template name=\"fine\"><imagearea left=\"0\" top=\"0\" width=\"1\" height=\"1\"/></template>"
                     "<template name=\"back\" category=\"hintergrund\" multicolor_id=\"3\">"
                     "<imagearea left=\"0\" top=\"0\" width=\"0\" height=\"9\"/></template></templates>");
    RVMessageCapture capture;
    const QList<RVTemplate *> templates = load(path);
    ASSERT_EQ(templates.size(), 3 + 37);
    const struct
    {
        int index;
        const char *name;
        int photos;
        int areas;
    } rows[] = {{0, "mixed", 1, 2}, {1, "flat", 0, 0}, {2, "fine", 1, 1}, {3, "back", 0, 0}, {39, "back", 0, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.index);
        const RVTemplate *read = templates.at(row.index);
        EXPECT_EQ(read->name(), QLatin1String(row.name));
        EXPECT_EQ(read->countFotos(), row.photos);
        EXPECT_EQ(read->areaDefinitions().size(), row.areas);
        EXPECT_EQ(read->fotoOrientations(1.0).size(), row.photos);
        EXPECT_EQ(read->analysis()->countFotoAreas(), row.photos);
    }
    EXPECT_EQ(capture.count(QStringLiteral("photo area without a positive size")), 3)
        << capture.messages().join('|').toStdString();
    for (const char *name : {"\"mixed\"", "\"flat\"", "\"back\""})
        EXPECT_EQ(capture.count(QLatin1String(name)), 1) << name;
}

// A file may yield ourMaximumTemplates templates, colour variants included; one that would
// yield more, or holds more elements than a template file may, is refused whole, with the
// reason in its loading info, before its templates or its document take memory. Each case runs in a child whose peak
// memory is watched.
TEST_F(RVJobLoadTemplateFileTest, FilesYieldingTooManyTemplatesAreRefusedWhole)
{
    const int bound = RVJobLoadTemplateFile::ourMaximumTemplates;
    const int variants = 1 + RVMultiColorConfig::allConfigurations().size();
    const QByteArray multi = "<template name=\"m\" category=\"HINTERGRUND\" multicolor_id=\"5\"/>";
    const QByteArray plain = "<template name=\"p\" category=\"hintergrund\"/>";
    const auto full = [&] { return multi.repeated(bound / variants) + plain.repeated(bound % variants); };
    const struct
    {
        const char *name;
        std::function<QByteArray()> file;
        bool ownReaders; // the library's readers, whose templates are the real cost
        int templates;
        int messages = templates == 0 ? 1 : 0; // naming the file
    } rows[] = {
        {"at-bound.xml", [&] { return "<templates>" + full() + "</templates>"; }, true, bound},
        {"one-more.xml", [&] { return "<templates>" + full() + "<template name=\"l\"/></templates>"; }, true, 0},
        {"multicolour.xml", [&] { return "<templates>" + multi.repeated(20000) + "</templates>"; }, true, 0},
        {"plain.xml", [&] { return "<templates>" + plain.repeated(60000) + "</templates>"; }, true, 0},
        // More elements than a template file may hold: refused before its document is built.
        // The loader's refusal and the job's.
        {"plain-many.xml", [&] { return "<templates>" + plain.repeated(600000) + "</templates>"; }, true, 0, 2},
        {"page.svg",
         [&] {
             return "<svg xmlns=\"http://www.w3.org/2000/svg\">" + QByteArray("<rect/>").repeated(990000) + "</svg>";
         },
         true, 0, 2},
        // Two templates per content, counted as they come.
        {"contents.xml",
         [&] { return "<contents>" + QByteArray("<content name=\"c\"/>").repeated(bound / 2 + 1) + "</contents>"; },
         false, 0},
    };
    for (const auto &row : rows) {
        const QString name = QLatin1String(row.name);
        if (RVTestChild::isChild()) {
            if (qEnvironmentVariable(YIELD_CASE) != name)
                continue;
            if (row.ownReaders)
                RVTemplateFormatReaders::setInstance(nullptr);
            const QString path = writeContent(QStringLiteral("categories/") + name, row.file());
            RVMessageCapture capture;
            const long before = RVResidentMemory::peakMiB();
            const qint64 start = rvThreadCpuMilliseconds();
            RVJobLoadTemplateFile job(new RVTemplateLoaderLoadingInfo(QFileInfo(path)));
            job.run();
            const qint64 milliseconds = rvThreadCpuMilliseconds() - start;
            const QList<RVTemplate *> templates = job.loadingInfo()->templates();
            myTemplates.insert(myTemplates.end(), templates.begin(), templates.end());
            const QString refusal = job.loadingInfo()->refusal();
            RVTestChild::report(QStringLiteral("%1 %2 %3 %4 %5")
                                    .arg(templates.size())
                                    .arg(!refusal.isEmpty())
                                    .arg(capture.count(path))
                                    .arg(RVResidentMemory::peakMiB() - before)
                                    .arg(milliseconds));
            return;
        }
        SCOPED_TRACE(row.name);
        RVTestChild child;
        child.setMemoryLimit(1536);
        child.start({{QString::fromLatin1(YIELD_CASE), name}});
        const QStringList report = child.waitForReport().split(QLatin1Char(' '));
        EXPECT_TRUE(child.waitForFinished()) << child.standardError().right(3000).toStdString();
        ASSERT_EQ(report.size(), 5) << child.standardError().right(3000).toStdString();
        EXPECT_EQ(report.at(0).toInt(), row.templates);
        EXPECT_EQ(report.at(1).toInt(), row.templates == 0 ? 1 : 0);
        EXPECT_EQ(report.at(2).toInt(), row.messages);
        EXPECT_LT(report.at(3).toLong(), 300) << "MiB, in " << report.at(4).toStdString() << " ms";
    }
}

// The yield of a file is counted, colour variants included, before its first template is
// built: one background past the bound is refused without a single call of a reader, while
// a file at the bound is read whole.
TEST_F(RVJobLoadTemplateFileTest, TheYieldIsCountedBeforeAnyTemplateIsBuilt)
{
    const int bound = RVJobLoadTemplateFile::ourMaximumTemplates;
    const int variants = 1 + RVMultiColorConfig::allConfigurations().size();
    const QByteArray multi = "<template name=\"m\" category=\"hintergrund\" multicolor_id=\"5\"/>";
    const QByteArray plain = "<template name=\"p\"/>";
    const struct
    {
        const char *name;
        QByteArray templates;
        int calls;
    } rows[] = {
        {"at-bound.xml", multi.repeated(bound / variants) + plain.repeated(bound % variants),
         bound / variants + bound % variants},
        {"one-background-more.xml", multi.repeated(bound / variants + 1), 0},
        {"plain-after-backgrounds.xml", multi.repeated(bound / variants) + plain.repeated(bound % variants + 1), 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        myReaders.myCalls.clear();
        const QString path = writeContent(QStringLiteral("categories/") + QLatin1String(row.name),
                                          "<templates>" + row.templates + "</templates>");
        const RVMessageCapture quiet;
        RVJobLoadTemplateFile job(new RVTemplateLoaderLoadingInfo(QFileInfo(path)));
        job.run();
        const QList<RVTemplate *> templates = job.loadingInfo()->templates();
        myTemplates.insert(myTemplates.end(), templates.begin(), templates.end());
        EXPECT_EQ(myReaders.myCalls.size(), row.calls);
        EXPECT_EQ(job.loadingInfo()->refusal().isEmpty(), row.calls > 0);
        EXPECT_EQ(templates.size(), row.calls > 0 ? bound : 0);
    }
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

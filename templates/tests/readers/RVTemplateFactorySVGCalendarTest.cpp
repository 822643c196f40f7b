/*
 * Checks how calendar pages written as SVG become templates: cover or normal page, photo and text
 * areas, embedded calendar drawings, sets of several pages, broken input and the size bound. A
 * test composes a page from layer snippets with page(), and read() writes it, loads it, normalises
 * the document against its folder and hands it to the factory, in that order. The templates also
 * go into myTemplates of the base fixture, in reading order. One test runs the loading job
 * directly, and the test of the size bound starts a child process per case to measure its memory
 * apart from this one.
 */
#include "templates/readers/RVTemplateFactorySVGCalendar.h"

#include "core/config/RVXMLLoader.h"
#include "templates/areas/RVTemplateAreaDefinitionSVG.h"
#include "templates/areas/RVTemplateAreaDefinitionText.h"
#include "templates/readers/RVJobLoadTemplateFile.h"
#include "templates/readers/RVTemplateLoaderLoadingInfo.h"
#include "templates/tests/readers/RVSVGTemplateFixture.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResidentMemory.h"

#include <QImage>

#include <functional>
#include <gtest/gtest.h>

namespace {
// The closing slash matters: file names are appended directly, and template names are expected to
// begin with exactly this text.
const QString FOLDER = QStringLiteral("categories/SVGCalendars/a-b-c/");
// The image path counts from the root of the design content, not from the page's folder, and names
// the picture SetUp() stores. There is no price class here, which LayersGiveAreasAndTheContentType
// relies on, and the X comes back at the end of the PDF name.
const QString REFERENCE =
    QStringLiteral("<g ruma:layertype=\"reference\"><image ruma:hiresref=\"categories/SVGCalendars/a-b-c/hires.png\" "
                   "ruma:content_ref=\"X\"/></g>");
const QString TRANSFER =
    QStringLiteral("<g ruma:layertype=\"transfer\"><image x=\"0\" y=\"0\" width=\"100\" height=\"50\"/></g>");
// "Render" with a capital letter still has to give a text area, so the case of the layer type does
// not matter. The text counts as a placeholder: the area's default text is expected to be empty.
const QString TEXT = QStringLiteral("<g ruma:layertype=\"Render\"><g><ruma:textarea x=\"1\" y=\"1\" width=\"10\" "
                                    "height=\"10\">Ihr Text</ruma:textarea></g></g>");
} // namespace

class RVTemplateFactorySVGCalendarTest : public RVSVGTemplateFixture
{
protected:
    // A failed ASSERT in here makes googletest skip the test body, so no test runs without
    // hires.png, the target of REFERENCE.
    void SetUp() override
    {
        RVSVGTemplateFixture::SetUp();
        QDir().mkpath(contentPath(FOLDER));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(contentPath(FOLDER + QStringLiteral("hires.png"))));
    }

    /// A calendar page for theProduct with theBlock's extra children and theLayers.
    static QString page(const QString &theLayers, const QString &theBlock = QString(),
                        const QString &theProduct = QStringLiteral("20x30AGP"))
    {
        // The three values go in with one arg() call, which fills all places in one pass. With
        // chained calls, a %2 inside the first text would be taken for a place to fill.
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:ruma=\"r\" "
                              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"900\" height=\"600\"><metadata>"
                              "<ruma:template><ruma:product>%1</ruma:product>%2</ruma:template></metadata>%3</svg>")
            .arg(theProduct, theBlock, theLayers);
    }

    QString write(const QString &theName, const QString &theText) const
    {
        return writeContent(FOLDER + theName, theText.toUtf8());
    }

    /// The templates of the file theName holding theText, read as the loading job reads it.
    RVTemplateList read(const QString &theName, const QString &theText)
    {
        const QFileInfo file(write(theName, theText));
        // The normalising needs the page's folder as well as the document, and the factory gets
        // its result, not the raw document.
        const QDomDocument document =
            RVTemplateFactorySVGCalendar::normalizedDocument(RVXMLLoader::loadDocument(file), file.absoluteDir());
        const RVTemplateList templates = RVTemplateFactorySVGCalendar(document, file).buildTemplates();
        // Appended in reading order, so a test may pick an earlier template by index:
        // myTemplates[1] belongs to the second read as long as each read gave one template.
        myTemplates.insert(myTemplates.end(), templates.begin(), templates.end());
        return templates;
    }

    /// What theRead gives for each area of theTemplate that is an Area.
    template <class Area>
    static QStringList areas(const RVTemplate *theTemplate, QString (Area::*theRead)() const = &Area::name)
    {
        // The template hands out copies of its areas.
        const RVTemplateAreaDefinitionList copies = theTemplate->areaDefinitions();
        QStringList result;
        // Areas of other types are passed over, so the length of the result is also the number of
        // areas of the wanted type.
        for (RVTemplateAreaDefinition *area : copies) {
            if (auto *typed = dynamic_cast<Area *>(area))
                result.append((typed->*theRead)());
        }
        return result;
    }
};

// In the folder a-b-c, a-b-c0.svg is the cover with example 0 and a-b-c3.svg a normal page with
// example 3. A name without that pattern has no example.
TEST_F(RVTemplateFactorySVGCalendarTest, PageClassification)
{
    const struct
    {
        const char *myName;
        const char *myProduct;
        // Cover and normal exclude each other: the loop expects the page type normal exactly when
        // this is false.
        bool myCover;
        // An empty text stands for no example category; the loop maps an empty set to it.
        const char *myExample;
    } CASES[] = {
        {"a-b-c0.svg", "20x30AGP", true, "0"},
        {"a-b-c3.svg", "20x30AGP", false, "3"},
        {"other.svg", "20x30AGP", false, ""},
        // The calendar product is a cover on every page.
        {"other.svg", "CAL13", true, ""},
    };
    for (const auto &c : CASES) {
        const RVTemplateList templates =
            read(QLatin1String(c.myName), page(REFERENCE, QString(), QLatin1String(c.myProduct)));
        ASSERT_EQ(templates.size(), 1) << c.myName;
        const RVTemplate *created = templates.first();
        EXPECT_EQ(created->name(), FOLDER + QLatin1String(c.myName));
        EXPECT_EQ(created->isPageType(RVPageType(PAGE_TYPE_COVER)), c.myCover) << c.myName << c.myProduct;
        EXPECT_EQ(created->isPageType(RVPageType(PAGE_TYPE_NORMAL)), !c.myCover) << c.myName << c.myProduct;
        EXPECT_EQ(created->fileParts().type(), 2);
        // The name above counts from the content root, while the source file is the absolute path
        // of the same file.
        EXPECT_EQ(created->fileParts().exclusiveSourceFile(), contentPath(FOLDER + QLatin1String(c.myName)));
        const RVThematicCategorySet path = created->thematicCategories(CATEGORY_TYPE_PATH);
        ASSERT_EQ(path.size(), 1);
        // cleanPath() drops the slash at the end of FOLDER, so the category name ends in a-b-c.
        EXPECT_EQ(path.begin()->name(), QStringLiteral("__PATH__") + QDir::cleanPath(contentPath(FOLDER)));
        const RVThematicCategorySet example = created->thematicCategories(CATEGORY_TYPE_EXAMPLE_TEMPLATE);
        // begin() must not be dereferenced on an empty set, hence the question first.
        EXPECT_EQ(example.isEmpty() ? QString() : example.begin()->name(), QLatin1String(c.myExample));
    }
}

// One designElementId in the block has to fill both ids of the template.
TEST_F(RVTemplateFactorySVGCalendarTest, PagesRepeatTheDesignElementIdAndCopiesKeepIt)
{
    const RVTemplateList templates =
        read(QStringLiteral("ids.svg"),
             page(REFERENCE, QStringLiteral("<ruma:designElementId>4711</ruma:designElementId>")));
    ASSERT_EQ(templates.size(), 1);
    EXPECT_EQ(templates.first()->designElementID(), 4711);
    EXPECT_EQ(templates.first()->secondDesignElementID(), 4711);
    // The mirrored copy has to carry the second id along. The next line shows what a template made
    // without a page has there: 0.
    EXPECT_EQ(RVTemplate(templates.first(), MIRROR_Y_AXIS).secondDesignElementID(), 4711);
    EXPECT_EQ(RVTemplate().secondDesignElementID(), 0);
}

TEST_F(RVTemplateFactorySVGCalendarTest, LayersGiveAreasAndTheContentType)
{
    // Opened before the loop, so the count after it covers all four reads.
    RVMessageCapture capture;
    const struct
    {
        QString myLayers;
        int myFotos;
        int myTexts;
        // Follows from the areas found: a photo alone gives 2, photo and text give 3, neither
        // gives 0.
        RVTemplateLayerType myLayerType;
    } CASES[] = {
        {TRANSFER + REFERENCE, 1, 0, TEMPLATE_CONTENT_2},
        // Decided once the areas are in, wherever the reference group stands.
        {REFERENCE + TRANSFER + TEXT, 1, 1, TEMPLATE_CONTENT_3},
        {REFERENCE, 0, 0, TEMPLATE_CONTENT_0},
        {QStringLiteral("<g ruma:layertype=\"transfer,render\"><image width=\"5\" height=\"5\"/></g>") + REFERENCE, 0,
         0, TEMPLATE_CONTENT_0},
    };
    // Each round overwrites p.svg and must give one template, which keeps the case number equal to
    // the index in myTemplates.
    for (const auto &c : CASES) {
        const RVTemplateList templates = read(QStringLiteral("p.svg"), page(c.myLayers));
        ASSERT_EQ(templates.size(), 1);
        EXPECT_EQ(templates.first()->countFotos(), c.myFotos) << c.myLayers.toStdString();
        EXPECT_EQ(templates.first()->countTexts(), c.myTexts) << c.myLayers.toStdString();
        EXPECT_EQ(templates.first()->templateLayerType(), c.myLayerType) << c.myLayers.toStdString();
    }
    // A comma does not list two types: the whole text is one unknown type. The group gives no area
    // and one report, and the page still becomes a template.
    EXPECT_EQ(capture.count(QStringLiteral("unbekannter (oder leerer) ruma:layertype: transfer,render")), 1);
    // Index 1 is the second case, the one with a photo and a text.
    const RVTemplate *text = myTemplates[1];
    // QStringList("") holds one empty text, so this asks for exactly one text area, whose "Ihr
    // Text" was turned into nothing.
    EXPECT_EQ(areas<RVTemplateAreaDefinitionText>(text, &RVTemplateAreaDefinitionText::defaultText), QStringList(""));
    // The reference image's missing price class empties the block's.
    EXPECT_TRUE(text->priceClass().toString().isEmpty());
    // Theme name, three underscores, then the ruma:content_ref of the reference image, here X.
    EXPECT_EQ(text->pdfFile(), text->themeName() + QStringLiteral("___X"));
    EXPECT_EQ(text->fileParts().imagePath().absoluteFilePath(), contentPath(FOLDER + QStringLiteral("hires.png")));
}

// An embedded calendar is taken apart: its marked rectangle becomes a text area beside the SVG
// area of the drawing.
TEST_F(RVTemplateFactorySVGCalendarTest, EmbeddedCalendarsStayInsideTheDesignContent)
{
    // One rectangle carries ruma:click and the other is plain drawing, so both kinds of area come
    // from this one file.
    write(QStringLiteral("grid.svg"),
          QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:ruma=\"r\" width=\"10\" height=\"10\"><g>"
                         "<rect x=\"1\" y=\"1\" width=\"2\" height=\"2\" ruma:click=\"share_column_1\"/></g>"
                         "<rect x=\"1\" y=\"1\" width=\"8\" height=\"8\" fill=\"red\"/></svg>"));
    // Mark and path are filled in by one arg() call, so a percent sign in an absolute path stays
    // as it is.
    const auto embed = [](const char *theMark, const QString &theHref) {
        return QStringLiteral("<g ruma:layertype=\"render\"><g><image ruma:cal_embed=\"%1\" xlink:href=\"%2\" x=\"0\" "
                              "y=\"0\" width=\"10\" height=\"10\"/></g></g>")
            .arg(QLatin1String(theMark), theHref);
    };
    RVMessageCapture capture;
    const RVTemplate *inside = read(QStringLiteral("in.svg"), page(embed("true", QStringLiteral("grid.svg")))).first();
    EXPECT_EQ(areas<RVTemplateAreaDefinitionSVG>(inside).size(), 1);
    EXPECT_EQ(areas<RVTemplateAreaDefinitionText>(inside), QStringList("share_column_1"));
    // Has to stand here: reads further down add messages to the same capture.
    EXPECT_EQ(capture.messages().size(), 0) << capture.messages().join('\n').toStdString();

    // "TRUE" marks no calendar: the group is drawn as one picture.
    const RVTemplate *upper = read(QStringLiteral("up.svg"), page(embed("TRUE", QStringLiteral("grid.svg")))).first();
    // One SVG area for the whole group and no text area, so the click mark inside grid.svg had no
    // effect.
    EXPECT_EQ(areas<RVTemplateAreaDefinitionSVG>(upper).size(), 1);
    EXPECT_EQ(areas<RVTemplateAreaDefinitionText>(upper).size(), 0);

    // The page lies three folders deep, so four steps up lead one level above the content root.
    // The second path is absolute and the third names no file.
    for (const QString &href : {QStringLiteral("../../../../bait.svg"), myTree.path(QStringLiteral("bait.svg")),
                                QStringLiteral("missing.svg")}) {
        const RVTemplate *outside = read(QStringLiteral("out.svg"), page(embed("true", href))).first();
        // The page itself still becomes a template, just without areas.
        EXPECT_TRUE(outside->areaDefinitions().isEmpty()) << href.toStdString();
    }
    // One report for each of the three paths and none for the two reads before them.
    EXPECT_EQ(capture.count(QStringLiteral("RVTemplateFactorySVGCalendar::parseRenderSection file")), 3);
}

// Templates come in the order of the block's entries. The master file, which the block does not
// list, gives none of its own.
TEST_F(RVTemplateFactorySVGCalendarTest, PageFilesInProductionOrder)
{
    // gone.svg is not written and dup.svg is marked as a duplicate. Both stand before p3.svg, so
    // reading has to go on after an entry that gives nothing.
    const QString pages = QStringLiteral("<ruma:multipage><ruma:page xlink:href=\"p1.svg\"/><ruma:page "
                                         "xlink:href=\"p2.svg\"/><ruma:page xlink:href=\"gone.svg\"/><ruma:page "
                                         "xlink:href=\"dup.svg\"/><ruma:page xlink:href=\"p3.svg\"/></ruma:multipage>");
    for (const char *name : {"p1.svg", "p2.svg", "p3.svg"})
        write(QLatin1String(name), page(TRANSFER));
    // It has the same layer as the other pages, so the property alone is what keeps it out.
    write(QStringLiteral("dup.svg"),
          page(TRANSFER,
               QStringLiteral("<ruma:properties><ruma:property key=\"ruma:duplicate-of\"/>"
                              "</ruma:properties>")));
    RVMessageCapture capture;
    const RVTemplateList templates = read(QStringLiteral("master.svg"), page(QString(), pages));
    QStringList names;
    for (const RVTemplate *created : templates)
        names << created->name();
    EXPECT_EQ(names, QStringList({FOLDER + "p1.svg", FOLDER + "p2.svg", FOLDER + "p3.svg"}));
    // Five entries give three templates and one report: of the two entries left out, one goes
    // without this message.
    EXPECT_EQ(capture.count(QStringLiteral("svg parse error: file ")), 1);

    // A calendar product reads only the file itself.
    EXPECT_EQ(read(QStringLiteral("cal.svg"), page(TRANSFER, pages, QStringLiteral("CAL13"))).size(), 1);
}

// No result is checked for these inputs: the test passes when each read returns. A crash or an
// endless loop is what would fail it.
TEST_F(RVTemplateFactorySVGCalendarTest, HostileFilesEndCleanly)
{
    // base uses it twice, as embedded drawing and as page of the set. It has neither a size on its
    // root nor a metadata block.
    write(QStringLiteral("grid.svg"),
          QStringLiteral("<svg xmlns:ruma=\"r\"><rect ruma:click=\"share_column_1\" "
                         "width=\"2\" height=\"2\"/></svg>"));
    const QString embed = QStringLiteral("<g ruma:layertype=\"render\"><image ruma:cal_embed=\"true\" "
                                         "xlink:href=\"grid.svg\" width=\"10\" height=\"10\"/></g>");
    // Holds photo, text, embedded and reference layers together with a set, so the mangling has
    // each of these sections to hit.
    const QString base = page(TRANSFER + TEXT + embed + REFERENCE,
                              QStringLiteral("<ruma:multipage><ruma:page xlink:href=\"grid.svg\"/></ruma:multipage>"));
    QString deep;
    // Ten thousand groups are opened but one end tag follows, so the text is both very deep and
    // not well formed.
    for (int i = 0; i < 10000; ++i)
        deep += QStringLiteral("<g>");
    // 2147483648 is one more than the largest 32-bit int. Entity b is eight times the ten letters
    // of a, so the three in the text area expand to 240 letters.
    const QStringList shapes = {
        page(QStringLiteral("<g ruma:layertype=\"transfer\"><image x=\"2147483648\" width=\"1e308\" "
                            "height=\"abc\" transform=\"rotate(nan)\"/></g>")),
        page(QStringLiteral("<g ruma:layertype=\"render\">") + deep + QStringLiteral("</g>")),
        QStringLiteral("<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>") +
            page(QStringLiteral("<g ruma:layertype=\"render\"><ruma:textarea>&b;&b;&b;</ruma:textarea></g>")),
        page(QString(), QStringLiteral("<ruma:multipage><ruma:page xlink:href=\"\"/></ruma:multipage>")),
    };
    RVMessageCapture capture;
    for (const QString &shape : shapes)
        read(QStringLiteral("hostile.svg"), shape);
    // base is the same in each round and only the seed changes.
    for (quint32 seed = 1; seed <= 150; ++seed) {
        const QByteArray mangled = rvMangled(base.toUtf8(), seed);
        // fromUtf8() turns broken byte sequences into replacement characters and write() encodes
        // the text again, so the file is valid UTF-8 whatever bytes the mangling left.
        read(QStringLiteral("mangled.svg"), QString::fromUtf8(mangled));
    }
    SUCCEED();
}

// Both files go through the same job, which has to tell the calendar page from the old XML list by
// itself.
TEST_F(RVTemplateFactorySVGCalendarTest, TheLoadingJobReadsCalendarsAndTheOldFormat)
{
    const QString calendar = write(QStringLiteral("a-b-c0.svg"), page(TRANSFER + REFERENCE));
    const QString old = writeContent(QStringLiteral("categories/layouts/templates.xml"),
                                     "<templates><template name=\"a\" width=\"300\" height=\"200\"><imagearea "
                                     "left=\"0\" top=\"0\" right=\"100\" bottom=\"100\"/></template></templates>");
    for (const QString &path : {calendar, old}) {
        RVJobLoadTemplateFile job(new RVTemplateLoaderLoadingInfo(QFileInfo(path)));
        // Called directly, so the templates can be taken from the loading info on the next line.
        job.run();
        const QList<RVTemplate *> templates = job.loadingInfo()->templates();
        // Stored before the ASSERT, which leaves the test on failure and would otherwise lose
        // them.
        myTemplates.insert(myTemplates.end(), templates.begin(), templates.end());
        ASSERT_EQ(templates.size(), 1) << path.toStdString();
        EXPECT_EQ(templates.first()->countFotos(), 1) << path.toStdString();
        // absolutePath() has no slash at its end, while the folder kept in the file parts has one.
        EXPECT_EQ(templates.first()->fileParts().filePath(), QFileInfo(path).absolutePath() + QLatin1Char('/'));
    }
}

// However a page is reached (a page of a set, of a calendar's set, an embedded calendar), it
// has the bound of an SVG page: one of 990,000 elements is refused before a DOM is built,
// as it is when it is the template file itself.
TEST_F(RVTemplateFactorySVGCalendarTest, EveryPageHasTheBoundOfAnSVGPage)
{
    // Environment variable that tells a child which row it has to run.
    const char *const PAGE_CASE = "RV_SVG_PAGE_CASE";
    // 990,000 times 7 characters make about 6.9 million characters of text, modest as a file but a
    // great many nodes as a DOM.
    const QString rects = QStringLiteral("<g>") + QStringLiteral("<rect/>").repeated(990000) + QStringLiteral("</g>");
    const QString set = QStringLiteral("<ruma:multipage><ruma:page xlink:href=\"big.svg\"/></ruma:multipage>");
    const QString embed = QStringLiteral("<g ruma:layertype=\"render\"><g><image ruma:cal_embed=\"true\" "
                                         "xlink:href=\"big.svg\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/></g></g>");
    const struct
    {
        const char *name;
        std::function<int()> admitted; // templates or areas taken from the big page
    } rows[] = {
        {"set",
         [&] {
             // The base fixture's read() is named in full because the calendar read() of this
             // class hides it. big.svg has a transfer layer, so it would give a template with its
             // name if admitted; the master's own templates do not count.
             writeTemplate(QStringLiteral("big.svg"), svg(QString(), TRANSFER + rects));
             int taken = 0;
             for (const RVTemplate *created :
                  RVSVGTemplateFixture::read(QStringLiteral("master.svg"), svg(set, TRANSFER)))
                 taken += created->name().contains(QLatin1String("big.svg")) ? 1 : 0;
             return taken;
         }},
        {"calendar set",
         [&] {
             write(QStringLiteral("big.svg"), page(TRANSFER + rects));
             int taken = 0;
             for (const RVTemplate *created : read(QStringLiteral("master.svg"), page(QString(), set)))
                 taken += created->name().contains(QLatin1String("big.svg")) ? 1 : 0;
             return taken;
         }},
        {"embedded calendar",
         [&] {
             write(QStringLiteral("big.svg"),
                   QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">") + rects +
                       QStringLiteral("</svg>"));
             // first() must not be called on an empty list, so a page that gave nothing counts as
             // 0.
             const RVTemplateList templates = read(QStringLiteral("embed.svg"), page(embed));
             return templates.isEmpty() ? 0 : int(areas<RVTemplateAreaDefinitionSVG>(templates.first()).size());
         }},
    };
    // The parent starts one child per row, and the child enters this same test and loop. There it
    // passes over the other rows, runs the one named in the environment, reports and returns.
    for (const auto &row : rows) {
        const QString name = QLatin1String(row.name);
        if (RVTestChild::isChild()) {
            if (qEnvironmentVariable(PAGE_CASE) != name)
                continue;
            RVMessageCapture quiet;
            // A peak does not fall, so the difference is what row.admitted() added to it. The long
            // text of rects is built before this line and stays out of the difference.
            const long before = RVResidentMemory::peakMiB();
            const int admitted = row.admitted();
            // Two numbers with one space between them, the form the parent splits.
            RVTestChild::report(QStringLiteral("%1 %2").arg(admitted).arg(RVResidentMemory::peakMiB() - before));
            return;
        }
        SCOPED_TRACE(row.name);
        RVTestChild child;
        child.setMemoryLimit(1536);
        child.start({{QString::fromLatin1(PAGE_CASE), name}});
        const QStringList report = child.waitForReport().split(QLatin1Char(' '));
        EXPECT_TRUE(child.waitForFinished()) << child.standardError().right(3000).toStdString();
        // An empty report splits into one part, not two, and ends the test here before at(1) is
        // read.
        ASSERT_EQ(report.size(), 2) << child.standardError().right(3000).toStdString();
        EXPECT_EQ(report.at(0).toInt(), 0);
        EXPECT_LT(report.at(1).toLong(), 300) << "MiB";
    }
}

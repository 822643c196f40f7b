/*
 * Runs card pages in SVG through the reader and checks the templates that come out: which layers
 * give content templates and which the layout, which products fit the page size, what counts as a
 * format error, how areas get their defaults, and how page sets and references are resolved. The
 * base fixture composes a page with svg() and loads it with read(). Content templates come first
 * and the layout, if there is one, last. Each test begins with RVTestChild::inFreshProcess() and
 * leaves at once if that is false, so checks belong after it.
 */
#include "core/files/RVResolvedPath.h"
#include "templates/areas/RVTemplateAreaDefinitionFoto.h"
#include "templates/areas/RVTemplateAreaDefinitionSVG.h"
#include "templates/areas/RVTemplateAreaDefinitionText.h"
#include "templates/tests/readers/RVSVGTemplateFixture.h"
#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>

namespace {
// The translate moves the area from 10,20 to 15,25, the position the layout is checked for.
const QString TRANSFER = QStringLiteral("<g ruma:layertype=\"transfer\"><image x=\"10\" y=\"20\" width=\"300\" "
                                        "height=\"200\" transform=\"translate(5,5)\"/></g>");
// The image path counts from the folder of the page: hires.png here is
// categories/cards/xmas/hires.png from the content root.
const QString REFERENCE = QStringLiteral("<g ruma:layertype=\"reference\"><image ruma:hiresref=\"hires.png\" "
                                         "ruma:priceclass=\"P1\" ruma:content_ref=\"c1\"/></g>");
const QString RENDER = QStringLiteral("<g ruma:layertype=\"render\"><ruma:textarea x=\"10\" y=\"300\" width=\"400\" "
                                      "height=\"80\" style=\"font-size:20px\">Weihnachten</ruma:textarea></g>");

// Keeps the order, so comparing two lists also checks the order of the templates.
QStringList names(const RVTemplateList &theTemplates)
{
    QStringList result;
    for (const RVTemplate *created : theTemplates)
        result << created->name();
    return result;
}
} // namespace

// Adds nothing to the fixture; it gives the tests below a suite name of their own.
class RVTemplateFactorySVGTest : public RVSVGTemplateFixture
{
};

// A reference layer gives a content template at the point where it stands, and the number in its
// name tells what came before it: 0 for nothing, 2 for photos, 3 for photos and texts. Photo and
// text layers feed the layout, which comes last under the plain page name.
TEST_F(RVTemplateFactorySVGTest, LayersGiveContentTemplatesThenTheLayout)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QString page = QStringLiteral("categories/cards/xmas/card1.svg");
    const struct
    {
        QString myLayers;
        // An empty suffix stands for the layout. Two references in a row give a single _content0
        // and, with no photo or text layer, no layout.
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
            // True for each template but the last: of four templates, 0 to 2 stay on the page and
            // 3 does not.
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
    // The same image in two forms: counted from the content root here, as an absolute path in the
    // next check.
    EXPECT_EQ(content->fileParts().imageFile(), QStringLiteral("categories/cards/xmas/hires.png"));
    EXPECT_EQ(content->fileParts().imagePath().absoluteFilePath(), contentPath("categories/cards/xmas/hires.png"));
    EXPECT_EQ(content->priceClass().toString(), QStringLiteral("P1"));
    // Has to be tested for null before a pixel is read. In a picture of 30 by 20, the pixel 15,10
    // is the middle.
    const QImage large = content->largeImage(QSize(30, 20));
    ASSERT_FALSE(large.isNull());
    EXPECT_EQ(QColor(large.pixel(15, 10)), QColor(Qt::red));

    const RVTemplate *layout = templates.last();
    const RVTemplateAreaDefinitionList areas = layout->areaDefinitions();
    ASSERT_EQ(areas.size(), 2);
    // 10 + 5 and 20 + 5 from the translate; the size is not touched.
    EXPECT_EQ(areas.at(0)->rotatedRect().rectF(), QRectF(15, 25, 300, 200));
    EXPECT_FALSE(areas.at(0)->isResizable());
    EXPECT_EQ(layout->countFotos(), 1);
    EXPECT_EQ(layout->countTexts(), 1);
    EXPECT_TRUE(layout->explicitProductTypes().contains(RVProductType(QStringLiteral("20x30AGP"))));
}

// A page fits a product only with its exact size, here 900 x 600. One pixel more in height gives
// no templates at all.
TEST_F(RVTemplateFactorySVGTest, ProductsByExactPageSizeAndKeyAccount)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QString layers = REFERENCE + TRANSFER;
    const struct
    {
        // Goes into the metadata block. Key account 12 is accepted and 13 is not, though the page
        // size is the same.
        QString myBlock;
        QString mySize;
        // ruma:svg_dpi scales the page before the comparison: 450 x 300 at 127 has to count as 900
        // x 600, a factor of 2. A value of 0 leaves the size as it is.
        QString myAttributes;
        // 2 is the content template plus the layout; 0 means that the page was dropped.
        int myTemplates;
    } CASES[] = {
        {QString(), QStringLiteral("width=\"900\" height=\"600\""), QString(), 2},
        {QString(), QStringLiteral("width=\"900mm\" height=\"600\""), QString(), 2},
        {QString(), QStringLiteral("width=\"900\" height=\"601\""), QString(), 0},
        {QString(), QStringLiteral("width=\"450\" height=\"300\""), QStringLiteral("ruma:svg_dpi=\"127\""), 2},
        {QString(), QStringLiteral("width=\"900\" height=\"600\""), QStringLiteral("ruma:svg_dpi=\"0\""), 2},
        {QStringLiteral("<ruma:keyaccount>12</ruma:keyaccount>"), QStringLiteral("width=\"900\" height=\"600\""),
         QString(), 2},
        {QStringLiteral("<ruma:keyaccount>13</ruma:keyaccount>"), QStringLiteral("width=\"900\" height=\"600\""),
         QString(), 0},
    };
    for (const auto &c : CASES) {
        const RVTemplateList templates =
            read(QStringLiteral("card1.svg"), svg(c.myBlock, layers, c.mySize, c.myAttributes));
        EXPECT_EQ(templates.size(), c.myTemplates) << c.mySize.toStdString() << c.myAttributes.toStdString();
    }

    // 30x45AGP measures 900 x 601 and is dropped, as is its compatible 30x45ADP without a
    // description; 20x30ADP comes with 20x30AGP.
    RVMessageCapture capture;
    const RVTemplateList templates = read(QStringLiteral("card1.svg"),
                                          svg(QStringLiteral("<ruma:product>30x45AGP</ruma:product>"
                                                             "<ruma:product/>"),
                                              layers));
    ASSERT_EQ(templates.size(), 2);
    const RVProductTypeList types = templates.last()->explicitProductTypes();
    // Two entries are 20x30AGP and 20x30ADP, which leaves no room for a 30x45 type.
    EXPECT_EQ(types.size(), 2);
    EXPECT_TRUE(types.contains(RVProductType(QStringLiteral("20x30ADP"))));
    EXPECT_EQ(capture.count(QStringLiteral("aussortiert, weil Größe nicht passt:")), 2);
    // The empty ruma:product element is reported with an empty name and does not keep the page
    // from being read.
    EXPECT_EQ(capture.count(QStringLiteral("ignoring unknown product type \"\"")), 1);
}

// One error discards the whole page: the first two cases start with a reference layer that would
// give a content template by itself, yet the result must be empty.
TEST_F(RVTemplateFactorySVGTest, FormatErrorsGiveNoTemplates)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const struct
    {
        QString myLayers;
        // Part of a message that must come exactly once, so an error is neither silent nor
        // reported again on the way out.
        const char *myMessage;
    } CASES[] = {
        {REFERENCE + QStringLiteral("<g/>") + TRANSFER, "unknown/unsupported layer type:"},
        {REFERENCE + QStringLiteral("<g ruma:layertype=\"transfer,render\"/>"), "unknown/unsupported layer type:"},
        {QStringLiteral("<g ruma:layertype=\"unknown\"/>"), "unknown/unsupported layer type: unknown"},
        {QStringLiteral("<rect/>"), "no template could be created"},
        {QStringLiteral("<g ruma:layertype=\"transfer\"><image width=\"1\" height=\"1\" transform=\"scale(2)\"/></g>"),
         "unsupported transformation"},
        {QStringLiteral("<g ruma:layertype=\"render\"><ruma:textarea x=\"1e30\"/></g>"), "rectangle out of range"},
    };
    for (const auto &c : CASES) {
        RVMessageCapture capture;
        EXPECT_TRUE(read(QStringLiteral("card1.svg"), svg(QString(), c.myLayers)).isEmpty()) << c.myMessage;
        EXPECT_EQ(capture.count(QLatin1String(c.myMessage)), 1) << capture.messages().join('|').toStdString();
    }
    // A root without any metadata block is an error too, with a message of its own.
    RVMessageCapture capture;
    EXPECT_TRUE(read(QStringLiteral("card1.svg"), QStringLiteral("<svg><g/></svg>")).isEmpty());
    EXPECT_EQ(capture.count(QStringLiteral("subsection not found")), 1);
}

// Without ruma:locked, photo and text areas are fixed while a path can be resized. The attribute
// overrides this in both directions.
TEST_F(RVTemplateFactorySVGTest, AreaDefaultsTextsAndCustomFill)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QString layers = QStringLiteral(
        "<g ruma:layertype=\"transfer\"><image x=\"0\" y=\"0\" width=\"10\" height=\"10\" filter=\"url(#grayscale)\" "
        "ruma:locked=\"false\"/><image x=\"0\" y=\"0\" width=\"20\" height=\"20\"/></g>"
        "<g ruma:layertype=\"transfer\"><image x=\"0\" y=\"0\" width=\"10\" height=\"10\"/></g>"
        "<g ruma:layertype=\"render\">"
        "<ruma:textarea x=\"0\" y=\"0\" ruma:width=\"40\" width=\"1\" height=\"10\">.ihr  TEXT!</ruma:textarea>"
        "<ruma:textarea x=\"0\" y=\"0\" width=\"40\" height=\"10\" ruma:locked=\"false\">Ihr Textbaustein"
        "</ruma:textarea>"
        "<path d=\"M0 0 L10 10\" x=\"5\" y=\"5\" width=\"10\" height=\"10\" fill=\"red\" ruma:custom_fill=\"yes\"/>"
        "<path d=\"M0 0 L10 10\" ruma:locked=\"yes\"/></g>");
    const RVTemplateList templates = read(QStringLiteral("card1.svg"), svg(QString(), layers));
    ASSERT_EQ(templates.size(), 1);
    const RVTemplateAreaDefinitionList areas = templates.first()->areaDefinitions();
    // The areas keep the order of the file: two photos, two texts, two paths. The layers hold a
    // third image, but it stands in a second transfer layer and gives no area, so there are six
    // and not seven.
    ASSERT_EQ(areas.size(), 6);

    const auto *foto = dynamic_cast<const RVTemplateAreaDefinitionFoto *>(areas.at(0));
    ASSERT_NE(foto, nullptr);
    EXPECT_TRUE(foto->isResizable());
    // The effect comes from the name in url(#grayscale); the layers themselves define no such
    // filter.
    EXPECT_EQ(foto->imageFXs(), IMAGE_FX_GRAYSCALE);
    // The layout lock is on: a photo area without "ruma:locked" is fixed.
    EXPECT_FALSE(areas.at(1)->isResizable());
    EXPECT_EQ(areas.at(1)->imageFXs(), IMAGE_FX_NONE);

    // The placeholder is recognised in spite of the leading point, the small letter, the doubled
    // space, the capitals and the exclamation mark, and leaves the default text empty. "Ihr
    // Textbaustein" merely begins the same way and is kept.
    const auto *placeholder = dynamic_cast<const RVTemplateAreaDefinitionText *>(areas.at(2));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->defaultText(), QString());
    EXPECT_FALSE(placeholder->isResizable());
    // ruma:width wins over width: 40, not 1.
    EXPECT_EQ(placeholder->rotatedRect().rectF().width(), 40);
    const auto *text = dynamic_cast<const RVTemplateAreaDefinitionText *>(areas.at(3));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->defaultText(), QStringLiteral("Ihr Textbaustein"));
    EXPECT_TRUE(text->isResizable());

    const auto *custom = dynamic_cast<const RVTemplateAreaDefinitionSVG *>(areas.at(4));
    ASSERT_NE(custom, nullptr);
    // The colour name red is turned into its hex form, from which the name of the sheet is built.
    EXPECT_EQ(custom->customCssSheet(), QStringLiteral("customColor#ff0000.css"));
    EXPECT_TRUE(custom->isResizable());
    EXPECT_EQ(custom->rotatedRect().rectF(), QRectF(5, 5, 10, 10));
    const auto *locked = dynamic_cast<const RVTemplateAreaDefinitionSVG *>(areas.at(5));
    ASSERT_NE(locked, nullptr);
    // Without ruma:custom_fill there is no sheet.
    EXPECT_EQ(locked->customCssSheet(), QString());
    EXPECT_FALSE(locked->isResizable());
    // No size of its own: the page's.
    EXPECT_EQ(locked->rotatedRect().rectF(), QRectF(0, 0, 900, 600));
}

// A set takes its pages in the order of the block, and its templates share the bundle. Thumbnail
// and design element id reach templates of pages that do not name them.
TEST_F(RVTemplateFactorySVGTest, MultiPageSets)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // arg() returns a filled copy, so this text serves again for each other second page. The
    // master lists itself as the first page.
    const QString pages = QStringLiteral("<ruma:multipage><ruma:page xlink:href=\"master.svg\"/>"
                                         "<ruma:page xlink:href=\"%1\"/><ruma:page xlink:href=\"page3.svg\"/>"
                                         "</ruma:multipage><ruma:thumbnail xlink:href=\"set_thumb.jpg\"/>");
    // The id is given on this page alone, which stands second in the set.
    writeTemplate(QStringLiteral("page2.svg"),
                  svg(QStringLiteral("<ruma:designElementId>7</ruma:designElementId>"), REFERENCE + TRANSFER));
    writeTemplate(QStringLiteral("page3.svg"), svg(QString(), TRANSFER));

    RVTemplateList templates = read(QStringLiteral("master.svg"), svg(pages.arg("page2.svg"), REFERENCE + TRANSFER));
    // Two templates each from master.svg and page2.svg, and one from page3.svg, which has no
    // reference layer: 2 + 2 + 1.
    ASSERT_EQ(templates.size(), 5);
    EXPECT_EQ(templates.at(2)->name(), QStringLiteral("categories/cards/xmas/page2.svg_content0"));
    // This template belongs to the master, yet its id comes from page2.svg.
    EXPECT_EQ(templates.first()->designElementID(), 7);
    for (const RVTemplate *created : templates)
        EXPECT_TRUE(created->inSameBundle(templates.first()));
    // Index 2 is the first template of page2.svg, which names no thumbnail itself and gets the one
    // from the master's block.
    EXPECT_EQ(templates.at(2)->fileParts().thumbnailPath().absoluteFilePath(),
              contentPath("categories/cards/xmas/set_thumb.jpg"));
    // The page lies three folders deep and the path goes four steps up, so it ends above the
    // content root. The set is read all the same, just without this thumbnail.
    const QString baitThumbnail = QStringLiteral("<ruma:thumbnail xlink:href=\"../../../../bait.png\"/>");
    templates = read(QStringLiteral("master.svg"),
                     svg(pages.arg("page2.svg")
                             .replace(QStringLiteral("<ruma:thumbnail xlink:href=\"set_thumb.jpg\"/>"), baitThumbnail),
                         REFERENCE + TRANSFER));
    ASSERT_EQ(templates.size(), 5);
    for (const RVTemplate *created : templates)
        EXPECT_FALSE(created->thumbnailPath().filePath().contains(QStringLiteral("bait")))
            << created->name().toStdString();

    // A missing page, or one outside the design content, ends the set after the pages read.
    const QString MISSING[] = {QStringLiteral("nopage.svg"), QStringLiteral("../../../../bait.svg"),
                               myTree.path(QStringLiteral("bait.svg"))};
    // page3.svg exists but stands after the entry that fails, so it must not appear. The two
    // templates of the master stay.
    for (const QString &missing : MISSING) {
        RVMessageCapture capture;
        templates = read(QStringLiteral("master.svg"), svg(pages.arg(missing), REFERENCE + TRANSFER));
        EXPECT_EQ(names(templates),
                  QStringList({"categories/cards/xmas/master.svg_content0", "categories/cards/xmas/master.svg"}))
            << missing.toStdString();
        EXPECT_EQ(capture.count(QStringLiteral("not found!")), 1);
    }
}

// The block of a file is read once for the file and its own page, in a set as alone: what it
// reports comes once.
TEST_F(RVTemplateFactorySVGTest, TheBlockOfAFileIsReadOnce)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // An unknown element leaves a message when its block is read, so the number of messages shows
    // how often that happened.
    const QString unknown = QStringLiteral("<ruma:sparkle>gold</ruma:sparkle>");
    writeTemplate(QStringLiteral("back.svg"), svg(QString(), TRANSFER));
    // set1.svg lists itself as its first page, the case in which its block could be read a second
    // time.
    const struct
    {
        const char *myName;
        QString myBlock;
        // Content template and layout make 2. back.svg has a transfer layer only and adds the
        // third.
        int myTemplates;
    } CASES[] = {
        {"alone1.svg", unknown, 2},
        {"set1.svg",
         unknown +
             QStringLiteral("<ruma:multipage><ruma:page xlink:href=\"set1.svg\"/><ruma:page xlink:href=\"back.svg\"/>"
                            "</ruma:multipage>"),
         3},
    };
    for (const auto &c : CASES) {
        RVMessageCapture capture;
        const RVTemplateList templates = read(QLatin1String(c.myName), svg(c.myBlock, REFERENCE + TRANSFER));
        EXPECT_EQ(templates.size(), c.myTemplates) << c.myName;
        EXPECT_EQ(capture.count(QStringLiteral("unknown attribute \"ruma:sparkle\"")), 1)
            << c.myName << ": " << capture.messages().join('|').toStdString();
    }
}

TEST_F(RVTemplateFactorySVGTest, ReferencesStayInsideTheDesignContent)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // The link lies inside the content but leads to the picture outside, so the text of the path
    // alone cannot decide whether it may be used.
    ASSERT_TRUE(QFile::link(myTree.path(QStringLiteral("bait.png")), contentPath("categories/cards/xmas/link.png")));
    const QString CASES[] = {QStringLiteral("../../../../bait.png"), myTree.path(QStringLiteral("bait.png")),
                             QStringLiteral("link.png"), QStringLiteral("nothere.png")};
    for (const QString &reference : CASES) {
        RVMessageCapture capture;
        // arg() fills both places marked %1 with the same reference, so the preview cannot help
        // out here.
        const QString layers =
            QStringLiteral("<g ruma:layertype=\"reference\"><image ruma:hiresref=\"%1\" ruma:previewref=\"%1\"/></g>")
                .arg(reference);
        const QString block = QStringLiteral("<ruma:thumbnail xlink:href=\"%1\"/>").arg(reference);
        const RVTemplateList templates = read(QStringLiteral("card1.svg"), svg(block, layers));
        // The page still gives its content template, only without an image.
        ASSERT_EQ(templates.size(), 1) << reference.toStdString();
        EXPECT_FALSE(templates.first()->fileParts().hasImageFile()) << reference.toStdString();
        // Compared by canonical path, since a link and its target are one file under two names.
        // For a file that does not exist the canonical path is empty, which differs from the bait
        // as well.
        const QString bait = QFileInfo(myTree.path(QStringLiteral("bait.png"))).canonicalFilePath();
        EXPECT_NE(QFileInfo(templates.first()->thumbnailPath()).canonicalFilePath(), bait);
        EXPECT_NE(templates.first()->fileParts().imagePath().canonicalFilePath(), bait);
        EXPECT_EQ(capture.count(QStringLiteral("no image found with name")), 2)
            << capture.messages().join('|').toStdString();
        EXPECT_EQ(capture.count(QStringLiteral("weder ruma:hiresref noch ruma:previewref")), 1);
    }
    // A reference to a folder, and a page's own folder when it names no thumbnail, count where
    // their links lead, whether a batch's folder table resolves them or not.
    QDir().mkpath(contentPath("categories/cards/xmas/inside"));
    // Lies outside the content. Two links lead to it: one inside the page's folder, the other in
    // the place of a page's folder.
    QDir().mkpath(myTree.path(QStringLiteral("away")));
    ASSERT_TRUE(QFile::link(myTree.path(QStringLiteral("away")), contentPath("categories/cards/xmas/away")));
    ASSERT_TRUE(QFile::link(myTree.path(QStringLiteral("away")), contentPath("categories/cards/linked")));
    const QString page = QStringLiteral("categories/cards/xmas/card1.svg");
    const struct
    {
        QString myPage;
        QString myBlock;
        // Counted from the content root, with a slash at the end. Empty where the folder leads
        // outside.
        QString myThumbnail;
    } FOLDERS[] = {
        {page, QStringLiteral("<ruma:thumbnail xlink:href=\"inside/\"/>"),
         QStringLiteral("categories/cards/xmas/inside/")},
        {page, QStringLiteral("<ruma:thumbnail xlink:href=\"away/\"/>"), QString()},
        {page, QString(), QStringLiteral("categories/cards/xmas/")},
        {QStringLiteral("categories/cards/linked/card1.svg"), QString(), QString()},
    };
    // Runs the same rows without and with a folder table in scope, and the results must not
    // differ.
    for (const bool shared : {false, true}) {
        // Declared before the scope that gets its address: locals are destroyed in reverse order,
        // so the table outlives the scope.
        RVResolvedPath::Folders folders;
        const std::unique_ptr<RVResolvedPath::Scope> scope(shared ? new RVResolvedPath::Scope(&folders) : nullptr);
        for (const auto &c : FOLDERS) {
            // Written by its path from the content root, as the last row puts its page into the
            // linked folder and not into xmas.
            const QString path = writeContent(c.myPage, svg(c.myBlock, TRANSFER).toUtf8());
            const QDomDocument document = RVXMLLoader::loadDocument(QFileInfo(path));
            // This variable hides the fixture's read() inside the loop, and the factory is called
            // directly with the root element and the path.
            const RVTemplateList read =
                RVTemplateFactorySVG::instance()->buildTemplates(document.documentElement(), path);
            myTemplates.insert(myTemplates.end(), read.begin(), read.end());
            // A transfer layer alone gives one template, the layout.
            ASSERT_EQ(read.size(), 1) << c.myBlock.toStdString();
            EXPECT_EQ(read.first()->fileParts().thumbnailFile(), c.myThumbnail)
                << c.myPage.toStdString() << c.myBlock.toStdString() << " shared " << shared;
        }
    }

    // The preview stands in for a missing full-resolution image.
    const RVTemplateList templates =
        read(QStringLiteral("card1.svg"),
             svg(QString(),
                 QStringLiteral("<g ruma:layertype=\"reference\"><image ruma:hiresref=\"gone.png\" "
                                "ruma:previewref=\"../xmas/hires.png\"/></g>")));
    ASSERT_EQ(templates.size(), 1);
    // The detour over ".." is resolved, so the stored path is the plain one from the content root.
    EXPECT_EQ(templates.first()->fileParts().imageFile(), QStringLiteral("categories/cards/xmas/hires.png"));
    EXPECT_TRUE(templates.first()->imageExists());
}

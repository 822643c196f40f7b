/*
 * Runs the readers on a content tree on disk and checks the templates they return. One test loads
 * a file of every format on the job pool and compares the details, one checks that names and links
 * leading out of the content folder are refused, and one feeds in malformed and oversized files
 * under a time limit. Each test does its work in a fresh process only and returns at once
 * elsewhere. The content tree fixture supplies the sample texts, the paths and the load functions.
 */
#include "templates/readers/RVTemplateReaders.h"

#include "templates/tests/readers/RVTemplateContentTree.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestWatchdog.h"

#include <gtest/gtest.h>

namespace {
class RVTemplateReadersTest : public RVTemplateContentTree
{
};

QStringList names(const QList<RVTemplate *> &theTemplates)
{
    QStringList names;
    for (const RVTemplate *created : theTemplates)
        names << created->name();
    return names;
}
} // namespace

TEST_F(RVTemplateReadersTest, EveryFormatFromRealFiles)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVMessageCapture quiet(QtDebugMsg);
    // With four workers for five files, some of the files are read side by side, while the results
    // are still looked up by their place in the list of files.
    RVBackgroundJobManager::setPoolSize(4);
    const QList<QList<RVTemplate *>> read = loadOnThePool(files());
    ASSERT_EQ(read.size(), 5);

    // The index into the result follows the order of files(): old templates, XML2, a single
    // template, a theme and a calendar. A change of that order has to be repeated in the indices
    // used below.
    const QList<RVTemplate *> old = read.at(0);
    ASSERT_EQ(names(old), QStringList({"quer", "1234", "rahmen"}));
    for (const RVTemplate *created : old) {
        EXPECT_EQ(created->fileParts().type(), FileInfoTypeXML);
        EXPECT_EQ(created->fileParts().filePath(), contentPath("categories/layouts/"));
        EXPECT_EQ(created->themeNames(), QStringList({"winter"}));
    }
    EXPECT_EQ(old.at(0)->templateLayerType(), TEMPLATE_LAYOUT);
    EXPECT_EQ(old.at(0)->priceClass().toString(), QStringLiteral("03"));
    EXPECT_EQ(categories(old.at(0), CATEGORY_TYPE_THEMATIC), QStringList({"Reise"}));
    EXPECT_EQ(old.at(0)->countFotos(), 1);
    EXPECT_EQ(old.at(0)->countTexts(), 1);
    EXPECT_EQ(old.at(0)->thumbnailPath().absoluteFilePath(), contentPath("categories/layouts/quer.png"));
    EXPECT_TRUE(old.at(1)->isBackground());
    EXPECT_EQ(old.at(1)->designElementID(), 1234);
    EXPECT_TRUE(old.at(1)->isPageType(RVPageType(PAGE_TYPE_NORMAL)));
    EXPECT_TRUE(old.at(1)->isPageType(RVPageType(PAGE_TYPE_CALENDAR_FRONT)));
    // The cast succeeds only for a template that was created as a frame, so the null check guards
    // the calls that follow.
    const auto *frame = dynamic_cast<const RVTemplateFrame *>(old.at(2));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->jigType(), JIG_TYPE_FRAME);
    EXPECT_EQ(frame->material(), FRAME_MATERIAL_2);
    EXPECT_EQ(frame->frameTypeName(), QStringLiteral("R2"));
    EXPECT_EQ(frame->countFotos(), 1);

    const QList<RVTemplate *> xml2 = read.at(1);
    // One written template gives four: the original and its copies mirrored at the X axis, at the
    // Y axis and at both. The suffix keeps their names apart, and all four must carry the same
    // products, category and photo count.
    ASSERT_EQ(names(xml2), QStringList({"zwei", "zwei_X-AXIS", "zwei_Y-AXIS", "zwei_X-AXIS,Y-AXIS"}));
    for (const RVTemplate *created : xml2) {
        EXPECT_EQ(products(created), QStringList({"CAL1", "CAL2", "CAL3"}));
        EXPECT_EQ(categories(created, CATEGORY_TYPE_THEMATIC), QStringList({"Sommer"}));
        EXPECT_EQ(created->countFotos(), 1);
        EXPECT_EQ(created->templateLayerType(), TEMPLATE_LAYOUT);
        EXPECT_EQ(created->fileParts().filePath(), contentPath("categories/layouts/"));
    }

    const QList<RVTemplate *> single = read.at(2);
    ASSERT_EQ(names(single), QStringList({"eins"}));
    EXPECT_EQ(products(single.first()), QStringList({"ALB7", "ALB14", "ALB29", "ALB46"}));
    EXPECT_EQ(single.first()->defaultRotation(), RVTemplateDefaultRotation(true, 90));
    EXPECT_EQ(single.first()->countTexts(), 1);

    const QList<RVTemplate *> theme = read.at(3);
    // Three templates share one name because they are the pages of one bundle; the fourth comes
    // without a name and stands alone.
    ASSERT_EQ(names(theme), QStringList({"Winterbuch", "Winterbuch", "Winterbuch", ""}));
    EXPECT_EQ(theme.at(0)->countNeededPages(), 3);
    // The bundle is a chain in reading order: the first template leads to the second and the
    // second to the third. The first one reports 3 needed pages, which matches the length of the
    // chain.
    EXPECT_EQ(theme.at(0)->nextBundleTemplate(), theme.at(1));
    EXPECT_EQ(theme.at(1)->nextBundleTemplate(), theme.at(2));
    EXPECT_FALSE(theme.at(2)->inSameBundle(theme.at(3)));
    EXPECT_TRUE(theme.at(0)->isPageType(RVPageType(RVPageTypeEnum(69455))));
    EXPECT_TRUE(theme.at(1)->isPageType(RVPageType(PAGE_TYPE_NORMAL)));
    EXPECT_EQ(theme.at(0)->priceClass().toString(), QStringLiteral("00"));
    EXPECT_EQ(theme.at(1)->priceClass().toString(), QStringLiteral("05"));
    EXPECT_EQ(theme.at(1)->countFotos(), 1);
    EXPECT_EQ(products(theme.at(0)), QStringList({"ALB6", "ALB13"}));
    EXPECT_EQ(products(theme.at(3)), QStringList({"ALB9"}));
    for (const RVTemplate *created : theme) {
        EXPECT_EQ(created->fileParts().type(), FileInfoTypeTheme);
        EXPECT_EQ(created->themeName(), QStringLiteral("winter"));
        EXPECT_EQ(categories(created, CATEGORY_TYPE_THEMATIC), QStringList({"Schnee"}));
    }
    // The folder is made up of the theme "winter", the price class "00" and the path prefix "a/b".
    // The production path below starts at $CONTENT and leaves out the theme folder.
    EXPECT_EQ(theme.at(0)->thumbnailPath().absoluteFilePath(), contentPath("templates/winter/00/a/b/t.png"));
    EXPECT_EQ(theme.at(0)->fileParts().imagePath().absoluteFilePath(), contentPath("templates/winter/00/a/b/u.jpg"));
    EXPECT_EQ(theme.at(0)->productionPDFPath(), QStringLiteral("$CONTENT/00/a/b/u.pdf"));
    EXPECT_EQ(theme.at(3)->fileParts().thumbnailFile(), QStringLiteral("unbekannt.png"));

    const QList<RVTemplate *> calendar = read.at(4);
    const QString folder = QStringLiteral("categories/SVGCalendars/a-b-c/");
    // Calendar pages are named by their path relative to the content folder, not by the bare file
    // name.
    ASSERT_EQ(names(calendar), QStringList({folder + "a-b-c0.svg", folder + "a-b-c1.svg"}));
    // The pages are classified by the master's metadata and name.
    EXPECT_TRUE(calendar.at(0)->isPageType(RVPageType(PAGE_TYPE_NORMAL)));
    EXPECT_TRUE(calendar.at(1)->thematicCategories(CATEGORY_TYPE_EXAMPLE_TEMPLATE).isEmpty());
    // The category holds the folder after cleanPath, which removes the trailing slash. A
    // comparison with the folder string as it is written above would fail.
    EXPECT_EQ(categories(calendar.at(0), CATEGORY_TYPE_PATH),
              QStringList({QStringLiteral("__PATH__") + QDir::cleanPath(contentPath(folder))}));
    // The two pages take their image from different files: the first from hires.png, the second
    // from preview.png.
    EXPECT_EQ(calendar.at(0)->fileParts().imagePath().absoluteFilePath(), contentPath(folder + "hires.png"));
    EXPECT_EQ(calendar.at(1)->fileParts().imagePath().absoluteFilePath(), contentPath(folder + "preview.png"));
    EXPECT_EQ(calendar.at(0)->priceClass().toString(), QStringLiteral("07"));
    EXPECT_EQ(calendar.at(0)->pdfFile(), QStringLiteral("_07__X"));
    EXPECT_EQ(calendar.at(1)->countTexts(), 1);
    for (const RVTemplate *created : calendar) {
        EXPECT_EQ(created->fileParts().type(), FileInfoTypeSVG);
        EXPECT_EQ(created->countFotos(), 1);
    }
}

TEST_F(RVTemplateReadersTest, NothingOutsideTheContentIsRead)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Both bait files lie beside the content folder, not in it. From categories/bait three steps
    // up reach them, which is why the first name below is "../../../bait.png".
    const QString bait = myTree.path(QStringLiteral("bait.png"));
    const QString baitSvg = myTree.path(QStringLiteral("bait.svg"));
    QDir().mkpath(contentPath("categories/bait"));
    // The second contents entry below names neither a theme nor a price class, so its files are
    // looked up under "normal" and "00", followed by its prefix "s".
    QDir().mkpath(contentPath("templates/normal/00/s"));
    // The link's own path lies within the content folder and has no ".." in it. Only resolving the
    // link shows that its target is outside.
    ASSERT_TRUE(QFile::link(bait, contentPath("categories/bait/link.png")));
    ASSERT_TRUE(QFile::link(bait, contentPath("templates/normal/00/s/link.png")));
    // The five templates try a climbing path, a link, an absolute path, the link again on a
    // background with colour variants, and a plain name that must be kept.
    const QString old = writeContent(
        "categories/bait/old.xml",
        "<templates><template name=\"a\" filename=\"../../../bait.png\"/><template name=\"b\" filename=\"link.png\"/>"
        "<template name=\"c\" filename=\"" +
            bait.toUtf8() +
            "\"/><template name=\"d\" category=\"hintergrund\" filename=\"link.png\" multicolor_id=\"3\"/>"
            "<template name=\"e\" filename=\"plain.png\"/></templates>");
    // The first version tries a climbing prefix, an absolute image name and a climbing PDF name.
    // The second has an acceptable prefix but uses the link for both its thumbnail and its image.
    const QString contents = writeContent(
        "categories/bait/contents.xml",
        "<contents><content><bookversion pathprefix=\"../..\"><templates><template><imagename>" + bait.toUtf8() +
            "</imagename><pdfname>../x.pdf</pdfname></template></templates></bookversion>"
            "<bookversion pathprefix=\"s\"><thumbnail filename=\"link.png\"/><templates><template><imagename>"
            "link.png</imagename></template></templates></bookversion></content></contents>");
    // The master lists three pages: the bait by its absolute path, the bait by four steps up from
    // a-b-c, and one real page. Only the real one may become a template.
    const QString calendar = writeContent(
        "categories/SVGCalendars/a-b-c/bait.svg",
        calendarPage(QString(),
                     QStringLiteral("<ruma:multipage><ruma:page xlink:href=\"%1\"/><ruma:page "
                                    "xlink:href=\"../../../../bait.svg\"/><ruma:page xlink:href=\"a-b-c1.svg\"/>"
                                    "</ruma:multipage>")
                         .arg(baitSvg))
            .toUtf8());

    // The capture starts after the files are written, so the counts below come from the three
    // loads only.
    RVMessageCapture capture;
    const QList<RVTemplate *> fromOld = load(old);
    const QList<RVTemplate *> fromContents = load(contents);
    const QList<RVTemplate *> fromCalendar = load(calendar);
    // The five written templates are joined by 36 colour variants of the background "d". The
    // variants come before "e", which is therefore still the last entry.
    EXPECT_EQ(fromOld.size(), 5 + 36);
    EXPECT_EQ(fromContents.size(), 2);
    EXPECT_EQ(names(fromCalendar), QStringList({"categories/SVGCalendars/a-b-c/a-b-c1.svg"}));
    QList<RVTemplate *> all = fromOld + fromContents + fromCalendar;
    // Comparing canonical paths also catches a link, whose plain path would look different from
    // the bait's. canonicalFilePath() is empty for a missing file, so the bait has to exist, or
    // each template without a thumbnail would seem to match it.
    const QString canonicalBait = QFileInfo(bait).canonicalFilePath();
    for (const RVTemplate *created : all) {
        EXPECT_NE(created->thumbnailPath().canonicalFilePath(), canonicalBait) << created->name().toStdString();
        EXPECT_NE(created->fileParts().imagePath().canonicalFilePath(), canonicalBait) << created->name().toStdString();
        EXPECT_FALSE(created->productionPDFPath().contains(QStringLiteral(".."))) << created->name().toStdString();
        EXPECT_NE(created->fileParts().exclusiveSourceFile().canonicalFilePath(),
                  QFileInfo(baitSvg).canonicalFilePath());
    }
    // The allowed names survive, which shows that refusing is done for each name and does not drop
    // the rest of the file.
    EXPECT_EQ(fromOld.last()->fileParts().thumbnailFile(), QStringLiteral("plain.png"));
    EXPECT_EQ(fromContents.last()->fileParts().imagePathPrefix(), QStringLiteral("s"));

    // One warning per refused name, naming it; the background's colour variants add none.
    EXPECT_EQ(capture.count(QStringLiteral("\"../../../bait.png\"")), 1);
    // The absolute path was used twice, once by the old template "c" and once as an image name in
    // the contents file.
    EXPECT_EQ(capture.count(QStringLiteral("\"%1\"").arg(bait)), 2);
    // Templates "b" and "d" name the same link in the same folder, yet together they cause one
    // warning.
    EXPECT_EQ(capture.count(contentPath("categories/bait/link.png")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("\"../..\"")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("\"../x.pdf\"")), 1);
    // Its thumbnail and image are the one file.
    EXPECT_EQ(capture.count(contentPath("templates/normal/00/s/link.png")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("svg parse error: file")), 2);
    // The counts above add up to this total: 1 + 2 + 1 + 1 + 1 + 1 = 7. The two refused calendar
    // pages are reported by the parse error message and are not part of it.
    EXPECT_EQ(capture.count(QStringLiteral("leads outside")), 7) << capture.messages().join('\n').toStdString();
}

TEST_F(RVTemplateReadersTest, HostileFilesEndCleanly)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVMessageCapture quiet(QtDebugMsg);
    const RVTestWatchdog watchdog(300);
    // This is 2 to the power of 31, one more than a signed 32-bit integer can hold.
    const QByteArray huge = "2147483648";
    // The 10000 elements are never closed, so a parser has to descend through all of them before
    // it meets an end tag that does not match.
    QByteArray deep;
    for (int i = 0; i < 10000; ++i)
        deep += "<g>";
    // Each level repeats the one before it ten times: a has 10 characters, b 100, c 1000 and d
    // 10000. The body built further down uses d ten times, so a few hundred bytes expand to 100000
    // characters. The %1 is replaced by the root name of the format.
    const QByteArray entities = "<!DOCTYPE %1 [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;"
                                "&c;\">]>";
    // Each row has a file name, a well-formed sample to derive inputs from, and hand-written
    // shapes with empty elements, repeated elements and out-of-range numbers.
    const struct
    {
        const char *myName;
        QByteArray myBase;
        QList<QByteArray> myShapes;
    } FORMATS[] = {
        {"old.xml",
         OLD,
         {"<templates><template name=\"&#xD800;\" width=\"" + huge + "\" height=\"" + huge + "\" designElementId=\"" +
              huge + "\"><imagearea left=\"" + huge + "\" right=\"-" + huge +
              "\"/><total/><total width=\"x\"/></template><template/><template name=\"\" material=\"\" "
              "category=\"hintergrund\" multicolor_id=\"" +
              huge + "\"/></templates>",
          "<templates><template width=\"10\" height=\"10\">" + deep + "</template></templates>"}},
        {"layouts2.xml",
         XML2,
         {"<templates2><filter/><filter><theme/></filter><template name=\"a\" defaultRotation=\"" + huge +
              "\"><layout/><layout width=\"" + huge +
              "\" height=\"1\" mirrored=\"both,both,x-axis\"/><layout "
              "width=\"10\" height=\"10\" mirrored=\"\"><imagearea/></layout><frame/><frame/></template></templates2>",
          "<templates2><template><layout width=\"10\" height=\"10\"><imagearea>" + deep +
              "</imagearea></layout></template></templates2>"}},
        {"single.xml", SINGLE, {"<template><filter>" + deep + "</filter></template>"}},
        {"contents.xml",
         CONTENTS,
         {"<contents><content theme_id=\"\"><bookversion pathprefix=\"\"><thumbnail filename=\"\"/><booktypes/>"
          "<booktypes><booktype/></booktypes><templates><template designElementId=\"" +
              huge +
              "\" designElementType=\",,\" islocked=\"\"><priceclass/><priceclass>x</priceclass><layout width=\"" +
              huge + "\" height=\"" + huge +
              "\"/></template></templates><templates/></bookversion></content>"
              "</contents>",
          "<contents><content><bookversion><templates><template><layout width=\"9\" height=\"9\">" + deep +
              "</layout></template></templates></bookversion></content></contents>"}},
    };
    const QString folder = QStringLiteral("categories/hostile/");
    int loaded = 0;
    for (const auto &format : FORMATS) {
        QList<QByteArray> inputs = format.myShapes;
        // Takes the text between the opening bracket and the first space. With "<contents x" the
        // space is at 9, so mid(1, 8) gives "contents". A sample therefore has to begin with its
        // root tag, followed directly by an attribute.
        const QByteArray root = QByteArray(format.myBase).mid(1, QByteArray(format.myBase).indexOf(' ') - 1);
        inputs << QByteArray(entities).replace("%1", root) + "<" + root + ">&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</" + root +
                ">";
        // Invalid UTF-8 in names and texts.
        inputs << QByteArray(format.myBase).replace("a", "\xc3\x28").replace("e", "\xff\xfe");
        // The seeds come last in the list, which helps to trace a failure by its index. With two
        // shapes, the entity input and the invalid UTF-8 take indices 2 and 3, so seed 1 is index
        // 4. With one shape, as for single.xml, seed 1 is index 3.
        for (quint32 seed = 1; seed <= 120; ++seed)
            inputs << rvMangled(format.myBase, seed);
        for (int i = 0; i < inputs.size(); ++i) {
            const QString path = writeContent(folder + QStringLiteral("%1-%2").arg(i).arg(format.myName), inputs.at(i));
            // The timer starts after the file is written, so only the load counts towards the
            // limit, and one slow input cannot hide among many quick ones.
            RVCpuTimer timer;
            timer.start();
            loaded += load(path).size();
            EXPECT_LT(timer.elapsed(), 5000) << format.myName << " " << i;
        }
    }
    // Some inputs must still give templates. Without this check the loop would also pass if each
    // file were turned away before its reader did any work.
    EXPECT_GT(loaded, 0);
    // Still sound after all of it.
    EXPECT_EQ(load(myContents).size(), 4);
}

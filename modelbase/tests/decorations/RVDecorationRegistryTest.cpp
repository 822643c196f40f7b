/*
 * Checks how XML decoration files become registered decorations, and how these are then found by
 * name, id, key or drag data. A test writes its files first, then creates a registry, which reads
 * them at once, and compares what was registered with what the files hold. Refused and duplicate
 * elements leave no object behind, so they are counted through captured log messages. Statuses,
 * the master mode and the design element registry are shared by the whole process and affect what
 * reading does. The last tests feed damaged drag data and files, and check time limits and file
 * locations.
 */
#include "modelbase/decorations/RVDecorationRegistry.h"

#include "core/config/RVDirectoryConfig.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "modelbase/decorations/RVDecorationClipart.h"
#include "modelbase/decorations/RVDecorationPassepartout.h"
#include "modelbase/decorations/RVDecorationPassepartoutFrame.h"
#include "modelbase/jigs/RVJigRegistry.h"
#include "modelbase/jigs/RVJigStatusRepository.h"
#include "modelbase/tests/decorations/RVDecorationFixture.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <QFile>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

// Reading decorations asks the general settings for the master mode, whose first use
// installs the log handler: each test runs in a fresh process.

namespace {

// Matched as part of the log text, both for counting refused elements and as the trigger of
// reenteringHandler(), so it has to follow the wording of the message.
const QString NULL_WARNING = QStringLiteral("RVDecorationRegistry::parseDecorationElement newDecoration==NULL file=");

// The text is inserted without escaping, so the caller passes complete elements.
QByteArray decorationFile(const QString &theDecorations)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><decorations>%1</decorations>")
        .arg(theDecorations)
        .toUtf8();
}

// The default lists the same category twice, so that a reader which did not merge them would be
// noticed. The id is filled in by a second arg() call, so a place marker such as %1 inside the
// file name would wrongly receive it.
QString clipartElement(const QString &theFile, int theId, const QString &theType = QStringLiteral("clipart"),
                       const QString &theCategories = QStringLiteral("<categories><category>Tiere</category>"
                                                                     "<category>Tiere</category></categories>"))
{
    return QStringLiteral("<decoration type=\"%1\">%2<clipart file=\"%3\" designElementId=\"%4\" ratio=\"0.5\"/>"
                          "</decoration>")
        .arg(theType, theCategories, theFile)
        .arg(theId);
}

class RVDecorationRegistryTest : public RVDecorationFixture
{
protected:
    void SetUp() override
    {
        RVDecorationFixture::SetUp();
        // Made before any message capture: its first use installs the log handler.
        if (RVTestChild::isChild())
            RVConfigGeneral::instance();
        // These pictures alone register nothing; a decoration arises when an XML file names one.
        // Tests may therefore leave some unused, as the standard files do with sub/g.svg.
        for (const char *svg : {"a.svg", "b.svg", "c.svg", "d.svg", "e.svg", "f.svg", "sub/g.svg"})
            writeDecorations(QString::fromUtf8(svg), RVDecorationSvgs::FRAME);
        writeDecorations(QStringLiteral("m.svg"), RVDecorationSvgs::MASK);
        writeDecorations(QStringLiteral("frame.svg"), RVDecorationSvgs::FRAME);
    }

    /// The standard fixture: one clip art per file, two in one file, types in odd
    /// spellings, a passe-partout, frames with and without photo area, and a bad type.
    void writeStandardFiles()
    {
        // The paths of this file and the next are kept because tests load both a second time.
        myOne = writeDecorations(QStringLiteral("one.xml"), decorationFile(clipartElement(QStringLiteral("a.svg"), 1)));
        myTwo =
            writeDecorations(QStringLiteral("two.xml"),
                             decorationFile(clipartElement(QStringLiteral("b.svg"), 2) +
                                            clipartElement(QStringLiteral("c.svg"), 3, QStringLiteral(" Cliparts "))));
        writeDecorations(QStringLiteral("caps.xml"),
                         decorationFile(clipartElement(QStringLiteral("d.svg"), 4, QStringLiteral("CLIPART"))));
        // Two types in one attribute are no known type, so this element is the one that gets
        // refused, and id 5 stays missing.
        writeDecorations(QStringLiteral("both.xml"),
                         decorationFile(clipartElement(QStringLiteral("e.svg"), 5, QStringLiteral("clipart,fading"))));
        // Three spellings of the type lead to the same reader, and the content decides the class:
        // a lone "fading" becomes a plain mask, one with a clip art inside becomes a frame, with
        // or without a "fotoarea". In the second element the outer id 20 takes the place of the
        // inner 11.
        writeDecorations(QStringLiteral("masks.xml"),
                         decorationFile(QStringLiteral(
                             "<decoration type=\"fading\"><fading file=\"m.svg\" designElementId=\"10\" "
                             "keepAspectRatio=\"1\"/></decoration>"
                             "<decoration type=\"passepartout\" designElementId=\"20\"><fading file=\"m.svg\" "
                             "designElementId=\"11\"><clipart file=\"frame.svg\"/><fotoarea x=\"0.1\" y=\"0.2\" "
                             "width=\"0.5\" height=\"0.5\"/></fading></decoration>"
                             "<decoration type=\"masks\"><fading file=\"m.svg\" designElementId=\"12\">"
                             "<clipart file=\"f.svg\"/></fading></decoration>")));
    }

    QString myOne;
    QString myTwo;
};

} // namespace

TEST_F(RVDecorationRegistryTest, ReadsTheDecorationFilesAsTheyAreWritten)
{
    if (!RVTestChild::inFreshProcess())
        return;
    writeStandardFiles();
    // Created before the registry, since the messages of interest appear while it is being built.
    RVMessageCapture capture;
    const auto registry = readRegistry();
    EXPECT_EQ(capture.count(NULL_WARNING), 1) << capture.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(capture.count(QStringLiteral("both.xml")), 1);

    EXPECT_EQ(registry->cliparts().size(), 4);
    EXPECT_EQ(registry->passepartouts().size(), 3);
    // The four clip arts a to d plus the three elements of masks.xml.
    EXPECT_EQ(registry->decorations().size(), 7);
    EXPECT_EQ(registry->supportedJigs(), QList<RVJigType>({JIG_TYPE_CLIPART, JIG_TYPE_MASK}));
    // 5 is missing because its element was refused, and 11 because the id 20 of the surrounding
    // element replaced it.
    EXPECT_EQ(registry->collectAllDesignElementIds(), QSet<int>({1, 2, 3, 4, 10, 20, 12}));

    // One decoration per file makes the file its own; two make none.
    RVDecorationClipart *a = registry->findClipart(QStringLiteral("clipart_a.svg"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->exclusiveSourceFile().absoluteFilePath(), myOne);
    EXPECT_EQ(a->widthHeightRatio(), 0.5);
    EXPECT_EQ(a->categories(), RVThematicCategorySet(QStringList {QStringLiteral("Tiere")}));
    ASSERT_NE(registry->findClipart(QStringLiteral("clipart_b.svg")), nullptr);
    // two.xml also holds c.svg, so the file belongs to neither of them alone.
    EXPECT_TRUE(registry->findClipart(QStringLiteral("clipart_b.svg"))->exclusiveSourceFile().filePath().isEmpty());
    EXPECT_NE(registry->findClipart(QStringLiteral("clipart_c.svg")), nullptr);
    EXPECT_NE(registry->findClipart(QStringLiteral("clipart_d.svg")), nullptr);
    EXPECT_EQ(registry->findClipart(QStringLiteral("clipart_e.svg")), nullptr);
    EXPECT_EQ(registry->decoration(2), registry->findClipart(QStringLiteral("clipart_b.svg")));
    EXPECT_TRUE(registry->isAvailable(3));
    EXPECT_TRUE(registry->isMissing(5));

    RVDecorationPassepartout *mask = registry->findPassepartout(QStringLiteral("fading_m.svg"));
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->isDecorationPassepartoutFrame());
    EXPECT_TRUE(mask->adjustAreaSizeOnDragAndDrop());
    // masks.xml names no categories: masks and frames receive these two from the reader, according
    // to their class.
    EXPECT_TRUE(mask->isInCategory(RVThematicCategory::passpartouts()));
    EXPECT_FALSE(mask->isInCategory(RVThematicCategory::frames()));

    // Made of a fixed prefix, the name of the mask and the name of the clip art, so one mask can
    // serve several frames without a clash of names.
    const QString frameName = QStringLiteral("Schmuckrahmen_fading_m.svg_clipart_frame.svg");
    // findPassepartout() returns plain masks and frames alike; the cast tells them apart and gives
    // null for a plain mask.
    auto *frame = qobject_cast<RVDecorationPassepartoutFrame *>(registry->findPassepartout(frameName));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->designElementID(), 20);
    EXPECT_TRUE(frame->hasFotoArea());
    EXPECT_TRUE(frame->isInCategory(RVThematicCategory::frames()));
    EXPECT_TRUE(frame->clipart().isInCategory(RVThematicCategory::frames()));
    EXPECT_FALSE(frame->isInCategory(RVThematicCategory::passpartouts()));
    // A frame's own clip art is no registered clip art.
    EXPECT_EQ(registry->findClipart(QStringLiteral("clipart_frame.svg")), nullptr);
    auto *plainFrame = qobject_cast<RVDecorationPassepartoutFrame *>(
        registry->findPassepartout(QStringLiteral("Schmuckrahmen_fading_m.svg_clipart_f.svg")));
    ASSERT_NE(plainFrame, nullptr);
    EXPECT_FALSE(plainFrame->hasFotoArea());
    EXPECT_EQ(plainFrame->designElementID(), 12);

    EXPECT_TRUE(registry->categories().contains(RVThematicCategory(QStringLiteral("Tiere"), QString())));
    EXPECT_TRUE(registry->categories().contains(RVThematicCategory::frames()));
    // Keys find decorations, directly and through the design element registry.
    EXPECT_EQ(registry->find(a->createKey()), a);
    EXPECT_EQ(RVJigRegistry::instance()->find(frame->createKey()), frame);
    EXPECT_EQ(registry->find(RVJigKey(QString(), QStringLiteral("clipart_a.svg"), JIG_TYPE_CLIPART, 1)), nullptr);

    // Files that cannot be read give nothing.
    EXPECT_FALSE(registry->loadFile(
        QFileInfo(writeDecorations(QStringLiteral("broken.xml"), "<decorations><decoration type=\"clipart\">")), true));
    EXPECT_FALSE(registry->loadFile(QFileInfo(writeDecorations(QStringLiteral("empty.xml"), "")), true));
    EXPECT_FALSE(registry->loadFile(QFileInfo(decorationsPath(QStringLiteral("gone.xml"))), true));
    // A changed file the watcher reports is read again; what it adds is announced once.
    QSignalSpy reloaded(registry.get(), &RVXMLBasedRegistry::reloaded);
    const QString added =
        writeDecorations(QStringLiteral("added.xml"), decorationFile(clipartElement(QStringLiteral("f.svg"), 40)));
    // The unchanged one.xml holds a decoration that is registered already and adds nothing, so the
    // count goes from 7 to 8. Two files in one call give a single signal.
    registry->readChangedFiles({added, myOne});
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_NE(registry->findClipart(QStringLiteral("clipart_f.svg")), nullptr);
    EXPECT_EQ(registry->decorations().size(), 8);
}

TEST_F(RVDecorationRegistryTest, ReadingAgainSkipsDuplicatesAndHandsHiddenOnesOver)
{
    if (!RVTestChild::inFreshProcess())
        return;
    writeStandardFiles();
    const QString hidden =
        writeDecorations(QStringLiteral("hidden.xml"), decorationFile(clipartElement(QStringLiteral("sub/g.svg"), 30)));
    // The user hid g.svg earlier.
    QDomDocument bin;
    // The recycle bin file is put together by hand: a root with one entry, which holds the key of
    // a decoration and its status. It has to be on disk before the registry is read below, so that
    // g.svg is hidden from the start.
    QDomElement root = bin.createElement(QStringLiteral("recycle_bin"));
    bin.appendChild(root);
    QDomElement entry = bin.createElement(QStringLiteral("element"));
    root.appendChild(entry);
    QDomElement key = bin.createElement(QStringLiteral("key"));
    entry.appendChild(key);
    RVJigKey(QStringLiteral("g.svg"), QStringLiteral("-"), JIG_TYPE_CLIPART, 30).toXML(key);
    QDomElement value = bin.createElement(QStringLiteral("value"));
    entry.appendChild(value);
    RVJigStatus(JIG_STATUS_HIDDEN).writeToXML(value);
    // Opening a file for writing does not create its folder, so that is done first.
    QDir().mkpath(QFileInfo(RVJigStatusRepository::filePath()).absolutePath());
    QFile file(RVJigStatusRepository::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bin.toByteArray());
    file.close();

    const auto registry = readRegistry();
    RVAbstractDecoration *g = registry->findClipart(QStringLiteral("clipart_g.svg"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->jigStatus().value(), JIG_STATUS_HIDDEN);
    // The first reading hands nothing over, so the later contents of this list come from the
    // loadFile() and addReadDecorations() calls below.
    EXPECT_TRUE(registry->consumeReadDecorations().isEmpty());
    const RVAbstractDecorationList before = registry->decorations();

    // Started after the first reading, so that the counts cover just the files that are loaded
    // again.
    RVMessageCapture capture;
    // Both clip arts of two.xml are registered already: two messages, nothing added, and the
    // result is false.
    EXPECT_FALSE(registry->loadFile(QFileInfo(myTwo), true));
    EXPECT_EQ(capture.count(QStringLiteral("Duplette: ")), 2);
    EXPECT_EQ(capture.count(QStringLiteral("\"clipart_b.svg\"")), 1);
    EXPECT_TRUE(registry->consumeReadDecorations().isEmpty());
    // The hidden one is handed over for reactivation, and counts as read.
    registry->resetLastAddedDesignElementId();
    // The result is true although nothing new is registered. The list of decorations and the last
    // added id stay as they were, and the existing object g is handed over in place of a copy.
    EXPECT_TRUE(registry->loadFile(QFileInfo(hidden), true));
    EXPECT_EQ(capture.count(QStringLiteral("Duplette: ")), 2);
    EXPECT_EQ(registry->decorations(), before);
    EXPECT_EQ(registry->lastAddedDesignElementId(), 0);
    EXPECT_EQ(registry->consumeReadDecorations(), QList<RVAbstractDecoration *>({g}));
    // Taking the list also empties it, so a second call gets nothing.
    EXPECT_TRUE(registry->consumeReadDecorations().isEmpty());
    // The list does not remove repeats: g added twice comes back twice.
    registry->addReadDecorations({g, g});
    EXPECT_EQ(registry->consumeReadDecorations().size(), 2);

    // A name in the recycle bin is no duplicate: the new one is registered beside it.
    RVAbstractDecoration *a = registry->findClipart(QStringLiteral("clipart_a.svg"));
    RVJigStatusRepository::instance()->setStatus(a, RVJigStatus(JIG_STATUS_RECYCLE_BIN));
    EXPECT_TRUE(registry->loadFile(QFileInfo(myOne), true));
    EXPECT_EQ(registry->decorations().size(), before.size() + 1);
    // Two decorations now share this name, and the lookup still gives the older one, even though
    // it lies in the recycle bin.
    EXPECT_EQ(registry->findClipart(QStringLiteral("clipart_a.svg")), a);
    RVJigStatusRepository::instance()->setStatus(a, RVJigStatus(JIG_STATUS_NONE));
}

TEST_F(RVDecorationRegistryTest, LastAddedDecorationIsConsumedOnceByItsType)
{
    if (!RVTestChild::inFreshProcess())
        return;
    writeDecorations(QStringLiteral("one.xml"), decorationFile(clipartElement(QStringLiteral("a.svg"), 7)));
    const auto registry = readRegistry();
    EXPECT_EQ(registry->lastAddedDesignElementId(), 7);
    // Asking for the wrong type returns null and leaves the id in place, so the request with the
    // right type still succeeds. That one resets the id to 0, and a repeat gets null.
    EXPECT_EQ(registry->consumeLastAddedJig(JIG_TYPE_MASK), nullptr);
    EXPECT_EQ(registry->lastAddedDesignElementId(), 7);
    EXPECT_EQ(registry->consumeLastAddedJig(JIG_TYPE_CLIPART), registry->decoration(7));
    EXPECT_EQ(registry->lastAddedDesignElementId(), 0);
    EXPECT_EQ(registry->consumeLastAddedJig(JIG_TYPE_CLIPART), nullptr);
}

TEST_F(RVDecorationRegistryTest, MasterModePutsUncategorisedDecorationsIntoSonstige)
{
    if (!RVTestChild::inFreshProcess())
        return;
    writeDecorations(QStringLiteral("plain.xml"),
                     decorationFile(clipartElement(QStringLiteral("a.svg"), 1, QStringLiteral("clipart"), QString())));
    const RVThematicCategory other(QStringLiteral("Sonstige"), QString());
    {
        // The registry lives in this block alone, so that the check after it sees what its end
        // leaves behind, and the second reading starts anew.
        const auto registry = readRegistry();
        RVAbstractDecoration *a = registry->findClipart(QStringLiteral("clipart_a.svg"));
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->categories().isEmpty());
        // A decoration without a category is missing even from the filter for all categories, so
        // it would not turn up in a list filtered that way.
        EXPECT_TRUE(registry->decorations().filter(RVThematicCategorySet::allCategorySet()).isEmpty());
        EXPECT_EQ(a->toolTip(), QStringLiteral("Ziehen Sie dieses Clipart mit der Maus an die gewünschte Stelle."));
    }
    // The registry left the design element registry when it ended.
    EXPECT_EQ(RVJigRegistry::instance()->find(
                  RVJigKey(QStringLiteral("a.svg"), QStringLiteral("a.svg"), JIG_TYPE_CLIPART, 1)),
              nullptr);
    // The mode has to be set before reading, because the category is assigned while the file is
    // parsed. The tool tip changes as well, from the instruction for users to the unique name.
    RVConfigGeneral::instance()->setRunInMasterMode(true);
    const auto registry = readRegistry();
    RVAbstractDecoration *a = registry->findClipart(QStringLiteral("clipart_a.svg"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->categories(), RVThematicCategorySet(other));
    EXPECT_EQ(a->toolTip(), QStringLiteral("clipart_a.svg"));
}

TEST_F(RVDecorationRegistryTest, DragDataListsEveryLineAndSkipsUnknownNames)
{
    if (!RVTestChild::inFreshProcess())
        return;
    writeStandardFiles();
    // The list made from drag data looks its names up in this shared registry, not in one that a
    // test creates itself. The files therefore have to be written before the first call, which
    // reads them.
    RVDecorationRegistry *registry = RVDecorationRegistry::instance();
    EXPECT_EQ(registry, RVDecorationRegistry::instance());
    QMimeData data;
    data.setData(RVAbstractDecorationList::MIME_TYPE,
                 dragData({QStringLiteral("clipart_a.svg\nclipart_b.svg"), QStringLiteral("clipart_none.svg\n")}));
    RVMessageCapture capture;
    const RVAbstractDecorationList list(&data);
    EXPECT_EQ(QList<RVAbstractDecoration *>(list),
              QList<RVAbstractDecoration *>({registry->findClipart(QStringLiteral("clipart_a.svg")),
                                             registry->findClipart(QStringLiteral("clipart_b.svg"))}));
    // The first string is split into two known names. The second ends with a line break and so
    // gives clipart_none.svg and an empty name, which makes two misses.
    EXPECT_EQ(capture.count(QStringLiteral("not found:")), 2);
    EXPECT_EQ(capture.count(QStringLiteral("\"clipart_none.svg\"")), 1);
    // Whole strings only when one decoration is dropped.
    EXPECT_EQ(registry->findClipart(&data), nullptr);
    QMimeData one;
    one.setData(RVAbstractDecorationList::MIME_TYPE, dragData({QStringLiteral("fading_m.svg")}));
    // The same data answers by type: the name belongs to a mask, so the search for a clip art
    // gives null.
    EXPECT_EQ(registry->findPassepartout(&one), registry->findPassepartout(QStringLiteral("fading_m.svg")));
    EXPECT_EQ(registry->findClipart(&one), nullptr);
}

// A decoration file may come with downloaded content: whatever it names, nothing outside
// its decorations folder becomes a file of an element, and emptying the recycle bin
// deletes nothing there.
TEST_F(RVDecorationRegistryTest, FilesOutsideTheDecorationsFolderAreRefused)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVDirectoryConfig *directories = RVDirectoryConfig::instance();
    const QString writable = directories->writeableBasePath();
    const QString folder = writable + QStringLiteral("/tavello/decorations");
    // A second folder tree, apart from the writable one, as the target of the links and the home
    // of two of the baits.
    const RVTestTree outside;
    const auto write = [](const QString &thePath, const QByteArray &theContent) {
        QDir().mkpath(QFileInfo(thePath).absolutePath());
        QFile file(thePath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << thePath.toStdString();
        file.write(theContent);
    };
    // Emptying the recycle bin also removes the .clp file beside a decoration's picture. The baits
    // therefore lie where an accepted path would lead: from the decorations folder,
    // ../../thesis.svg points to the writable base folder, where thesis.clp waits.
    const QStringList baits = {writable + QStringLiteral("/thesis.odt"), writable + QStringLiteral("/thesis.clp"),
                               writable + QStringLiteral("/tavello/other/y.clp"),
                               outside.path(QStringLiteral("far.clp")), outside.path(QStringLiteral("far.svg"))};
    for (const QString &bait : baits)
        write(bait, "keep me");
    // A proper picture, so it can be refused only for its place and not for its content.
    write(writable + QStringLiteral("/tavello/other/y.svg"), RVDecorationSvgs::FRAME);
    write(folder + QStringLiteral("/inside.svg"), RVDecorationSvgs::FRAME);
    write(folder + QStringLiteral("/inside.clp"), "protected copy");
    write(folder + QStringLiteral("/sub/deep.svg"), RVDecorationSvgs::FRAME);
    // By name both links lie inside the folder, and only following them shows that they lead out.
    // Without them, the rows link.svg and away/far.svg would test nothing, so the test stops if
    // they cannot be made.
    ASSERT_TRUE(QFile::link(outside.path(QStringLiteral("far.svg")), folder + QStringLiteral("/link.svg")));
    ASSERT_TRUE(QFile::link(outside.path(), folder + QStringLiteral("/away")));

    struct Row
    {
        const char *file;
        bool accepted;
    };
    // The place and the ending decide, not whether the file exists: x.odt would lie inside but is
    // refused, while missing.svg is accepted. Dots in a path are allowed as long as the result
    // stays inside, as in sub/../sub/deep.svg.
    const QList<Row> rows = {{"../../thesis.odt", false},
                             {"../../thesis.svg", false},
                             {"../other/y.svg", false},
                             {"/tmp/abs.svg", false},
                             {"link.svg", false},
                             {"away/far.svg", false},
                             {"", false},
                             {"x.odt", false},
                             {"inside.svg", true},
                             {"sub/../sub/deep.svg", true},
                             {"missing.svg", true}};
    QString decorations;
    for (const Row &row : rows)
        decorations += QStringLiteral("<decoration type=\"clipart\"><clipart file=\"%1\"/></decoration>")
                           .arg(QString::fromUtf8(row.file));
    // No "file" at all, and a frame whose picture lies outside.
    decorations += QStringLiteral("<decoration type=\"clipart\"><clipart/></decoration>"
                                  "<decoration type=\"fading\"><fading file=\"inside.svg\"><clipart "
                                  "file=\"../../thesis.svg\"/></fading></decoration>");
    write(folder + QStringLiteral("/downloaded.xml"), decorationFile(decorations));

    RVMessageCapture capture;
    const auto registry = readRegistry();
    // The eight rows marked false, the clip art without a file, and the frame whose picture lies
    // outside.
    EXPECT_EQ(capture.count(NULL_WARNING), 10) << capture.messages().join(QLatin1Char('\n')).toStdString();
    QStringList names;
    for (const RVAbstractDecoration *decoration : registry->decorations())
        names.append(decoration->uniqueName());
    // missing.svg is no valid SVG: a decoration that paints nothing but keeps its name.
    EXPECT_EQ(names,
              QStringList({QStringLiteral("clipart_inside.svg"), QStringLiteral("clipart_deep.svg"),
                           QStringLiteral("clipart_missing.svg")}));
    for (const RVAbstractDecoration *decoration : registry->decorations()) {
        for (const QFileInfo &file : decoration->associatedFiles())
            EXPECT_TRUE(directories->isInTavelloDirs(file.absoluteFilePath())) << file.absoluteFilePath().toStdString();
    }

    // Files are deleted when the recycle bin is emptied, so the accepted decorations have to be
    // moved there first. The missing inside.clp at the end shows that the deletion really took
    // place, without which the surviving baits would prove nothing.
    for (RVAbstractDecoration *decoration : registry->decorations())
        RVJigStatusRepository::instance()->setStatus(decoration, RVJigStatus(JIG_STATUS_RECYCLE_BIN));
    RVJigStatusRepository::instance()->clearRecycleBin({});
    for (const QString &bait : baits)
        EXPECT_TRUE(QFileInfo::exists(bait)) << bait.toStdString();
    EXPECT_TRUE(QFileInfo::exists(outside.path(QStringLiteral("far.svg"))));
    // What lay inside went with its decoration.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/inside.clp")));
}

// The list made from drag data reads the same outside bytes: it ends within its budget
// whatever they are, and stops at the first string that cannot be read.
TEST_F(RVDecorationRegistryTest, DragDataFuzzOfTheListEndsWithinItsBudget)
{
    if (!RVTestChild::inFreshProcess())
        return;
    writeStandardFiles();
    RVAbstractDecoration *a = RVDecorationRegistry::instance()->findClipart(QStringLiteral("clipart_a.svg"));
    ASSERT_NE(a, nullptr);
    const QString name = a->uniqueName();
    // The fixed seed makes each run use the same bytes, so a failing round can be repeated by its
    // number.
    QRandomGenerator random(1082);
    RVCpuTimer timer;
    RVMessageCapture capture;
    for (int round = 0; round < 300; ++round) {
        QMimeData data;
        data.setData(RVAbstractDecorationList::MIME_TYPE, fuzzedDragData(&random, round, name));
        // Started right before the list is made, so the limit covers one list and not the making
        // of its data.
        timer.start();
        const RVAbstractDecorationList list(&data);
        EXPECT_LT(timer.elapsed(), 500) << round;
        // For this kind of data the whole list has to stay empty, not just lack the damaged entry.
        if (dragFuzzKind(round) == RVDragFuzz::OddCount) {
            EXPECT_TRUE(list.isEmpty()) << round;
        }
    }
    // One string with 100000 lines, none of which names a decoration, as the registered names have
    // letters and not numbers. It checks that the cost of unknown names stays bounded.
    QStringList many;
    for (int index = 0; index < 100000; ++index)
        many.append(QStringLiteral("clipart_%1.svg").arg(index));
    QMimeData data;
    data.setData(RVAbstractDecorationList::MIME_TYPE,
                 dragData({many.join(QLatin1Char('\n')), QStringLiteral("clipart_x.svg"), name}));
    timer.start();
    const RVAbstractDecorationList list(&data);
    EXPECT_LT(timer.elapsed(), 5000);
    // The known name comes last, so finding it shows that the unknown ones before it did not end
    // the reading.
    EXPECT_EQ(QList<RVAbstractDecoration *>(list), QList<RVAbstractDecoration *>({a}));
    // The 100000 numbered names plus clipart_x.svg.
    EXPECT_EQ(capture.count(QStringLiteral("not found:")), 100001);
}

namespace {

// Set from the return value of qInstallMessageHandler() in the test below. The handler calls it
// without a check, so it has to be set before the first message arrives.
QtMessageHandler ourPreviousHandler = nullptr;

// Asks for the registry while it reads its files, as nothing that reading calls may.
void reenteringHandler(QtMsgType theType, const QMessageLogContext &theContext, const QString &theText)
{
    // Passed on first, so the message is still written if the call below ends the process.
    ourPreviousHandler(theType, theContext, theText);
    // This warning is logged while an element is being read, so at this moment the shared registry
    // is still under construction.
    if (theText.contains(NULL_WARNING))
        RVDecorationRegistry::instance();
}

} // namespace

TEST_F(RVDecorationRegistryTest, ReadingThatAsksForTheRegistryAgainStops)
{
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "the check is an assertion of debug builds; without it the static waits for itself";
#endif
    // The unknown type makes sure that the warning is logged, and with it that the handler asks
    // for the registry.
    writeDecorations(QStringLiteral("bad.xml"),
                     decorationFile(clipartElement(QStringLiteral("a.svg"), 1, QStringLiteral("x"))));
    // The block runs in a process of its own, so its handler and half-built registry do not reach
    // the other tests. The general settings are asked first because their first use installs a log
    // handler, which would otherwise replace the one set here.
    EXPECT_DEATH(
        {
            RVConfigGeneral::instance();
            ourPreviousHandler = qInstallMessageHandler(reenteringHandler);
            RVDecorationRegistry::instance();
        },
        "called again while the decoration files are read");
}

// Decoration files come with downloaded content: mutated files are read without harm, in
// bounded time, and whatever they register keeps its files inside the design content and
// computes its sizes without overflow.
TEST_F(RVDecorationRegistryTest, MutatedDecorationFilesAreReadSafely)
{
    if (!RVTestChild::inFreshProcess())
        return;
    writeStandardFiles();
    // One clip art and one full frame, so that the changes can hit ids, ratios, file names and the
    // photo area.
    const QByteArray seed = decorationFile(
        clipartElement(QStringLiteral("a.svg"), 1) +
        QStringLiteral("<decoration type=\"fading\" designElementId=\"20\"><fading file=\"m.svg\" ratio=\"2\" "
                       "keepAspectRatio=\"1\"><clipart file=\"frame.svg\" ratio=\"0.5\"/><fotoarea x=\"0.1\" "
                       "y=\"0.2\" width=\"0.5\" height=\"0.5\"/></fading></decoration>"));
    // Numbers at the edge of their range, text that is no finite number, and paths leading out of
    // the folder. They are not matched to the attribute, so a number may become a file name and a
    // path a width.
    const QList<QByteArray> values = {
        "0",      "-1",        "1e308", "-1e308",         "nan", "inf",       "1e-320", "99999999999", "../x",
        "/etc/x", "a.svg/../", "",      "clipart,fading", "..",  "sub/g.svg", "m.SVG"};
    QRandomGenerator random(4282);
    RVMessageCapture capture;
    // Read once and kept for all rounds, so what earlier rounds registered stays in it and takes
    // part in the search for duplicates.
    const auto registry = readRegistry();
    const QString target = decorationsPath(QStringLiteral("fuzz.xml"));
    RVCpuTimer timer;
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = seed;
        // The limit is drawn anew before each change, which gives between one and four of them. An
        // empty text ends the loop early, because it has no position left to pick.
        for (int change = 0; change < 1 + int(random.bounded(4)) && !bytes.isEmpty(); ++change) {
            const int at = int(random.bounded(bytes.size()));
            switch (random.bounded(4)) {
            case 0:
                bytes[at] = char(random.bounded(256));
                break;
            case 1:
                bytes.remove(at, int(random.bounded(8)));
                break;
            case 2: { // another value in place of an attribute's
                // The search starts in the middle of the text, so the first quote may close a
                // value. Then the part between two attributes is replaced, which gives broken XML,
                // another case worth reading. If one of the quotes is missing, end is -1 and
                // nothing changes.
                const int quote = bytes.indexOf('"', at);
                const int end = quote < 0 ? -1 : bytes.indexOf('"', quote + 1);
                if (end > quote)
                    bytes.replace(quote + 1, end - quote - 1, values.at(int(random.bounded(values.size()))));
                break;
            }
            default:
                // A cut at position 0 leaves an empty text, which ends the changes and is loaded
                // as an empty file.
                bytes.truncate(at);
                break;
            }
        }
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closed before loading, so that the registry reads the complete bytes from disk.
        file.close();
        // New decorations are added at the end of the list, so the check can start at this index.
        // In the first round that is 7, after the standard files.
        const int before = registry->decorations().size();
        timer.start();
        // The result is not checked, as a changed file may rightly give something or nothing.
        registry->loadFile(QFileInfo(target), true);
        EXPECT_LT(timer.elapsed(), 1000) << round;
        const RVAbstractDecorationList all = registry->decorations();
        for (int index = before; index < all.size(); ++index) {
            RVAbstractDecoration *decoration = all.at(index);
            for (const QFileInfo &associated : decoration->associatedFiles())
                EXPECT_TRUE(RVDirectoryConfig::instance()->isInTavelloDirs(associated.absoluteFilePath()))
                    << round << " " << associated.absoluteFilePath().toStdString();
            // The ratio may have become 0, negative or 1e308, and the width still has to stay
            // within the limit.
            EXPECT_LE(decoration->thumbnailSize(QSize(200, 200)).width(), 200);
            if (auto *frame = qobject_cast<RVDecorationPassepartoutFrame *>(decoration)) {
                // The pixels are left unset, since just the size of the image matters here.
                const QImage image(100, 50, QImage::Format_ARGB32);
                // A fraction clamped to 1 puts the corner at 100 or 50, one past the last pixel,
                // which contains() does not accept. These two cases are therefore allowed
                // separately.
                EXPECT_TRUE(image.rect().contains(frame->positionOfPassepartoutInImage(&image).topLeft()) ||
                            frame->positionOfPassepartoutInImage(&image).left() == 100 ||
                            frame->positionOfPassepartoutInImage(&image).top() == 50);
                const QSize whole = frame->wholeImageRect(QSize(50, 25));
                // The photo area is at most as large as the image, so the image cannot come out
                // smaller than 50 × 25. A size that overflowed to a negative number would fail
                // here.
                EXPECT_GE(whole.width(), 50);
                EXPECT_GE(whole.height(), 25);
            }
        }
    }
}

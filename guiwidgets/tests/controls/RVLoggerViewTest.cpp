/*
 * Tests a view that shows the application log, filtered by the categories selected in a list.
 * Lines reach the text area in two ways: updateContent() loads what the log already holds, and
 * later lines are appended as they are logged. Both ways must apply the same filter and the same
 * limit of a hundred lines. The log is a single shared instance, so the fixture empties it around
 * each test.
 */
#include "guiwidgets/controls/RVLoggerView.h"

#include "core/log/RVLogger.h"
#include "testsupport/RVStagedResources.h"

#include <QListWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// The view is a member, so it already exists when the constructor body empties the log and still
// exists when the destructor does so.
struct LoggerViewFixture
{
    LoggerViewFixture() { RVLogger::instance()->deleteLog(); }
    ~LoggerViewFixture() { RVLogger::instance()->deleteLog(); }

    void select(const QStringList &theEntries)
    {
        QListWidget *list = view.categoryList();
        // The list allows several selected entries, so those of the previous call have to be
        // cleared first.
        list->clearSelection();
        for (const QString &entry : theEntries) {
            const auto items = list->findItems(entry, Qt::MatchExactly);
            EXPECT_EQ(items.size(), 1) << entry.toStdString();
            for (QListWidgetItem *item : items)
                item->setSelected(true);
        }
    }

    /// The shown action lines, without blank lines and the log's start lines.
    QStringList shown() const
    {
        QStringList lines = view.textArea()->toPlainText().split('\n', Qt::SkipEmptyParts);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QString &theLine) { return theLine.contains(" start: "); }),
                    lines.end());
        return lines;
    }

    RVLoggerView view {nullptr};
};

} // namespace

TEST(RVLoggerViewTest, CategoryListAndCodes)
{
    LoggerViewFixture f;
    QListWidget *list = f.view.categoryList();
    ASSERT_EQ(list->count(), 35);
    EXPECT_EQ(list->item(0)->text(), "Alles");
    EXPECT_EQ(list->item(1)->text(), "A : Aktion");
    EXPECT_EQ(list->item(13)->text(), "MC-S : Start Macro");
    EXPECT_EQ(list->item(14)->text(), "MemoryFragmentation");
    EXPECT_EQ(list->item(34)->text(), "ZO : Zoom out");
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The leading line number is skipped and the text up to the next colon is the code: "12: VT:
    // VID=abc" gives "VT". A line without a colon comes back whole.
    EXPECT_EQ(RVLoggerView::categoryOfLine("12: VT: VID=abc"), "VT");
    EXPECT_EQ(RVLoggerView::categoryOfLine("ohne Doppelpunkt"), "ohne Doppelpunkt");
}

TEST(RVLoggerViewTest, PrefixFilters)
{
    LoggerViewFixture f;
    // The number is cut off before logging, as section(": ", 1) turns "1: A: eins" into "A: eins".
    const QStringList lines {"1: A: eins", "2: AB: zwei", "3: UC: undo", "4: PHDC: zu", "5: PHDO: auf", "6: ZI: rein"};
    for (const QString &line : lines)
        RVLogger::instance()->log(line.section(": ", 1));
    f.view.updateContent();
    EXPECT_EQ(f.shown().size(), 6);

    // An entry's code is matched as a prefix, so "A" also lets "AB" through. The result keeps the
    // order of the log, not that of the selection: "ZI" and "PHDO" give PHDO first. "Alles"
    // outweighs other entries, and an empty selection filters nothing.
    const struct
    {
        QStringList entries;
        QStringList codes;
    } rows[] = {
        {{"A : Aktion"}, {"A", "AB"}},
        {{"UC : UndoCommand"}, {"UC"}},
        {{"PHDC : Produkt Hilfe geschlossen"}, {"PHDC"}},
        {{"ZI : Zoom in", "PHDO : Produkt Hilfe geoeffnet"}, {"PHDO", "ZI"}},
        {{"Alles", "ZI : Zoom in"}, {"A", "AB", "UC", "PHDC", "PHDO", "ZI"}},
        {{}, {"A", "AB", "UC", "PHDC", "PHDO", "ZI"}},
    };
    for (const auto &row : rows) {
        f.select(row.entries);
        QStringList codes;
        for (const QString &line : f.shown())
            codes << RVLoggerView::categoryOfLine(line);
        EXPECT_EQ(codes, row.codes) << row.entries.join('|').toStdString();
    }
}

TEST(RVLoggerViewTest, FollowsTheLastHundredLines)
{
    LoggerViewFixture f;
    f.view.updateContent();
    f.select({"FS : Datei speichern"});
    // The limit counts lines that pass the filter. Of 150 "FS" lines the last 100 remain, datei50
    // to datei149; the "FL" lines between them take up no room.
    for (int i = 0; i < 150; ++i) {
        RVLogger::instance()->log(QStringLiteral("FS: datei%1").arg(i));
        RVLogger::instance()->log(QStringLiteral("FL: anders%1").arg(i));
    }
    QStringList live = f.shown();
    ASSERT_EQ(live.size(), 100);
    EXPECT_TRUE(live.first().endsWith("FS: datei50"));
    EXPECT_TRUE(live.last().endsWith("FS: datei149"));
    // Filtering again and reloading from the log must both give the lines that were collected
    // live.
    f.view.applyFilter();
    EXPECT_EQ(f.shown(), live);
    f.view.updateContent();
    EXPECT_EQ(f.shown(), live);
}

TEST(RVLoggerViewTest, DeleteThenNewLinesAndPlainText)
{
    LoggerViewFixture f;
    RVLogger::instance()->log("A: vorher");
    f.view.updateContent();
    EXPECT_TRUE(f.view.textArea()->toPlainText().contains("A: vorher"));
    f.view.deleteLog();
    EXPECT_FALSE(f.view.textArea()->toPlainText().contains("vorher"));
    // Logged without another updateContent(), so the line has to arrive live. Its tags must appear
    // as typed and not be read as rich text.
    RVLogger::instance()->log("FS: <b>x</b> & <img src=y>");
    EXPECT_TRUE(f.view.textArea()->toPlainText().contains("FS: <b>x</b> & <img src=y>"));
    f.view.resize(640, 360);
    f.view.show();
    f.view.grab().save(RVStagedResources::screenshotPath("RVLoggerView.png"));
}

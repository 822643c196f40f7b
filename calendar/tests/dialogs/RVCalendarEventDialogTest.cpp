/*
 * Tests the table model for calendar events and the dialog that edits it. Events go from the
 * registry into the model by load(), are edited there as rows followed by blank ones, and return
 * to the registry and its file when the dialog is accepted. The fixture empties the registry
 * before a test and restores it afterwards. A model tester watches the models for broken row
 * signals while the tests change them.
 */
#include "calendar/dialogs/RVCalendarEventDialog.h"

#include "calendar/dialogs/RVCalendarEventModel.h"
#include "calendar/events/RVCalendarEventRegistry.h"
#include "guiwidgets/views/RVTableView.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"

#include <QAbstractItemModelTester>
#include <QDialogButtonBox>
#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QDateTime midnight(int theYear, int theMonth, int theDay)
{
    return QDateTime(QDate(theYear, theMonth, theDay), QTime(0, 0));
}

RVCalendarEvent event(const QString &theName, const QDateTime &theDay, bool theRecurrent = true)
{
    return RVCalendarEvent(theName, theDay, theRecurrent, RVFoto());
}

// Each test starts from the registry's events it sets and gives the old ones back.
class RVCalendarEventDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(myRegistry->setEvents({})); }
    // Runs after a failed assertion too, so a broken test does not leave its events to the next
    // one.
    void TearDown() override { myRegistry->setEvents(mySaved); }

    static QStringList names(const QAbstractItemModel &theModel)
    {
        // Column 0 holds the name; a blank row gives an empty text, so the list has as many
        // entries as the model has rows.
        QStringList names;
        for (int row = 0; row < theModel.rowCount(); ++row)
            names << theModel.data(theModel.index(row, 0)).toString();
        return names;
    }

    RVCalendarEventRegistry *const myRegistry = RVCalendarEventRegistry::instance();
    // Read while the fixture is constructed, which comes before SetUp() empties the registry;
    // taken any later, the saved list would be empty.
    const RVCalendarEventList mySaved = RVCalendarEventRegistry::instance()->events();
};

TEST_F(RVCalendarEventDialogTest, BlankRowsComeInFives)
{
    RVCalendarEventModel model;
    // With Fatal the tester aborts at the first inconsistency, such as rows that change without
    // the matching begin and end calls.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.load();
    ASSERT_EQ(model.rowCount(), 15);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(14, Qt::Vertical).toString(), QStringLiteral("14"));
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("jährlich wiederkehrend"));
    EXPECT_FALSE(model.headerData(4, Qt::Horizontal).isValid());
    // 35 is selectable (1) plus editable (2) plus enabled (32).
    EXPECT_EQ(int(model.flags(model.index(0, 0))), 35);
    // Blank rows show nothing but the empty name.
    EXPECT_FALSE(model.data(model.index(0, 3)).isValid());
    EXPECT_FALSE(model.data(model.index(0, 2)).isValid());

    const QModelIndex last = model.index(14, 0);
    // A name alone leaves the last row incomplete and the count at 15. The date then completes row
    // 14, and five blank rows follow it, which makes 20.
    ASSERT_TRUE(model.setData(last, QStringLiteral("Neu")));
    EXPECT_EQ(model.rowCount(), 15);
    ASSERT_TRUE(model.setData(model.index(14, 1), QDate(2027, 3, 10)));
    EXPECT_EQ(model.rowCount(), 20);
    EXPECT_EQ(model.data(model.index(14, 1)).toDate(), QDate(2027, 3, 10));
    // The row became recurrent without anybody setting it: that is the start value of a newly
    // filled row.
    EXPECT_EQ(model.data(model.index(14, 3)).toBool(), true);
    ASSERT_TRUE(model.setData(model.index(14, 3), false));
    EXPECT_EQ(model.data(model.index(14, 3), Qt::EditRole).toBool(), false);
    EXPECT_EQ(model.rowCount(), 20);

    // From 12 events come 17 rows and from 20 come 25, while an empty registry gave 15 above: five
    // blank rows follow the events, but the table does not shrink below 15.
    for (const int registered : {12, 20}) {
        RVCalendarEventList events;
        for (int i = 0; i < registered; ++i)
            events << event(QStringLiteral("E%1").arg(i), midnight(2027, 1, 1).addDays(i));
        ASSERT_TRUE(myRegistry->setEvents(events));
        model.load();
        EXPECT_EQ(model.rowCount(), registered + 5);
    }
}

TEST_F(RVCalendarEventDialogTest, RowsOutsideTheListAreRefused)
{
    RVCalendarEventModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Taken without load(): a new model already has its blank rows.
    const int rows = model.rowCount();
    // Column 4 lies beyond the four columns, so index() gives an invalid index here.
    EXPECT_FALSE(model.setData(model.index(0, 4), QStringLiteral("x")));
    // An index of another model may name any row; a delegate may commit after a Delete.
    QStandardItemModel other(40, 4);
    // A valid index of the larger model whose row is the first one past the end of the tested
    // model; the next line goes far beyond it.
    EXPECT_FALSE(model.setData(other.index(rows, 0), QStringLiteral("x")));
    EXPECT_FALSE(model.setData(other.index(39, 1), QDate(2027, 1, 1)));
    EXPECT_FALSE(model.setData(QModelIndex(), QStringLiteral("x")));
    // The cell exists, only the role is wrong: writing needs the edit role.
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("x"), Qt::DisplayRole));
    // A refused write must not signal either, or views would repaint for nothing.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(model.data(other.index(39, 3)).isValid());

    // The first run starts inside the table but reaches past its end; it is refused as a whole
    // instead of removing the one row that exists. A count of 0 or -1 at a valid row is accepted
    // and removes nothing.
    const struct
    {
        int row, count;
        bool accepted;
        int rowsAfter;
    } runs[] = {{rows - 1, 5, false, rows}, {-1, 1, false, rows}, {rows, 1, false, rows},
                {0, -1, true, rows},        {0, 0, true, rows},   {2, 2, true, rows - 2}};
    for (const auto &run : runs) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(run.row).arg(run.count).toStdString());
        // Each run gets its own model, so the two rows removed by one run do not shift the numbers
        // of another.
        RVCalendarEventModel fresh;
        EXPECT_EQ(fresh.removeRows(run.row, run.count), run.accepted);
        EXPECT_EQ(fresh.rowCount(), run.rowsAfter);
    }
}

TEST_F(RVCalendarEventDialogTest, SortingKeepsBlankRowsLast)
{
    ASSERT_TRUE(myRegistry->setEvents({event(QStringLiteral("b"), midnight(2027, 5, 1), true),
                                       event(QStringLiteral("a"), midnight(2027, 9, 1), false),
                                       event(QStringLiteral("c"), midnight(2027, 1, 1), true)}));
    RVCalendarEventModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.load();
    // Here descending puts the smallest value first: "a" before "b", January before May. The runs
    // share one model without reloading, so the picture column is expected to show the order left
    // by the run before it. "first" names only the rows whose place is fixed; "b" and "c" both
    // recur, so their order in column 3 is left open.
    const struct
    {
        int column;
        Qt::SortOrder order;
        QStringList first;
    } rows[] = {
        {0, Qt::DescendingOrder, {"a", "b", "c"}},
        {0, Qt::AscendingOrder, {"c", "b", "a"}},
        {1, Qt::DescendingOrder, {"c", "b", "a"}},
        {1, Qt::AscendingOrder, {"a", "b", "c"}},
        {2, Qt::DescendingOrder, {"a", "b", "c"}}, // the picture column keeps the order
        {3, Qt::DescendingOrder, {"a"}},           // not recurrent first
        {3, Qt::AscendingOrder, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(row.column).arg(row.order).toStdString());
        model.sort(row.column, row.order);
        const QStringList shown = names(model);
        EXPECT_EQ(shown.mid(0, row.first.size()), row.first);
        // Three events fill rows 0 to 2; the names from row 3 on join to an empty text only if
        // each of them is blank.
        EXPECT_EQ(shown.mid(3).join(QString()), QString());
        EXPECT_EQ(shown.size(), 15);
    }
    EXPECT_EQ(names(model).at(2), QStringLiteral("a")); // ascending: recurrent first
}

TEST_F(RVCalendarEventDialogTest, DeleteRemovesTheSelectedRows)
{
    ASSERT_TRUE(myRegistry->setEvents({event(QStringLiteral("A"), midnight(2027, 1, 1)),
                                       event(QStringLiteral("B"), midnight(2027, 1, 2)),
                                       event(QStringLiteral("C"), midnight(2027, 1, 3))}));
    RVCalendarEventDialog dialog;
    auto *table = dialog.findChild<RVTableView *>(QStringLiteral("tableView"));
    ASSERT_TRUE(table);
    QAbstractItemModelTester tester(table->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(table->model()->rowCount(), 15);
    table->selectRow(0);
    table->selectRow(2);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Delete);
    // The selected rows are not adjacent: were row 0 removed first and row 2 taken by its old
    // number, "C" would have moved up to 1 and stayed. "B" followed by a blank name, in 13 of 15
    // rows, shows that both selected events went.
    EXPECT_EQ(names(*table->model()).mid(0, 2), (QStringList {QStringLiteral("B"), QString()}));
    EXPECT_EQ(table->model()->rowCount(), 13);
    // Neither Escape nor Return closes the dialog.
    QTest::keyClick(table, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tragen Sie Ihre Kalenderdaten ein"));
    const QImage shot = dialog.grab().toImage();
    // grab() returns device pixels, so the logical size is multiplied by the pixel ratio.
    EXPECT_EQ(shot.size(), dialog.size() * dialog.devicePixelRatioF());
    EXPECT_TRUE(shot.save(RVStagedResources::screenshotPath(QStringLiteral("calendar-event-dialog.png"))));
    // Nothing reached the registry.
    EXPECT_EQ(myRegistry->events().size(), 3);
}

TEST_F(RVCalendarEventDialogTest, OkStoresCompleteRowsAndCancelNothing)
{
    ASSERT_TRUE(myRegistry->setEvents({event(QStringLiteral("Alt"), midnight(2027, 2, 2))}));
    // Cancel comes first because it must change nothing: the OK run then starts from the same
    // single event without setting it again.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        RVCalendarEventDialog dialog;
        RVModalAnswer answer;
        // exec() blocks until the dialog closes, so the edits and the button press are handed over
        // before it is called.
        answer.then([ok](QWidget *theDialog) {
            QAbstractItemModel *model = theDialog->findChild<RVTableView *>(QStringLiteral("tableView"))->model();
            // Row 1 is the first blank row below "Alt" and becomes complete; row 2 gets a name but
            // no date, so OK must leave it out.
            model->setData(model->index(1, 0), QStringLiteral("Neu"));
            model->setData(model->index(1, 1), QDate(2027, 3, 10));
            model->setData(model->index(2, 0), QStringLiteral("Ohne Datum"));
            RVModalAnswer::pressButton(theDialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
        EXPECT_EQ(dialog.exec(), ok ? QDialog::Accepted : QDialog::Rejected);
        const RVCalendarEventList stored = myRegistry->events();
        QStringList storedNames;
        for (const RVCalendarEvent &each : stored)
            storedNames << each.description();
        EXPECT_EQ(storedNames, ok ? (QStringList {"Alt", "Neu"}) : QStringList {"Alt"});
        // The file exists in the Cancel run as well, written by setEvents() at the top of the
        // test.
        QFile file(RVCalendarEventRegistry::eventFile().absoluteFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_EQ(content.contains("Neu"), ok);
        EXPECT_FALSE(content.contains("Ohne Datum"));
    }
}

} // namespace

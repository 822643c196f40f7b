/*
 * Checks the list model behind the track dialog, and then the dialog itself with its editors,
 * colour choice and file choice. A selection goes in through setSelection() and is read back
 * through selection(), so the tests see what the dialog stored and not just what it shows. Modal
 * dialogs block the call that opens them, so their answers are queued in an RVModalAnswer before
 * the button's slot is called, and done() afterwards tells whether they were used up.
 */
#include "geolocation/gpx/RVGPXTrackSelectionDialog.h"

#include "geolocation/gpx/RVGPXTrackListModel.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestEnvironment.h"

#include <QColorDialog>
#include <QDomDocument>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

const QByteArray TWO_TRACKS = "<gpx><trk><name>Up</name><desc>the climb</desc><trkseg><trkpt lat=\"47\" lon=\"11\"/>"
                              "</trkseg></trk><trk><name>Down</name><trkseg><trkpt lat=\"46\" lon=\"10\"/></trkseg>"
                              "</trk></gpx>";

// Two tracks with the pen sizes of a project: 7.9 and 60.
RVGPXTrackSelection projectSelection()
{
    QDomDocument document;
    document.setContent(QStringLiteral(
        "<a><gpxtrack><configuredTrack><color>#ff0000</color><pensize>7.9</pensize><trk><name>Up</name><desc>the "
        "climb</desc><trkseg><trkpt lat=\"47\" lon=\"11\"/></trkseg></trk></configuredTrack><configuredTrack><color>"
        "#00ff00</color><pensize>60</pensize><trk><name>Down</name><trkseg><trkpt lat=\"46\" lon=\"10\"/></trkseg>"
        "</trk></configuredTrack></gpxtrack></a>"));
    return RVGPXTrackSelection(document.documentElement());
}

// Makes a step that enters thePath in an open file dialog and accepts it. The path is captured by
// value, because the step runs after this function has returned.
RVModalAnswer::Step chooseFile(const QString &thePath)
{
    return [thePath](QWidget *theWidget) {
        auto *dialog = qobject_cast<QFileDialog *>(theWidget);
        // A failed ASSERT leaves only this step, not the test that queued it.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("GPX Track öffnen"));
        // This is the object name of the input field in Qt's own file dialog; a native dialog has
        // no such child.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(thePath);
        // accept() is protected in QFileDialog, so it is called by name through the meta object.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

TEST(RVGPXTrackSelectionDialogTest, ModelRolesAndWidths)
{
    RVGPXTrackListModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setSelection(projectSelection());
    // One reset for the whole selection, not one for each track, so a view reads the rows anew
    // once.
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 1);
    const QModelIndex up = model.index(0, 0);
    EXPECT_FALSE(model.parent(up).isValid());
    EXPECT_EQ(model.data(up, Qt::DisplayRole).toString(), QStringLiteral("Up"));
    EXPECT_EQ(model.data(up, Qt::ToolTipRole).toString(), QStringLiteral("the climb"));
    EXPECT_FALSE(model.data(up, Qt::EditRole).isValid());
    // An invalid index gives an empty value for data() and, further down, a default width of 10
    // and an invalid colour.
    EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());

    // The swatch: a zigzag, half as wide as the pen.
    const QImage swatch = model.data(up, Qt::DecorationRole).value<QImage>();
    EXPECT_EQ(swatch.size(), QSize(40, 20));
    EXPECT_EQ(swatch.format(), QImage::Format_ARGB32);
    // qRgb() sets alpha to 255, so this asks for opaque red, with no blending at the edge.
    EXPECT_EQ(swatch.pixel(17, 10), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(swatch.pixel(35, 10)), 0);
    // A pen of 10 is drawn 5 wide. In column 19 the upper edge of the stroke must then fall
    // between rows 6 and 8.
    const QImage wide = model.createColorImage(Qt::black, 10.0);
    EXPECT_EQ(qAlpha(wide.pixel(19, 8)), 255);
    EXPECT_EQ(qAlpha(wide.pixel(19, 6)), 0);

    // Widths are whole numbers here and the fraction is cut: 7.9 gives 7, not 8.
    EXPECT_EQ(model.trackWidth(up), 7);
    EXPECT_EQ(model.trackWidth(QModelIndex()), 10);
    EXPECT_FALSE(model.color(QModelIndex()).isValid());
    // The spy starts after setSelection(). Of the four calls below, the two with an invalid index
    // must neither change a track nor send a signal, which leaves 2.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.setTrackWidth(up, 12);
    model.setColor(up, Qt::yellow);
    model.setTrackWidth(QModelIndex(), 12);
    model.setColor(QModelIndex(), Qt::yellow);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_DOUBLE_EQ(model.selection().penSize(0), 12.0);
    EXPECT_EQ(model.color(up), QColor(Qt::yellow));
    model.remove(QModelIndex());
    EXPECT_EQ(model.rowCount(), 2);
    // Down moves up to row 0, so the index up no longer stands for the track it was made for.
    model.remove(up);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.selection().at(0).name(), QStringLiteral("Down"));
}

// A current row enables the editors and moves the spin box, which writes its value back:
// widths outside 5 to 50 or with fractions come back as the box shows them.
TEST(RVGPXTrackSelectionDialogTest, TheCurrentRowDrivesTheEditors)
{
    // Declared before the dialog, so it is destroyed after it.
    const RVStagedResources resources;
    RVGPXTrackSelectionDialog dialog(nullptr);
    dialog.setSelection(projectSelection());
    // The widgets are looked up by class alone. A second list view or spin box in the dialog could
    // be found instead, and would need names to tell them apart.
    auto *list = dialog.findChild<QListView *>();
    auto *width = dialog.findChild<QSpinBox *>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->accessibleName(), QStringLiteral("GpxTrackWidthSpinBox"));
    EXPECT_FALSE(width->isEnabled());

    // Both signals write into one list, since two separate spies would not show which came first.
    QList<QString> order;
    QObject::connect(&dialog, &RVGPXTrackSelectionDialog::enableEditors,
                     [&order](bool theEnabled) { order << QStringLiteral("enable %1").arg(theEnabled); });
    QObject::connect(&dialog, &RVGPXTrackSelectionDialog::updateTrackWidth,
                     [&order](int theWidth) { order << QStringLiteral("width %1").arg(theWidth); });
    list->setCurrentIndex(list->model()->index(0, 0));
    // The editors are enabled before the width arrives. The true of the signal is written as 1.
    EXPECT_EQ(order, QStringList({"enable 1", "width 7"}));
    EXPECT_TRUE(width->isEnabled());
    EXPECT_EQ(width->value(), 7);
    // Selecting the row is enough to change the track: 7.9 reaches the box as 7, and the box
    // writes 7 back.
    EXPECT_DOUBLE_EQ(dialog.selection().penSize(0), 7.0);
    list->setCurrentIndex(list->model()->index(1, 0));
    // The box ends at 50, so the 60 of the second track is cut down on selection and stored as 50.
    EXPECT_EQ(width->value(), 50);
    EXPECT_DOUBLE_EQ(dialog.selection().penSize(1), 50.0);
    // A change in the box goes to the current row, which is row 1 here.
    width->setValue(20);
    EXPECT_DOUBLE_EQ(dialog.selection().penSize(1), 20.0);

    dialog.show();
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVGPXTrackSelectionDialog.png"))));
    dialog.removeTrackPressed();
    EXPECT_EQ(dialog.selection().count(), 1);
}

TEST(RVGPXTrackSelectionDialogTest, ColoursAreChosenInAColourDialog)
{
    RVGPXTrackSelectionDialog dialog(nullptr);
    dialog.setSelection(projectSelection());
    auto *list = dialog.findChild<QListView *>();
    // Row 1 is made current so that the two calls below differ: one names row 0, the other names
    // no row.
    list->setCurrentIndex(list->model()->index(1, 0));

    RVModalAnswer answer;
    answer
        .then([](QWidget *theWidget) {
            auto *colours = qobject_cast<QColorDialog *>(theWidget);
            ASSERT_NE(colours, nullptr);
            EXPECT_EQ(colours->windowTitle(), QStringLiteral("Bitte wählen Sie eine Farbe"));
            EXPECT_EQ(colours->currentColor(), QColor(Qt::red));
            // The first dialog is accepted, so magenta must be stored. The second is rejected, so
            // its black must be dropped and the track stays green.
            colours->setCurrentColor(Qt::magenta);
            colours->accept();
        })
        .then([](QWidget *theWidget) {
            auto *colours = qobject_cast<QColorDialog *>(theWidget);
            ASSERT_NE(colours, nullptr);
            EXPECT_EQ(colours->currentColor(), QColor(Qt::green));
            colours->setCurrentColor(Qt::black);
            colours->reject();
        });
    // The index passed wins over the current row; without one, the current row is edited. The
    // starting colours, red and then green, show which track was opened.
    dialog.editTrackPressed(list->model()->index(0, 0));
    dialog.editTrackPressed();
    // If a dialog had not opened, the checks inside its step would not have run and could not
    // fail.
    EXPECT_TRUE(answer.done());
    EXPECT_EQ(dialog.selection().color(0), QColor(Qt::magenta));
    EXPECT_EQ(dialog.selection().color(1), QColor(Qt::green));
}

TEST(RVGPXTrackSelectionDialogTest, FilesAddTheirTracksOrAWarning)
{
    RVTestTree tree;
    const QString tracks = tree.write(QStringLiteral("two.gpx"), TWO_TRACKS);
    const QString nothing = tree.write(QStringLiteral("none.gpx"), "<gpx><wpt lat=\"1\" lon=\"1\"/></gpx>");
    RVGPXTrackSelectionDialog dialog(nullptr);

    RVModalAnswer answer;
    QString warning;
    // Four presses use five answers: the same file twice, a cancelled dialog, and a file without
    // tracks, which is followed by a warning box.
    answer.then(chooseFile(tracks))
        .then(chooseFile(tracks))
        .reject()
        .then(chooseFile(nothing))
        .then([&warning](QWidget *theWidget) {
            auto *box = qobject_cast<QMessageBox *>(theWidget);
            ASSERT_NE(box, nullptr);
            warning = box->text();
            box->accept();
        });
    for (int i = 0; i < 4; ++i)
        dialog.addFilePressed();
    EXPECT_TRUE(answer.done());
    const RVGPXTrackSelection selection = dialog.selection();
    // 2 + 2 + 0 + 0: choosing a file again adds its tracks again, and cancelling adds nothing.
    ASSERT_EQ(selection.count(), 4);
    // New tracks go to the end, so index 2 is the first track of the second reading. A GPX file
    // brings no colour or pen, hence blue and 10.
    EXPECT_EQ(selection.at(2).name(), QStringLiteral("Up"));
    EXPECT_EQ(selection.color(3), QColor(Qt::blue));
    EXPECT_DOUBLE_EQ(selection.penSize(3), 10.0);
    EXPECT_TRUE(warning.contains(QStringLiteral("none.gpx"))) << warning.toStdString();
}

} // namespace

/*
 * Tests the table view together with its image and check box delegates on a shown window with a
 * small event model. Clicks go to the viewport as real mouse events, while painting and editor
 * calls are also made directly on the delegates. The cell value steers much of it: an image cell
 * without a value has no editor, whereas an empty string counts as a value and brings up two
 * buttons. Those buttons run a modal file dialog, whose answers must be queued before the click.
 */
#include "guiwidgets/views/RVTableView.h"

#include "guiwidgets/views/RVCheckBoxDelegate.h"
#include "guiwidgets/views/RVImageDelegate.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVModalAnswer.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// A calendar-event table: a name, a date, an image (shown as a picture, edited as a
/// path) and a yes/no column.
class RVEventModel : public QStandardItemModel
{
public:
    // Only column 0 is filled; the other cells start with an invalid QVariant, which the tests
    // tell apart from an empty string.
    RVEventModel()
        : QStandardItemModel(3, 4)
    {
        for (int row = 0; row < 3; ++row)
            setData(index(row, 0), QStringLiteral("Termin %1").arg(row));
    }

    QVariant data(const QModelIndex &theIndex, int theRole) const override
    {
        // Display reads the edit value, so the path is at hand before it is turned into a picture.
        // An empty path gives a valid variant with a null image, while a cell without value stays
        // invalid.
        const QVariant value = QStandardItemModel::data(theIndex, theRole == Qt::DisplayRole ? Qt::EditRole : theRole);
        if (theIndex.column() == 2 && theRole == Qt::DisplayRole && value.isValid())
            return QImage(value.toString());
        return value;
    }
};

class RVTableViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view.setModel(&model);
        // The view does not take ownership of column delegates; they live as long as the view
        // because it is their parent.
        view.setItemDelegateForColumn(2, image);
        view.setItemDelegateForColumn(3, check);
        view.resize(600, 400);
        view.show();
        // The clicks need a window on screen, with its cells laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    void click(const QModelIndex &theIndex, Qt::KeyboardModifiers theModifiers = Qt::NoModifier)
    {
        // visualRect() is given in viewport coordinates, hence the viewport as target.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, theModifiers, view.visualRect(theIndex).center());
    }

    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex &index : view.selectionModel()->selectedRows())
            rows << index.row();
        // The selection model promises no order, so the rows are sorted for comparison.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    RVTestTree tree;
    RVEventModel model;
    // Declared after the model and before the delegates: it is destroyed before the model, and it
    // exists when they take it as parent.
    RVTableView view;
    RVImageDelegate *image = new RVImageDelegate(&view, tree.path());
    RVCheckBoxDelegate *check = new RVCheckBoxDelegate(&view);
};

/// A picture of theOption's rectangle painted by theDelegate, on a grey ground.
QImage painted(const QStyledItemDelegate &theDelegate, const QStyleOptionViewItem &theOption,
               const QModelIndex &theIndex)
{
    // The picture has only the rectangle's size and the painter is not moved, so the rectangle has
    // to start at (0, 0).
    QImage picture(theOption.rect.size(), QImage::Format_ARGB32);
    picture.fill(Qt::gray);
    QPainter painter(&picture);
    theDelegate.paint(&painter, theOption, theIndex);
    return picture;
}

} // namespace

TEST_F(RVTableViewTest, APlainClickEditsAndAControlClickSelects)
{
    view.setEditTriggers(QAbstractItemView::AllEditTriggers);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    // A selected row other than the clicked ones shows whether a click changes the selection.
    view.selectRow(1);
    click(model.index(0, 0));
    EXPECT_TRUE(view.isEditing());
    // The click opens an editor in row 0, and row 1 stays selected.
    EXPECT_EQ(selectedRows(), QList<int> {1});
    // The open editor has the focus; Escape closes it without writing, so the next click starts
    // from a view that is not editing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_FALSE(view.isEditing());

    click(model.index(2, 0), Qt::ControlModifier);
    EXPECT_FALSE(view.isEditing());
    // The control click adds row 2 to row 1 instead of replacing it.
    EXPECT_EQ(selectedRows(), (QList<int> {1, 2}));

    // A plain click after it edits again.
    click(model.index(2, 1));
    EXPECT_TRUE(view.isEditing());
    EXPECT_EQ(selectedRows(), (QList<int> {1, 2}));
}

TEST_F(RVTableViewTest, AnImageCellWithoutValueIsNeverEdited)
{
    view.edit(model.index(0, 2));
    EXPECT_FALSE(view.isEditing());
    // This cell has no value either but opens an editor, so the refusal belongs to the image
    // column and not to empty cells in general.
    view.edit(model.index(0, 1));
    EXPECT_TRUE(view.isEditing());
}

TEST_F(RVTableViewTest, DelegatesPaintTheRowSelectionOfTheView)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 80, 24);
    option.palette.setColor(QPalette::Base, Qt::white);
    option.palette.setColor(QPalette::Highlight, Qt::blue);
    option.palette.setColor(QPalette::AlternateBase, Qt::yellow);
    // The option's own state plays no part.
    option.state |= QStyle::State_Selected;
    // The Rows flag extends the selection from one cell to all of row 1.
    view.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the current cell without touching the selection.
    view.selectionModel()->setCurrentIndex(model.index(1, 3), QItemSelectionModel::NoUpdate);

    const struct
    {
        QModelIndex index;
        QColor ground;
    } cells[] = {
        {model.index(0, 3), Qt::white}, // a row that is not selected
        {model.index(1, 3), Qt::white}, // the current cell
        {model.index(1, 2), Qt::blue},  // a selected row
    };
    for (const auto &cell : cells) {
        // Both delegates paint every cell, whatever its column, since the ground depends on the
        // view's state. Pixel (3, 3) lies in the corner, clear of the check box.
        EXPECT_EQ(painted(*check, option, cell.index).pixelColor(3, 3), cell.ground) << cell.index.column();
        EXPECT_EQ(painted(*image, option, cell.index).pixelColor(3, 3), cell.ground) << cell.index.column();
    }
    view.edit(model.index(0, 0));
    ASSERT_TRUE(view.isEditing());
    // While the view is editing, a selected row takes the alternate base colour instead of the
    // highlight.
    EXPECT_EQ(painted(*check, option, model.index(1, 2)).pixelColor(3, 3), QColor(Qt::yellow));
}

TEST_F(RVTableViewTest, TheCheckBoxShowsAndEditsYesOrNo)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 80, 24);
    option.palette.setColor(QPalette::Base, Qt::white);
    const QModelIndex cell = model.index(0, 3);
    // A cell without value shows only the ground, so there are three looks: no value, no and yes.
    const QImage empty = painted(*check, option, cell);
    EXPECT_EQ(empty.pixelColor(40, 12), QColor(Qt::white));
    model.setData(cell, false);
    const QImage off = painted(*check, option, cell);
    model.setData(cell, true);
    const QImage on = painted(*check, option, cell);
    EXPECT_NE(off, empty);
    EXPECT_NE(on, off);
    // Nothing is drawn left of the box.
    for (const QImage &picture : {off, on})
        EXPECT_EQ(picture.copy(0, 0, 10, 24), empty.copy(0, 0, 10, 24));

    QWidget parent;
    auto *box = qobject_cast<QCheckBox *>(check->createEditor(&parent, option, cell));
    ASSERT_NE(box, nullptr);
    check->setEditorData(box, cell);
    // The editor takes its state from the model, which last held true.
    EXPECT_TRUE(box->isChecked());
    box->setChecked(false);
    check->setModelData(box, &model, cell);
    EXPECT_EQ(model.data(cell, Qt::EditRole), QVariant(false));
    option.rect = QRect(20, 30, 80, 24);
    check->updateEditorGeometry(box, option, cell);
    // The editor keeps 10 pixels free on the left: x is 20 + 10 = 30 and the width 80 - 10 = 70.
    EXPECT_EQ(box->geometry(), QRect(30, 30, 70, 24));
}

TEST_F(RVTableViewTest, TheImageButtonShowsAPreviewOrAskForAFile)
{
    const QString photo = tree.write(QStringLiteral("fotos/gross.png"), rvPng(QSize(400, 200), Qt::red));
    const QModelIndex cell = model.index(1, 2);
    // An empty path is a value without a picture, so the button asks for a file.
    model.setData(cell, QString());
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 130, 140);
    QWidget parent;
    QWidget *editor = image->createEditor(&parent, option, cell);
    const QList<QPushButton *> buttons = editor->findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 2);
    // The order in the layout is fixed: opening comes first, removing second.
    QPushButton *open = qobject_cast<QPushButton *>(editor->layout()->itemAt(0)->widget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QStringLiteral("Datei öffnen"));
    EXPECT_TRUE(open->icon().isNull());
    EXPECT_EQ(qobject_cast<QPushButton *>(editor->layout()->itemAt(1)->widget())->text(), QStringLiteral("Entfernen"));
    // Each button carries the index of its cell.
    for (QPushButton *button : buttons)
        EXPECT_EQ(button->property("ModelIndex").toModelIndex(), cell);

    model.setData(cell, photo);
    // The same editor is refreshed: the preview replaces the text.
    image->setEditorData(editor, cell);
    EXPECT_EQ(open->text(), QString());
    ASSERT_FALSE(open->icon().isNull());
    // 400 x 200 shrinks to 128 wide, and 200 x 128 / 400 = 64 keeps the proportions.
    EXPECT_EQ(open->icon().availableSizes(), QList<QSize> {QSize(128, 64)});
}

TEST_F(RVTableViewTest, ImageCellsWithAValueKeepTheirButtonsOpen)
{
    model.setData(model.index(0, 2), QString());
    // repaint() paints before it returns, so the next lines need no event loop.
    view.viewport()->repaint();
    EXPECT_TRUE(view.isPersistentEditorOpen(model.index(0, 2)));
    EXPECT_FALSE(view.isPersistentEditorOpen(model.index(1, 2)));
}

TEST_F(RVTableViewTest, TheButtonsChooseOrRemoveThePhoto)
{
    const QString first = tree.write(QStringLiteral("urlaub/strand.png"), rvPng(QSize(40, 30), Qt::blue));
    const QString second = tree.write(QStringLiteral("feier/torte.png"), rvPng(QSize(40, 30), Qt::green));
    const QModelIndex cell = model.index(2, 2);
    model.setData(cell, QString());
    view.viewport()->repaint();
    // indexWidget() also returns an open persistent editor, and null if the cell has none.
    QWidget *editor = view.indexWidget(cell);
    ASSERT_NE(editor, nullptr);
    auto *open = qobject_cast<QPushButton *>(editor->layout()->itemAt(0)->widget());
    auto *remove = qobject_cast<QPushButton *>(editor->layout()->itemAt(1)->widget());

    QStringList folders;
    QString caption;
    QWidget *parent = nullptr;
    // The file name is captured by value because the handler runs after choose() has returned; the
    // results are captured by reference and must outlive the handlers.
    const auto choose = [&](const QString &theFile) {
        return [&, theFile](QWidget *theWidget) {
            auto *dialog = qobject_cast<QFileDialog *>(theWidget);
            ASSERT_NE(dialog, nullptr);
            folders << dialog->directory().absolutePath();
            caption = dialog->windowTitle();
            parent = dialog->parentWidget();
            // This line edit is part of Qt's own file dialog; a native one would not have it.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(theFile);
            // accept() is protected in QFileDialog, so it is called through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        };
    };
    RVModalAnswer answer;
    // Queued before the clicks, as each click returns only when its dialog is closed. The answers
    // are used in order: first file, cancel, second file.
    answer.then(choose(first)).reject().then(choose(second));
    open->click();
    EXPECT_EQ(model.data(cell, Qt::EditRole).toString(), first);
    open->click();
    // Cancelling keeps the path.
    EXPECT_EQ(model.data(cell, Qt::EditRole).toString(), first);
    open->click();
    EXPECT_EQ(model.data(cell, Qt::EditRole).toString(), second);
    // The cancelled dialog records nothing, so there are two entries: the delegate's own folder
    // for the empty cell, then the folder of the photo already chosen.
    EXPECT_EQ(folders, (QStringList {tree.path(), tree.path(QStringLiteral("urlaub"))}));
    EXPECT_EQ(caption, QStringLiteral("Foto öffnen"));
    EXPECT_EQ(parent, &view);

    remove->click();
    // Removing writes an empty string and not an invalid value, so the cell still counts as having
    // one.
    EXPECT_EQ(model.data(cell, Qt::EditRole), QVariant(QString()));
}

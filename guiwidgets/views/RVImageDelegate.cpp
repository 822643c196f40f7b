#include "guiwidgets/views/RVImageDelegate.h"

#include "guiwidgets/views/RVTableView.h"

#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each editor button knows its cell.
const char *const MODEL_INDEX_PROPERTY = "ModelIndex";

} // namespace

RVImageDelegate::RVImageDelegate(RVTableView *theView, const QString &theStartDirectory)
    : QStyledItemDelegate(theView)
    , myView(theView)
    , myStartDirectory(theStartDirectory)
{
}

void RVImageDelegate::paint(QPainter *thePainter, const QStyleOptionViewItem &theOption,
                            const QModelIndex &theIndex) const
{
    if (!theIndex.data(Qt::EditRole).isValid()) {
        thePainter->fillRect(theOption.rect, myView->cellBackground(theOption, theIndex));
        return;
    }
    // The buttons stay open in every cell that has a value.
    myView->openPersistentEditor(theIndex);
    QStyledItemDelegate::paint(thePainter, theOption, theIndex);
}

QWidget *RVImageDelegate::createEditor(QWidget *theParent, const QStyleOptionViewItem &,
                                       const QModelIndex &theIndex) const
{
    auto *editor = new QWidget(theParent);
    auto *layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createEditButton(theIndex));
    layout->addWidget(createRemoveButton(theIndex));
    return editor;
}

QPushButton *RVImageDelegate::createEditButton(const QModelIndex &theIndex) const
{
    auto *button = new QPushButton;
    button->setIconSize(QSize(120, 96));
    button->setMinimumHeight(100);
    button->setContentsMargins(0, 0, 0, 0);
    initEditorData(theIndex, button);
    connect(button, &QPushButton::clicked, this, &RVImageDelegate::handleEditorClicked);
    button->setProperty(MODEL_INDEX_PROPERTY, theIndex);
    return button;
}

QPushButton *RVImageDelegate::createRemoveButton(const QModelIndex &theIndex) const
{
    auto *button = new QPushButton(tr("Entfernen"));
    button->setProperty(MODEL_INDEX_PROPERTY, theIndex);
    connect(button, &QPushButton::clicked, this, &RVImageDelegate::handleRemoveClicked);
    return button;
}

void RVImageDelegate::initEditorData(const QModelIndex &theIndex, QPushButton *theButton) const
{
    const QImage image = qvariant_cast<QImage>(theIndex.data(Qt::DisplayRole));
    if (image.isNull()) {
        theButton->setIcon(QIcon());
        theButton->setText(tr("Datei öffnen"));
        return;
    }
    theButton->setIcon(QPixmap::fromImage(image.scaled(128, 128, Qt::KeepAspectRatio, Qt::FastTransformation)));
    theButton->setText(QString());
}

void RVImageDelegate::setEditorData(QWidget *theEditor, const QModelIndex &theIndex) const
{
    QLayoutItem *first = theEditor->layout() ? theEditor->layout()->itemAt(0) : nullptr;
    if (auto *button = first ? qobject_cast<QPushButton *>(first->widget()) : nullptr)
        initEditorData(theIndex, button);
}

bool RVImageDelegate::editorEvent(QEvent *theEvent, QAbstractItemModel *theModel, const QStyleOptionViewItem &theOption,
                                  const QModelIndex &theIndex)
{
    if (RVTableView::isSelectingClick(theEvent))
        return false;
    return QStyledItemDelegate::editorEvent(theEvent, theModel, theOption, theIndex);
}

void RVImageDelegate::handleEditorClicked()
{
    if (!sender())
        return;
    const QModelIndex index = sender()->property(MODEL_INDEX_PROPERTY).toModelIndex();
    QFileDialog dialog(myView, tr("Foto öffnen"), myStartDirectory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().first();
    myStartDirectory = QFileInfo(file).absolutePath();
    myView->model()->setData(index, file, Qt::EditRole);
}

void RVImageDelegate::handleRemoveClicked()
{
    if (!sender())
        return;
    myView->model()->setData(sender()->property(MODEL_INDEX_PROPERTY).toModelIndex(), QString(), Qt::EditRole);
}

/*
 * Fills the dock's two lists from two string list models and carries user changes on from there.
 * Catalogue changes go to RVKeywordsRegistry at once; photo changes only raise
 * photoKeywordsChanged, after which the receiver reads photoKeywords(). VDKeywordListRows sorts
 * the rows and keeps the placeholder last. Code here replaces rows with setStringList, which
 * resets a model without emitting dataChanged, so the two dataChanged slots run for edits in place
 * and do not trigger themselves again.
 */
#include "viewer/panels/VDDefaultKeywordsWidget.h"

#include "ui_VDDefaultKeywordsDockWidget.h"
#include "viewer/panels/RVKeywordsRegistry.h"
#include "viewer/panels/VDKeywordListRows.h"

#include <QAbstractButton>

namespace {
const QString CATALOGUE = QStringLiteral("defaultKeywords");
}

VDDefaultKeywordsWidget::VDDefaultKeywordsWidget(QWidget *theParent, Qt::WindowFlags theFlags)
    : QDockWidget(theParent, theFlags)
    , myForm(std::make_unique<Ui_VDDefaultKeywordsDockWidget>())
    , myNewKeywordText(tr("<Neues Schlagwort eingeben>"))
{
    // Set before setupUi, whose generated code names the dock only while its name is still empty,
    // so this name survives.
    setObjectName(QStringLiteral("RVDefaultKeywordsDockWidget"));
    myForm->setupUi(this);
    myForm->listView->setObjectName(QStringLiteral("VDDefaultKeywordsListView"));
    myForm->listView_2->setObjectName(QStringLiteral("VDPhotoKeywordsListView"));

    // addKeyword is both a signal with a QString and a slot without arguments; qOverload<>() picks
    // the slot.
    connect(myForm->pushButtonAddKeyword, &QPushButton::clicked, this,
            qOverload<>(&VDDefaultKeywordsWidget::addKeyword));
    connect(myForm->pushButtonRemoveKeyword, &QPushButton::clicked, this, &VDDefaultKeywordsWidget::removeKeyword);
    connect(myForm->pushButtonAddToAll, &QPushButton::clicked, this, &VDDefaultKeywordsWidget::handleAddToAll);
    connect(myForm->pushButtonRemoveFromAll, &QPushButton::clicked, this,
            &VDDefaultKeywordsWidget::handleRemoveFromAll);

    initKeywords();
    myForm->listView->setModel(&myDefaultKeywordsModel);
    myForm->listView_2->setModel(&myPhotoKeywordsModel);

    connect(myForm->listView, &QListView::clicked, this, &VDDefaultKeywordsWidget::handleDefaultKeywordActivated);
    connect(&myPhotoKeywordsModel, &QStringListModel::dataChanged, this,
            &VDDefaultKeywordsWidget::handlePhotoKeywordsChanged);
    connect(&myDefaultKeywordsModel, &QStringListModel::dataChanged, this,
            &VDDefaultKeywordsWidget::handleDefaultKeywordsChanged);

    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFloating(false);

    if (auto *closeButton = findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton")))
        closeButton->setToolTip(tr("Schlagworte schließen"));
}

// Defined here because unique_ptr needs the complete form class to delete it, and the header only
// declares that class.
VDDefaultKeywordsWidget::~VDDefaultKeywordsWidget() = default;

void VDDefaultKeywordsWidget::initKeywords()
{
    RVKeywordsRegistry *catalogue = RVKeywordsRegistry::instance();
    catalogue->initStringList(CATALOGUE, true);
    myDefaultKeywordsModel.setStringList(VDKeywordListRows::sortedWithPlaceholder(
        VDKeywordListRows::withoutPlaceholder(catalogue->stringList(CATALOGUE), myNewKeywordText), myNewKeywordText));
}

void VDDefaultKeywordsWidget::setPhotoKeywords(const QStringList &theKeywords)
{
    // A keyword equal to the placeholder would show as a second placeholder row.
    const QStringList rows = VDKeywordListRows::sortedWithPlaceholder(
        VDKeywordListRows::withoutPlaceholder(theKeywords, myNewKeywordText), myNewKeywordText);
    // A reset drops the selection and the current row, so equal rows leave the model alone. For b,
    // A the rows are A, b, placeholder; an empty list still gives the placeholder row.
    if (rows != myPhotoKeywordsModel.stringList())
        myPhotoKeywordsModel.setStringList(rows);
}

QStringList VDDefaultKeywordsWidget::photoKeywords() const
{
    return VDKeywordListRows::withoutPlaceholder(myPhotoKeywordsModel.stringList(), myNewKeywordText);
}

bool VDDefaultKeywordsWidget::handleDel()
{
    if (myForm->listView_2->hasFocus()) {
        // True means the view had a current row. The removal resets the model, so
        // handlePhotoKeywordsChanged does not run and the signal has to come from here.
        if (removeSelected(myPhotoKeywordsModel, *myForm->listView_2))
            emit photoKeywordsChanged();
        return true;
    }
    if (myForm->listView->hasFocus()) {
        if (removeSelected(myDefaultKeywordsModel, *myForm->listView)) {
            RVKeywordsRegistry *catalogue = RVKeywordsRegistry::instance();
            // The registry gets the new list first, because writeListToDisk takes only the list's
            // name.
            catalogue->setList(
                CATALOGUE,
                VDKeywordListRows::withoutPlaceholder(myDefaultKeywordsModel.stringList(), myNewKeywordText));
            catalogue->writeListToDisk(CATALOGUE);
        }
        return true;
    }
    return false;
}

void VDDefaultKeywordsWidget::handleDefaultKeywordActivated(const QModelIndex &theIndex)
{
    const QVariant value = theIndex.data(Qt::DisplayRole);
    if (!value.isValid())
        return;
    const QString text = value.toString();
    if (text.compare(myNewKeywordText, Qt::CaseInsensitive) == 0)
        return;
    // The argument selects the signal, not the slot of the same name.
    emit addKeyword(text);
}

void VDDefaultKeywordsWidget::handleAddToAll()
{
    // Takes the current row alone, while handleRemoveFromAll takes the whole selection. Without a
    // current row the index is invalid and so is its data.
    const QVariant value = myForm->listView->currentIndex().data(Qt::DisplayRole);
    if (!value.isValid())
        return;
    const QString text = value.toString();
    if (text.compare(myNewKeywordText, Qt::CaseInsensitive) == 0)
        return;
    emit addKeywordToAllPhotos(text);
}

void VDDefaultKeywordsWidget::handleRemoveFromAll()
{
    QStringList keywords;
    const QModelIndexList selected = myForm->listView->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        if (index.column() == 0)
            keywords.append(index.data(Qt::DisplayRole).toString());
    if (!keywords.isEmpty())
        emit removeKeywordsFromAllPhotos(keywords);
}

void VDDefaultKeywordsWidget::addKeyword()
{
    const QString text = myForm->lineEdit->text();
    if (text.isEmpty())
        return;
    const QStringList rows = myDefaultKeywordsModel.stringList();
    // The rows include the placeholder, so typing its text is refused like a duplicate. With Meer
    // in the list, meer is refused too.
    if (rows.contains(text, Qt::CaseInsensitive))
        return;
    myDefaultKeywordsModel.setStringList(VDKeywordListRows::sortedWithPlaceholder(
        VDKeywordListRows::withoutPlaceholder(rows, myNewKeywordText) << text, myNewKeywordText));
    RVKeywordsRegistry::instance()->add(CATALOGUE, text);
}

void VDDefaultKeywordsWidget::removeKeyword()
{
    const QString text = myForm->lineEdit->text();
    // The rows copied below include the placeholder, which has to stay in the list, so its text is
    // turned away first.
    if (text.compare(myNewKeywordText, Qt::CaseInsensitive) == 0)
        return;
    QStringList kept;
    for (const QString &row : myDefaultKeywordsModel.stringList())
        if (row.compare(text, Qt::CaseInsensitive) != 0)
            kept.append(row);
    myDefaultKeywordsModel.setStringList(kept);
    RVKeywordsRegistry::instance()->setList(CATALOGUE, VDKeywordListRows::withoutPlaceholder(kept, myNewKeywordText));
}

bool VDDefaultKeywordsWidget::removeSelected(QStringListModel &theModel, QListView &theView)
{
    return VDKeywordListRows::removeSelected(theModel, theView, myNewKeywordText);
}

void VDDefaultKeywordsWidget::handlePhotoKeywordsChanged()
{
    // Sorted before the signal, so that the receiver reads the final rows. If the user types Meer
    // over the placeholder below Zoo, the rows Zoo, Meer become Meer, Zoo, placeholder, ready for
    // the next entry.
    VDKeywordListRows::resort(myPhotoKeywordsModel, *myForm->listView_2, myNewKeywordText);
    emit photoKeywordsChanged();
}

void VDDefaultKeywordsWidget::handleDefaultKeywordsChanged()
{
    const QStringList entries =
        VDKeywordListRows::withoutPlaceholder(myDefaultKeywordsModel.stringList(), myNewKeywordText);
    // The registry takes the entries in the order the edit left them, before the sort;
    // initKeywords sorts again when it loads them.
    RVKeywordsRegistry::instance()->setList(CATALOGUE, entries);
    VDKeywordListRows::resort(myDefaultKeywordsModel, *myForm->listView, myNewKeywordText);
}

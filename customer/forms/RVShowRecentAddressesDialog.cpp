/*
 * Shows saved addresses in a table and returns the row the user picks. runMe first builds the two
 * column maps, then the columns, cells and headers, and only then blocks in exec(). The button
 * slots leave their answer in myResult and close the dialog, after which runMe returns it. The
 * maps are inverses of each other: one gives the field of a column for the headers, the other the
 * column of a field for the cells.
 */
#include "customer/forms/RVShowRecentAddressesDialog.h"

#include "customer/config/RVCountryList.h"
#include "customer/record/RVAddressManager.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

namespace {

// The position in the array is the column number, so reordering the entries reorders the table.
const RVCustomerFieldTypeEnum COLUMNS_WITH_CITY_PART[] = {
    CUSTOMER_FIELD_SALUTATION,     CUSTOMER_FIELD_FIRSTNAME, CUSTOMER_FIELD_LASTNAME,     CUSTOMER_FIELD_COMPANY,
    CUSTOMER_FIELD_STREET,         CUSTOMER_FIELD_CITY_PART, CUSTOMER_FIELD_CITY,         CUSTOMER_FIELD_ZIP,
    CUSTOMER_FIELD_STATE_PROVINCE, CUSTOMER_FIELD_COUNTRY,   CUSTOMER_FIELD_MOBILE_PHONE, CUSTOMER_FIELD_PHONE,
    CUSTOMER_FIELD_LOGIN};
// More than the city part differs: here the postal code comes before the city and the country
// before the province. The postal code is column 5 here and column 7 above.
const RVCustomerFieldTypeEnum COLUMNS_WITHOUT_CITY_PART[] = {
    CUSTOMER_FIELD_SALUTATION,     CUSTOMER_FIELD_FIRSTNAME,    CUSTOMER_FIELD_LASTNAME, CUSTOMER_FIELD_COMPANY,
    CUSTOMER_FIELD_STREET,         CUSTOMER_FIELD_ZIP,          CUSTOMER_FIELD_CITY,     CUSTOMER_FIELD_COUNTRY,
    CUSTOMER_FIELD_STATE_PROVINCE, CUSTOMER_FIELD_MOBILE_PHONE, CUSTOMER_FIELD_PHONE,    CUSTOMER_FIELD_LOGIN};

QPushButton *button(const QString &theText, QWidget *theParent)
{
    auto *button = new QPushButton(theText, theParent);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Push buttons in a dialog are auto-default in Qt, so Enter would otherwise press one of them.
    // Without focus they also leave the keyboard to the table.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

RVShowRecentAddressesDialog::RVShowRecentAddressesDialog(QWidget *theParent)
    : QDialog(theParent, Qt::Sheet)
    , myAddressTable(new QTableWidget(this))
{
    setWindowTitle(tr("zuletzt gespeicherte Adressen"));
    setModal(true);
    auto *layout = new QGridLayout(this);
    // Across all three button columns, or the first column alone is as wide as the sentence.
    layout->addWidget(new QLabel(tr("Wählen Sie bitte eine Adresse, die geladen werden soll."), this), 0, 0, 1, 3,
                      Qt::AlignLeft);
    layout->addWidget(myAddressTable, 1, 0, 1, 3);
    QPushButton *load = button(tr("Adresse laden"), this);
    QPushButton *deleteAll = button(tr("Alle gespeicherten Adressen löschen"), this);
    QPushButton *cancel = button(tr("Abbrechen"), this);
    layout->addWidget(load, 2, 0, Qt::AlignLeft);
    layout->addWidget(deleteAll, 2, 1, Qt::AlignLeft);
    layout->addWidget(cancel, 2, 2, Qt::AlignRight);
    connect(load, &QPushButton::clicked, this, &RVShowRecentAddressesDialog::selectAddressButtonClicked);
    connect(deleteAll, &QPushButton::clicked, this, &RVShowRecentAddressesDialog::deleteAllAddresses);
    connect(cancel, &QPushButton::clicked, this, &RVShowRecentAddressesDialog::cancelDialogButtonClicked);

    // The dialog opens as large as its rows and columns, within the screen.
    myAddressTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    myAddressTable->verticalHeader()->hide();
    myAddressTable->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    // Row numbers must stay equal to the indexes of the address list, so the headers offer no
    // clicking that could suggest sorting.
    myAddressTable->horizontalHeader()->setSectionsClickable(false);
    myAddressTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    myAddressTable->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(myAddressTable, &QTableWidget::cellDoubleClicked, this, &RVShowRecentAddressesDialog::addressDoubleClicked);
}

void RVShowRecentAddressesDialog::loadOrderByAndColumnIndexMaps(bool theColumnChoice)
{
    myFieldByColumn.clear();
    myColumnByField.clear();
    int column = 0;
    // A generic lambda, because the two arrays have different lengths and therefore different
    // types; each is taken by reference and keeps its length for the loop.
    const auto fill = [&](const auto &theColumns) {
        for (RVCustomerFieldTypeEnum type : theColumns) {
            myFieldByColumn.insert(column, type);
            myColumnByField.insert(type, column);
            ++column;
        }
    };
    if (theColumnChoice)
        fill(COLUMNS_WITH_CITY_PART);
    else
        fill(COLUMNS_WITHOUT_CITY_PART);
}

int RVShowRecentAddressesDialog::runMe(const QList<QMap<RVCustomerFieldType, QString>> &theAddresses,
                                       bool theColumnChoice)
{
    loadOrderByAndColumnIndexMaps(theColumnChoice);
    // QMap iterates in key order, so the columns are inserted as 0, 1, 2 and so on. Any other
    // order would ask for a column beyond the current end, which the table ignores.
    for (auto it = myFieldByColumn.constBegin(); it != myFieldByColumn.constEnd(); ++it)
        myAddressTable->insertColumn(it.key());
    for (int row = 0; row < theAddresses.size(); ++row) {
        myAddressTable->insertRow(row);
        for (auto it = myColumnByField.constBegin(); it != myColumnByField.constEnd(); ++it) {
            // A field missing from the address gives an empty string, so each cell still gets an
            // item. The table owns the items once they are set.
            auto *item = new QTableWidgetItem(resolveStateProvinceCode(it.key(), theAddresses.at(row).value(it.key())));
            // Only the editable flag is removed. The cell stays selectable, and a double click
            // loads the address instead of opening an editor.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            myAddressTable->setItem(row, it.value(), item);
        }
    }
    myAddressTable->horizontalHeader()->setStretchLastSection(true);
    // Called after the rows are filled, because setHeaders sizes the columns by the cells it
    // finds.
    setHeaders();
    myAddressTable->resizeRowsToContents();
    // Makes the first address current, so loading without a click returns 0. In an empty table
    // this does nothing and the current row stays -1, the same result as cancelling.
    myAddressTable->selectRow(0);
    // Qt opens a window at two thirds of the screen at most; the table may use all of it.
    resize(sizeHint().boundedTo(screen()->availableGeometry().size()));
    // Escape ends the dialog through QDialog without reaching the slots here, so the result must
    // already say "nothing chosen" before exec().
    myResult = -1;
    exec();
    return myResult;
}

void RVShowRecentAddressesDialog::setHeaders()
{
    for (auto it = myFieldByColumn.constBegin(); it != myFieldByColumn.constEnd(); ++it) {
        auto *item = new QTableWidgetItem(it.value().description());
        item->setToolTip(item->text());
        myAddressTable->setHorizontalHeaderItem(it.key(), item);
    }
    // Each column as wide as its cells and its header: a header cut to "M…" names nothing,
    // so a table wider than the dialog scrolls sideways instead.
    myAddressTable->resizeColumnsToContents();
}

QString RVShowRecentAddressesDialog::resolveStateProvinceCode(const RVCustomerFieldType &theType,
                                                              const QString &theValue) const
{
    // The stored province is a code, which the country list turns into a name for display only;
    // the caller gets a row index, not this text.
    return theType == CUSTOMER_FIELD_STATE_PROVINCE ? RVCountryList::instance()->provinceName(theValue) : theValue;
}

void RVShowRecentAddressesDialog::selectAddressButtonClicked()
{
    myResult = myAddressTable->currentRow();
    accept();
}

void RVShowRecentAddressesDialog::cancelDialogButtonClicked()
{
    myResult = -1;
    reject();
}

void RVShowRecentAddressesDialog::addressDoubleClicked(int, int)
{
    // The cell's coordinates are not needed: the double click has already made its row the current
    // one.
    selectAddressButtonClicked();
}

void RVShowRecentAddressesDialog::deleteAllAddresses()
{
    RVAddressManager::instance()->deleteAllAddressesFromRegistry();
    // Closing as cancelled makes runMe return -1, so no row of the old table can be chosen after
    // the deletion.
    cancelDialogButtonClicked();
}

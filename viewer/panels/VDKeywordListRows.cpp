/*
 * Works on plain string lists first and then puts the result into a model in one reset. Since a
 * reset clears the view's current row, resort and removeSelected set it again afterwards; the
 * placeholder is stripped before sorting and appended last.
 */
#include "viewer/panels/VDKeywordListRows.h"

#include "viewer/photos/VDMetaData.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QStringListModel>

#include <algorithm>

QStringList VDKeywordListRows::withoutPlaceholder(const QStringList &theRows, const QString &thePlaceholder)
{
    QStringList entries;
    for (const QString &row : theRows)
        if (row != thePlaceholder)
            entries.append(row);
    return entries;
}

QStringList VDKeywordListRows::sortedWithPlaceholder(QStringList theEntries, const QString &thePlaceholder)
{
    // Stable, so entries the comparison treats as equal keep their order.
    std::stable_sort(theEntries.begin(), theEntries.end(), lessThanQString);
    theEntries.append(thePlaceholder);
    return theEntries;
}

QStringList VDKeywordListRows::resort(QStringListModel &theModel, QListView &theView, const QString &thePlaceholder)
{
    QStringList rows = sortedWithPlaceholder(withoutPlaceholder(theModel.stringList(), thePlaceholder), thePlaceholder);
    theModel.setStringList(rows);
    theView.setCurrentIndex(theModel.index(rows.size() - 1));
    rows.removeLast();
    return rows;
}

bool VDKeywordListRows::removeSelected(QStringListModel &theModel, QListView &theView, const QString &thePlaceholder)
{
    if (!theView.currentIndex().isValid())
        return false;
    // Read before setStringList, whose reset clears the current index.
    const int currentRow = theView.currentIndex().row();
    // With the placeholder among the removed texts, the append below leaves exactly one.
    QStringList removed {thePlaceholder};
    const QModelIndexList selected = theView.selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        if (index.column() == 0)
            removed.append(index.data(Qt::DisplayRole).toString());
    QStringList kept;
    for (const QString &row : theModel.stringList()) {
        const bool remove = std::any_of(removed.begin(), removed.end(), [&row](const QString &theRemoved) {
            return row.compare(theRemoved, Qt::CaseInsensitive) == 0;
        });
        if (!remove)
            kept.append(row);
    }
    kept.append(thePlaceholder);
    theModel.setStringList(kept);
    // The placeholder keeps the list non-empty, so the row is at least 0. From A, B, placeholder
    // with B current and removed, two rows remain and min(1, 1) makes the placeholder current.
    const int row = std::min(currentRow, int(kept.size()) - 1);
    theView.setCurrentIndex(theModel.index(row));
    return true;
}

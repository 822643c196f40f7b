#pragma once

#include <QString>
#include <QStringList>

class QListView;
class QStringListModel;

/*
 * The rows of an editable keyword list that ends in one placeholder row ("type a new
 * keyword here"), which the keyword docks share: the entries are sorted ignoring case,
 * the placeholder follows them and is never taken for a keyword.
 */
class VDKeywordListRows
{
public:
    /// theRows without every row equal to thePlaceholder.
    static QStringList withoutPlaceholder(const QStringList &theRows, const QString &thePlaceholder);
    /// theEntries sorted ignoring case, then thePlaceholder.
    static QStringList sortedWithPlaceholder(QStringList theEntries, const QString &thePlaceholder);
    /// Sorts theModel's entries, appends the placeholder and makes it theView's current
    /// row, after an edit in place. Returns the sorted entries.
    static QStringList resort(QStringListModel &theModel, QListView &theView, const QString &thePlaceholder);
    /**
     * Removes the selected rows of theView, and every row equal to one of them ignoring
     * case, then appends the placeholder; the current row number stays where it still
     * exists, else the last row becomes current. False, changing nothing, when theView has
     * no current row.
     */
    static bool removeSelected(QStringListModel &theModel, QListView &theView, const QString &thePlaceholder);
};

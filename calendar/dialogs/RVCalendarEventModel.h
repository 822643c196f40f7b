#pragma once

#include "calendar/events/RVCalendarEventList.h"
#include "rvcalendar_export.h"

#include <QAbstractTableModel>
#include <QList>
#include <QModelIndex>

/*
 * The table of the calendar event dialog: a working copy of the user's events (name, date,
 * picture, yearly) followed by blank rows for new entries. Completing the last row adds five
 * blank rows. Only save() hands the copy back to the registry, which keeps the valid events.
 *
 * Rows and ranges outside the list are refused: a delegate may commit after a Delete removed
 * its row.
 */
class RVCALENDAR_EXPORT RVCalendarEventModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RVCalendarEventModel(QObject *theParent = nullptr);

    /// The registry's events, padded with blank rows.
    void load();
    /// Hands the working copy to the registry.
    void save() const;
    /// Five blank rows when the list is empty or its last event is valid.
    void addLinesIfNecessary();

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &theParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &theIndex, int theRole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &theIndex, const QVariant &theValue, int theRole = Qt::EditRole) override;
    QVariant headerData(int theSection, Qt::Orientation theOrientation, int theRole = Qt::DisplayRole) const override;
    /// False unless the whole run lies in the list; a negative count removes nothing.
    bool removeRows(int theRow, int theCount, const QModelIndex &theParent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &theIndex) const override;
    /// Descending order puts names, dates and the yearly flag in ascending order (and the
    /// other way round); blank rows go last either way. The picture column keeps the order.
    void sort(int theColumn, Qt::SortOrder theOrder = Qt::AscendingOrder) override;

    /// Removes the rows named; others, repetitions and rows outside the list are ignored.
    virtual void removeRows(const QList<int> &theRows);
    virtual void removeRows(const QList<QModelIndex> &theIndexes);

private:
    bool needsLines() const;
    void appendBlankRows(int theCount);

    RVCalendarEventList myEvents;
};

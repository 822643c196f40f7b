#pragma once

#include "calendar/schemas/RVCalendariumLayoutSchema.h"
#include "rvcalendar_export.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

/*
 * The layout schemas of calendar_layout.xml in file order, one row each, shown by name.
 * Made and loaded once by instance(); afterwards only read, so its const operations may run
 * in any thread. A list first asked for on a worker thread moves to the GUI thread.
 *
 * Rows outside 0 to rowCount() - 1 answer an invalid schema.
 */
class RVCALENDAR_EXPORT RVCalendariumLayoutSchemaListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static RVCalendariumLayoutSchemaListModel *instance();

    /// Loads the file (init()).
    RVCalendariumLayoutSchemaListModel();

    /// Appends the schemas of calendar_layout.xml; a nameless one is skipped with a warning.
    void init();

    /// The schemas; a list has no rows below a row.
    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &theParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &theIndex, int theRole = Qt::DisplayRole) const override;

    RVCalendariumLayoutSchema schema(int theRow) const;
    /// The last schema of that name; an invalid one when there is none.
    RVCalendariumLayoutSchema findSchema(const QString &theName) const;
    /// The first row of that name, or -1.
    int findIndex(const QString &theName) const;

private:
    QList<RVCalendariumLayoutSchema> mySchemata;
    QHash<QString, RVCalendariumLayoutSchema> mySchemaHash;
};

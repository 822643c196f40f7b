#pragma once

#include "calendar/schemas/RVCalendariumColorSchema.h"
#include "rvcalendar_export.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

/*
 * The colour schemas of calendar_schema.xml in file order, one row each, shown by their
 * translated names in their weekday colours. instance() loads the file once; afterwards the
 * list is only read, so its const operations may run in any thread. The first caller may be
 * a worker thread: the model then moves to the GUI thread, where views use it.
 *
 * Rows outside 0 to rowCount() - 1 answer an invalid schema and the default cell colours.
 */
class RVCALENDAR_EXPORT RVCalendariumColorSchemaListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static RVCalendariumColorSchemaListModel *instance();

    /// Empty; init() loads the file.
    RVCalendariumColorSchemaListModel();

    /// Appends the schemas of calendar_schema.xml; a nameless one is skipped with a warning.
    void init();

    /// The schemas; a list has no rows below a row.
    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &theParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &theIndex, int theRole = Qt::DisplayRole) const override;

    RVCalendariumColorSchema schema(int theRow) const;
    QList<RVCalendariumColorSchema> schemata() const;
    /// The last schema of that (untranslated) name; an invalid one when there is none.
    RVCalendariumColorSchema findSchema(const QString &theName) const;
    /// The first row whose translated name is theText, or -1.
    int findIndex(const QString &theText) const;

    /// The weekday text colour of the row, black where it is fully transparent.
    QColor textColor(int theRow, const bool &theEven) const;
    /// The weekday background of the row, or the day-of-week one where that is fully transparent.
    QColor backgroundColor(int theRow, const bool &theEven) const;
    /// Whether the row's text would not be seen on its background.
    bool isBackgroundEqualText(int theRow, const bool &theEven) const;

private:
    QList<RVCalendariumColorSchema> mySchemata;
    QHash<QString, RVCalendariumColorSchema> mySchemaHash;
};

/*
 * Loads the layout schemas once and keeps them twice, in a list that gives the rows their order
 * and in a hash for lookup by name. The constructor runs init(), which parses into a local list
 * and then adds the result as one block of rows, filling list and hash in the same loop. The row
 * methods and findIndex() read the list, findSchema() reads the hash.
 */
#include "calendar/schemas/RVCalendariumLayoutSchemaListModel.h"

#include "calendar/log/RVCalendarLog.h"
#include "calendar/schemas/RVCalendariumSchemaFile.h"

RVCalendariumLayoutSchemaListModel *RVCalendariumLayoutSchemaListModel::instance()
{
    // C++ initialises a function-local static once; threads that call meanwhile wait for the
    // lambda, so they get a model already loaded and moved.
    static RVCalendariumLayoutSchemaListModel *theInstance = [] {
        auto *model = new RVCalendariumLayoutSchemaListModel();
        RVCalendariumSchemaFile::moveToGuiThread(model);
        return model;
    }();
    return theInstance;
}

RVCalendariumLayoutSchemaListModel::RVCalendariumLayoutSchemaListModel()
{
    init();
}

void RVCalendariumLayoutSchemaListModel::init()
{
    QList<RVCalendariumLayoutSchema> read;
    RVCalendariumSchemaFile::forEachArea(QStringLiteral("calendar_layout.xml"), [&](const QDomElement &theArea) {
        RVCalendariumLayoutSchema schema;
        schema.read(theArea);
        if (schema.isValid())
            read.append(schema);
        else
            qCWarning(rvCalendarLog) << "Namenloses Schema in calendar_layout.xml";
    });
    // beginInsertRows() needs a last row not before the first, so an empty result leaves here.
    // With no rows yet and 9 read, the range is 0 to 8.
    if (read.isEmpty())
        return;
    beginInsertRows(QModelIndex(), mySchemata.size(), mySchemata.size() + read.size() - 1);
    for (const RVCalendariumLayoutSchema &schema : qAsConst(read)) {
        mySchemata.append(schema);
        // For a name that occurs twice the hash keeps the later schema, so findSchema() and
        // schema(findIndex()) can then differ.
        mySchemaHash.insert(schema.name(), schema);
    }
    endInsertRows();
}

int RVCalendariumLayoutSchemaListModel::rowCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : mySchemata.size();
}

int RVCalendariumLayoutSchemaListModel::columnCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : 1;
}

QVariant RVCalendariumLayoutSchemaListModel::data(const QModelIndex &theIndex, int theRole) const
{
    if (theIndex.row() < 0 || theIndex.column() < 0 || !theIndex.model() || theIndex.row() >= mySchemata.size())
        return QVariant();
    if (theRole == Qt::DisplayRole || theRole == Qt::EditRole)
        return mySchemata.at(theIndex.row()).name();
    return QVariant();
}

RVCalendariumLayoutSchema RVCalendariumLayoutSchemaListModel::schema(int theRow) const
{
    return theRow >= 0 && theRow < mySchemata.size() ? mySchemata.at(theRow) : RVCalendariumLayoutSchema();
}

RVCalendariumLayoutSchema RVCalendariumLayoutSchemaListModel::findSchema(const QString &theName) const
{
    return mySchemaHash.value(theName);
}

int RVCalendariumLayoutSchemaListModel::findIndex(const QString &theName) const
{
    for (int row = 0; row < mySchemata.size(); ++row) {
        if (mySchemata.at(row).name() == theName)
            return row;
    }
    return -1;
}

/*
 * Loads the colour schemas of the schema file once and offers them to views as a flat list, with a
 * hash beside it for lookup by name. init() fills both together, so they hold the same schemas
 * unless a name repeats. The colour helpers fetch a row through schema(), whose range check covers
 * them too, and data() builds its colour roles on those helpers.
 */
#include "calendar/schemas/RVCalendariumColorSchemaListModel.h"

#include "calendar/log/RVCalendarLog.h"
#include "calendar/schemas/RVCalendariumSchemaFile.h"

RVCalendariumColorSchemaListModel *RVCalendariumColorSchemaListModel::instance()
{
    // The static runs the lambda once, and other threads calling meanwhile wait until the model is
    // loaded. Loading comes before the move, so the rows are inserted while the model still
    // belongs to the thread that made it. Nothing here deletes the model.
    static RVCalendariumColorSchemaListModel *theInstance = [] {
        auto *model = new RVCalendariumColorSchemaListModel();
        model->init();
        RVCalendariumSchemaFile::moveToGuiThread(model);
        return model;
    }();
    return theInstance;
}

RVCalendariumColorSchemaListModel::RVCalendariumColorSchemaListModel() = default;

void RVCalendariumColorSchemaListModel::init()
{
    // Collected first because beginInsertRows() wants the final row range before the list grows.
    QList<RVCalendariumColorSchema> read;
    RVCalendariumSchemaFile::forEachArea(QStringLiteral("calendar_schema.xml"), [&](const QDomElement &theArea) {
        RVCalendariumColorSchema schema;
        schema.read(theArea);
        if (schema.isValid())
            read.append(schema);
        else
            qCWarning(rvCalendarLog) << "Namenloses Schema in calendar_schema.xml";
    });
    // Without this the range would end before it starts, 0 to -1 for an empty model.
    if (read.isEmpty())
        return;
    // Both ends are inclusive: three schemas read into an empty model give rows 0 to 2.
    beginInsertRows(QModelIndex(), mySchemata.size(), mySchemata.size() + read.size() - 1);
    for (const RVCalendariumColorSchema &schema : qAsConst(read)) {
        mySchemata.append(schema);
        // A repeated name overwrites the hash entry, while the list keeps a row for each.
        mySchemaHash.insert(schema.name(), schema);
    }
    endInsertRows();
}

int RVCalendariumColorSchemaListModel::rowCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : mySchemata.size();
}

int RVCalendariumColorSchemaListModel::columnCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : 1;
}

QVariant RVCalendariumColorSchemaListModel::data(const QModelIndex &theIndex, int theRole) const
{
    if (theIndex.row() < 0 || theIndex.column() < 0 || !theIndex.model() || theIndex.row() >= mySchemata.size())
        return QVariant();
    const int row = theIndex.row();
    switch (theRole) {
    case Qt::DisplayRole:
        return mySchemata.at(row).translatedName();
    case Qt::EditRole:
        // The name, not the shown text, is the key findSchema() takes; findIndex() takes the shown
        // text.
        return mySchemata.at(row).name();
    case Qt::BackgroundRole:
        return backgroundColor(row, true);
    case Qt::ForegroundRole:
        // White text on a white or fully transparent background, for example, is shown in black.
        return isBackgroundEqualText(row, true) ? QColor(Qt::black) : textColor(row, true);
    default:
        return QVariant();
    }
}

RVCalendariumColorSchema RVCalendariumColorSchemaListModel::schema(int theRow) const
{
    // A view's invalid index arrives here as row -1.
    return theRow >= 0 && theRow < mySchemata.size() ? mySchemata.at(theRow) : RVCalendariumColorSchema();
}

QList<RVCalendariumColorSchema> RVCalendariumColorSchemaListModel::schemata() const
{
    return mySchemata;
}

RVCalendariumColorSchema RVCalendariumColorSchemaListModel::findSchema(const QString &theName) const
{
    return mySchemaHash.value(theName);
}

int RVCalendariumColorSchemaListModel::findIndex(const QString &theText) const
{
    for (int row = 0; row < mySchemata.size(); ++row) {
        if (mySchemata.at(row).translatedName() == theText)
            return row;
    }
    return -1;
}

QColor RVCalendariumColorSchemaListModel::textColor(int theRow, const bool &theEven) const
{
    const QColor text = schema(theRow).fontColor(CALENDAR_CELL_TYPE_WEEKDAY, theEven);
    return text.alpha() == 0 ? QColor(Qt::black) : text;
}

QColor RVCalendariumColorSchemaListModel::backgroundColor(int theRow, const bool &theEven) const
{
    const RVCalendariumColorSchema row = schema(theRow);
    const QColor background = row.backgroundColor(CALENDAR_CELL_TYPE_WEEKDAY, theEven);
    // The day-of-week colour is returned unchecked and may be transparent as well, which is why
    // isBackgroundEqualText() looks at alpha again.
    return background.alpha() == 0 ? row.backgroundColor(CALENDAR_CELL_TYPE_DAY_OF_WEEK, theEven) : background;
}

bool RVCalendariumColorSchemaListModel::isBackgroundEqualText(int theRow, const bool &theEven) const
{
    const QColor text = textColor(theRow, theEven);
    const QColor background = backgroundColor(theRow, theEven);
    if (text == background)
        return true;
    if (background.alpha() != 0)
        return false;
    // A transparent background is taken as lying on white, so here only white text counts as
    // unseen.
    return text == QColor(Qt::white);
}

/*
 * Keeps the editable copy of the events behind the dialog's table. load() fills the list from the
 * registry and pads it with blank rows, views read it through data(), and edits arrive in
 * setData(), which changes one event and then extends the list once its last row is valid.
 * Removing and sorting rewrite the same list, and save() gives it back in its present order. After
 * construction, changes of row count or order are framed by the matching begin and end calls, so
 * attached views stay in step.
 */
#include "calendar/dialogs/RVCalendarEventModel.h"

#include "calendar/events/RVCalendarEventRegistry.h"
#include "xml/calendar/RVSVGCompilerInstructionsFactory.h"

#include <QImage>
#include <QSet>

#include <algorithm>

namespace {

constexpr int COLUMNS = 4;
constexpr int MINIMUM_ROWS = 15;
constexpr int NEW_ROWS = 5;

// headerData(), data(), setData() and sort() all switch on these numbers; a further column needs a
// higher COLUMNS too.
enum Column { NAME = 0, DATE = 1, PICTURE = 2, RECURRENT = 3 };

} // namespace

RVCalendarEventModel::RVCalendarEventModel(QObject *theParent)
    : QAbstractTableModel(theParent)
{
    // No begin and end calls: no view can be attached during construction.
    appendBlankRows(MINIMUM_ROWS);
}

void RVCalendarEventModel::load()
{
    beginResetModel();
    myEvents = RVCalendarEventRegistry::instance()->events();
    // Padding takes two steps: 3 valid events get 5 blank rows, making 8, then 7 more to reach 15;
    // 12 valid events end at 17 rows.
    if (needsLines())
        appendBlankRows(NEW_ROWS);
    if (myEvents.size() < MINIMUM_ROWS)
        appendBlankRows(MINIMUM_ROWS - myEvents.size());
    endResetModel();
}

void RVCalendarEventModel::save() const
{
    RVCalendarEventRegistry::instance()->setEvents(myEvents);
    RVSVGCompilerInstructionsFactory::instance()->clearCache();
}

bool RVCalendarEventModel::needsLines() const
{
    // The empty test comes first because last() needs an element.
    return myEvents.isEmpty() || myEvents.last().isValid();
}

void RVCalendarEventModel::appendBlankRows(int theCount)
{
    for (int i = 0; i < theCount; ++i)
        myEvents.append(RVCalendarEvent());
}

void RVCalendarEventModel::addLinesIfNecessary()
{
    if (!needsLines())
        return;
    const int rows = myEvents.size();
    // The range is inclusive: with 15 rows present, the 5 new ones are announced as 15 to 19.
    beginInsertRows(QModelIndex(), rows, rows + NEW_ROWS - 1);
    appendBlankRows(NEW_ROWS);
    endInsertRows();
}

int RVCalendarEventModel::rowCount(const QModelIndex &theParent) const
{
    // A table: no rows below a cell.
    return theParent.isValid() ? 0 : myEvents.size();
}

int RVCalendarEventModel::columnCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : COLUMNS;
}

Qt::ItemFlags RVCalendarEventModel::flags(const QModelIndex &theIndex) const
{
    // The root is no cell: views and proxies take its flags as those of the table itself.
    if (!theIndex.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QVariant RVCalendarEventModel::headerData(int theSection, Qt::Orientation theOrientation, int theRole) const
{
    if (theRole != Qt::DisplayRole)
        return QAbstractTableModel::headerData(theSection, theOrientation, theRole);
    if (theOrientation == Qt::Vertical)
        return QString::number(theSection);
    switch (theSection) {
    case NAME:
        return tr("Name");
    case DATE:
        return tr("Datum");
    case PICTURE:
        return tr("Foto");
    case RECURRENT:
        return tr("jährlich wiederkehrend");
    default:
        return QVariant();
    }
}

QVariant RVCalendarEventModel::data(const QModelIndex &theIndex, int theRole) const
{
    if (theRole != Qt::DisplayRole && theRole != Qt::EditRole)
        return QVariant();
    const int row = theIndex.row();
    // A row out of range reads as a blank event, with an empty name and an invalid date.
    const RVCalendarEvent event = row >= 0 && row < myEvents.size() ? myEvents.at(row) : RVCalendarEvent();
    switch (theIndex.column()) {
    case NAME:
        return event.description();
    case DATE:
        return event.dateTime().date();
    case PICTURE:
        if (!event.isValid())
            return QVariant();
        // The view gets the decoded picture, an editor the path, which setData() takes back as
        // text.
        if (theRole == Qt::DisplayRole)
            return event.image();
        return event.imagePath().absoluteFilePath();
    case RECURRENT:
        // A new event is recurrent by default; a blank row hides this until it has a name and a
        // date.
        return event.isValid() ? QVariant(event.isRecurrent()) : QVariant();
    default:
        return theRole == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
}

bool RVCalendarEventModel::setData(const QModelIndex &theIndex, const QVariant &theValue, int theRole)
{
    if (theRole != Qt::EditRole)
        return QAbstractTableModel::setData(theIndex, theValue, theRole);
    const int row = theIndex.row();
    if (!theIndex.isValid() || row < 0 || row >= myEvents.size())
        return false;
    // Taking this reference detaches the list from data shared with the registry, which thus stays
    // unchanged until save(). It must not be used after addLinesIfNecessary(): appending may move
    // the events in memory.
    RVCalendarEvent &event = myEvents[row];
    switch (theIndex.column()) {
    case NAME:
        event.setEventName(theValue.toString());
        break;
    case DATE:
        // A plain date converts to midnight of that day.
        event.setDateTime(theValue.toDateTime());
        break;
    case PICTURE:
        // Copies the picture into the image folder at once, before any save().
        event.setFoto(QFileInfo(theValue.toString()));
        break;
    case RECURRENT:
        event.setRecurrent(theValue.toBool());
        break;
    default:
        return false;
    }
    emit dataChanged(theIndex, theIndex);
    addLinesIfNecessary();
    return true;
}

bool RVCalendarEventModel::removeRows(int theRow, int theCount, const QModelIndex &)
{
    if (theRow < 0 || theRow + theCount > myEvents.size())
        return false;
    // beginRemoveRows() needs a last row not before the first, so an empty run ends here as a
    // success.
    if (theCount <= 0)
        return true;
    beginRemoveRows(QModelIndex(), theRow, theRow + theCount - 1);
    myEvents.erase(myEvents.begin() + theRow, myEvents.begin() + theRow + theCount);
    endRemoveRows();
    return true;
}

void RVCalendarEventModel::removeRows(const QList<int> &theRows)
{
    // The rows may lie apart, so one reset replaces a removal per gap: taking 1 and 3 from A B C D
    // E keeps A, C and E. Views lose their indexes into the table.
    beginResetModel();
    const QSet<int> removed(theRows.begin(), theRows.end());
    RVCalendarEventList kept;
    for (int row = 0; row < myEvents.size(); ++row)
        if (!removed.contains(row))
            kept.append(myEvents.at(row));
    myEvents = kept;
    endResetModel();
}

void RVCalendarEventModel::removeRows(const QList<QModelIndex> &theIndexes)
{
    QList<int> rows;
    // Several selected cells of one row repeat its number; the set in the other overload absorbs
    // that.
    for (const QModelIndex &index : theIndexes)
        rows.append(index.row());
    removeRows(rows);
}

void RVCalendarEventModel::sort(int theColumn, Qt::SortOrder theOrder)
{
    beginResetModel();
    using Compare = bool (*)(const RVCalendarEvent &, const RVCalendarEvent &);
    Compare less = nullptr, greater = nullptr;
    switch (theColumn) {
    case NAME:
        less = RVCalendarEvent::lessThanName;
        greater = RVCalendarEvent::greaterThanName;
        break;
    case DATE:
        less = RVCalendarEvent::lessThanDate;
        greater = RVCalendarEvent::greaterThanDate;
        break;
    case RECURRENT:
        less = RVCalendarEvent::lessThanRecurrent;
        greater = RVCalendarEvent::greaterThanRecurrent;
        break;
    default:
        break;
    }
    // For the picture column less stays null and the order is kept. std::sort is not stable, so
    // events that compare equal may change places. The resulting order is also the one save()
    // stores.
    if (less)
        std::sort(myEvents.begin(), myEvents.end(), theOrder == Qt::DescendingOrder ? less : greater);
    endResetModel();
}

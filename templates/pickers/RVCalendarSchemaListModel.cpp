/*
 * Presents one calendar template in every colour schema, with rows taken straight from the shared
 * RVCalendariumColorSchemaListModel. For a picture, the row's schema is put into a copy of the
 * model's parameters, and these form the cache key together with template, size, product and page
 * type. When the cache reports a finished picture, templateChanged() goes the other way, from the
 * schema name in the key back to the row, and emits dataChanged. The setters emit nothing, so a
 * view does not learn of a new template or product type through them.
 */
#include "templates/pickers/RVCalendarSchemaListModel.h"

#include "calendar/schemas/RVCalendariumColorSchemaListModel.h"
#include "templates/model/RVTemplateList.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"

RVCalendarSchemaListModel::RVCalendarSchemaListModel()
{
    // The cache is a shared instance; with this model as receiver, Qt drops the connection when
    // the model is destroyed.
    connect(RVTemplateThumbnailCache::instance(),
            qOverload<const RVTemplateThumbnailContext &>(&RVTemplateThumbnailCache::thumbnailChanged), this,
            &RVCalendarSchemaListModel::templateChanged);
}

RVCalendarSchemaListModel::~RVCalendarSchemaListModel() = default;

RVCalendariumColorSchemaListModel *RVCalendarSchemaListModel::colorSchemaListModel() const
{
    return RVCalendariumColorSchemaListModel::instance();
}

int RVCalendarSchemaListModel::rowCount(const QModelIndex &theParent) const
{
    // A flat list: rows have no children, so a valid parent yields 0.
    return theParent.isValid() ? 0 : colorSchemaListModel()->rowCount();
}

RVCalendariumColorSchema RVCalendarSchemaListModel::colorSchema(const QModelIndex &theIndex) const
{
    return colorSchemaListModel()->schema(theIndex.row());
}

RVCalendariumParameters RVCalendarSchemaListModel::calendariumParameters(const QModelIndex &theIndex) const
{
    // Works on a copy, so myParameters keeps its own schema and rows do not affect each other.
    RVCalendariumParameters parameters = myParameters;
    parameters.setColorSchema(colorSchema(theIndex));
    return parameters;
}

// Calendar names are tried on all rows before a translated one: if theName is the calendar name of
// row 3 and the translated name of row 1, row 3 is returned. An unknown name gives an invalid
// index.
QModelIndex RVCalendarSchemaListModel::findIndex(const QString &theName) const
{
    // The display text, the changed signal and a finished picture name the schema as the
    // calendar data does; a translated name, which the host may hold, comes second.
    const QList<RVCalendariumColorSchema> schemata = colorSchemaListModel()->schemata();
    for (int row = 0; row < schemata.size(); ++row) {
        if (schemata.at(row).name() == theName)
            return index(row);
    }
    const int translated = colorSchemaListModel()->findIndex(theName);
    return translated < 0 ? QModelIndex() : index(translated);
}

QVariant RVCalendarSchemaListModel::data(const QModelIndex &theIndex, int theRole) const
{
    // The schema list is shared and is asked for its length each time, so an index past its
    // present end yields no data.
    if (!theIndex.isValid() || theIndex.row() >= rowCount())
        return QVariant();
    switch (theRole) {
    case Qt::DisplayRole:
        return colorSchema(theIndex).name();
    case Qt::DecorationRole:
    case Qt::EditRole:
        if (!myCurrentTemplate)
            return QVariant();
        return picture(theIndex, iconSize());
    case Qt::SizeHintRole:
        return RVContentListModel::data(theIndex, theRole);
    default:
        return QVariant();
    }
}

QImage RVCalendarSchemaListModel::icon(const QString &theSchemaName, const QSize &theSize) const
{
    const QModelIndex found = findIndex(theSchemaName);
    if (!found.isValid() || !myCurrentTemplate)
        return QImage();
    return picture(found, theSize);
}

QString RVCalendarSchemaListModel::mimeType() const
{
    return RVTemplateList::ourMimeFormat;
}

void RVCalendarSchemaListModel::templateChanged(const RVTemplateThumbnailContext &theTemplate)
{
    // Pictures of other templates are reported here as well. Size, product and page type are not
    // compared, so a picture finished in another size refreshes the row too.
    if (!myCurrentTemplate || theTemplate.getTemplate() != myCurrentTemplate)
        return;
    const QModelIndex changed = findIndex(theTemplate.calendariumParameters().colorSchemaName());
    if (changed.isValid())
        emit dataChanged(changed, changed);
}

// Callers must have checked that there is a current template and that the index is valid. The
// request has immediate priority, while RVCalendarSchemaListDelegate asks with normal priority.
QImage RVCalendarSchemaListModel::picture(const QModelIndex &theIndex, const QSize &theSize) const
{
    const RVTemplateThumbnailContext key(myCurrentTemplate, theSize, myProductType, myPageType,
                                         calendariumParameters(theIndex), Qt::white);
    return RVTemplateThumbnailCache::instance()->thumbnail(key, RVBackgroundJobPriorityImmediate);
}

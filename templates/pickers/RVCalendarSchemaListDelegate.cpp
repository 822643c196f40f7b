/*
 * Fetches a colour schema row's picture from the thumbnail cache. The index's model supplies the
 * current template and the calendar parameters carrying that row's schema; product and page type
 * are the delegate's own copies, which RVCalendarSchemaListView passes on in setModel().
 */
#include "templates/pickers/RVCalendarSchemaListDelegate.h"

#include "templates/pickers/RVCalendarSchemaListModel.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"

RVCalendarSchemaListDelegate::RVCalendarSchemaListDelegate(QObject *theParent)
    : RVContentListDelegate(theParent)
{
}

RVCalendarSchemaListDelegate::~RVCalendarSchemaListDelegate() = default;

QImage RVCalendarSchemaListDelegate::thumbnail(const QSize &theSize, const QModelIndex &theIndex) const
{
    const auto *model = qobject_cast<const RVCalendarSchemaListModel *>(theIndex.model());
    if (!model || !model->currentTemplate())
        return QImage();
    // Rows differ only in the calendar parameters, so these must be in the key to tell their
    // pictures apart.
    const RVTemplateThumbnailContext key(model->currentTemplate(), theSize, myProductType, myPageType,
                                         model->calendariumParameters(theIndex), Qt::white);
    return RVTemplateThumbnailCache::instance()->thumbnail(key, RVBackgroundJobPriorityNormal);
}

#pragma once

#include "calendar/parameters/RVCalendariumParameters.h"
#include "modelbase/pickers/RVContentListModel.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/pages/RVPageType.h"
#include "rvtemplates_export.h"
#include "templates/thumbnails/RVTemplateThumbnailContext.h"

#include <QImage>

class RVCalendariumColorSchemaListModel;
class RVTemplate;

/*
 * The current calendar template once per colour schema: row n is row n of the colour
 * schema list, drawn with that schema's colours. Rows are found by a schema's name as the
 * calendar data has it, else by its translated name. GUI thread only; the cache's signal
 * arrives queued from the job threads.
 */
class RVTEMPLATES_EXPORT RVCalendarSchemaListModel : public RVContentListModel
{
    Q_OBJECT

public:
    RVCalendarSchemaListModel();
    ~RVCalendarSchemaListModel() override;

    RVTemplate *currentTemplate() const { return myCurrentTemplate; }
    void setCurrentTemplate(RVTemplate *theTemplate) { myCurrentTemplate = theTemplate; }
    RVProductType productType() const { return myProductType; }
    void setProductType(const RVProductType &theProductType) { myProductType = theProductType; }
    RVPageType pageType() const { return myPageType; }
    void setPageType(const RVPageType &thePageType) { myPageType = thePageType; }
    void setCalendariumParameters(const RVCalendariumParameters &theParameters) { myParameters = theParameters; }

    Q_INVOKABLE RVCalendariumColorSchemaListModel *colorSchemaListModel() const;

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    RVCalendariumColorSchema colorSchema(const QModelIndex &theIndex) const;
    /// The model's parameters with the row's colour schema.
    RVCalendariumParameters calendariumParameters(const QModelIndex &theIndex) const;
    /// The first row whose schema has theName, else the first whose translated name it is.
    QModelIndex findIndex(const QString &theName) const;
    /// The schema's name as display text; the picture, drawn at once when not cached, as decoration.
    QVariant data(const QModelIndex &theIndex, int theRole) const override;
    /// The picture of theSchemaName drawn at once when not cached; null for an unknown
    /// schema or without a current template.
    QImage icon(const QString &theSchemaName, const QSize &theSize) const;
    /// "text/template-list"
    QString mimeType() const override;

public slots:
    /// Refreshes the row of a finished picture of the current template.
    void templateChanged(const RVTemplateThumbnailContext &theTemplate);

private:
    QImage picture(const QModelIndex &theIndex, const QSize &theSize) const;

    RVTemplate *myCurrentTemplate = nullptr;
    RVProductType myProductType {PRODUCT_TYPE_UNKNOWN};
    RVPageType myPageType;
    RVCalendariumParameters myParameters;
};

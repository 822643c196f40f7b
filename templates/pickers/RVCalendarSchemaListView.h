#pragma once

#include "modelbase/pickers/RVContentListView.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/pages/RVPageType.h"
#include "rvtemplates_export.h"

class RVCalendarSchemaListModel;
class RVTemplate;

/// The calendar colour schema picker: one picture per schema, single selection; tells the
/// schema chosen by its name as the calendar data has it. Owns its delegate.
class RVTEMPLATES_EXPORT RVCalendarSchemaListView : public RVContentListView
{
    Q_OBJECT

public:
    explicit RVCalendarSchemaListView(QWidget *theParent = nullptr);
    ~RVCalendarSchemaListView() override;

    /// Hands the model's product and page type to the delegate, once.
    void setModel(QAbstractItemModel *theModel) override;
    virtual RVCalendarSchemaListModel *calendarSchemaListModel() const;
    RVTemplate *currentTemplate() const;

signals:
    void colorSchemaChanged(const QString &theNewSchema) const;
    void productTypeChanged(const RVProductType &theProductType);
    void pageTypeChanged(const RVPageType &thePageType);

public slots:
    /// Makes the schema's row current, centred; an unknown name clears the current row.
    void setCurrentSchema(const QString &theSchemaName);
    void onDataChanged();

protected slots:
    void currentChanged(const QModelIndex &theCurrentIndex, const QModelIndex &thePreviousIndex) override;
};

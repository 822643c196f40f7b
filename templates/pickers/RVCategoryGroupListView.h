#pragma once

#include "modelbase/pickers/RVContentListView.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/pages/RVPageType.h"
#include "productproperties/themes/RVThematicCategory.h"
#include "rvtemplates_export.h"

class RVCategoryGroupListModel;

/// The template group picker; owns its delegate and hands it the product and page type.
class RVTEMPLATES_EXPORT RVCategoryGroupListView : public RVContentListView
{
    Q_OBJECT

public:
    explicit RVCategoryGroupListView(QWidget *theParent = nullptr);
    ~RVCategoryGroupListView() override;

    RVCategoryGroupListModel *groupListModel() const;
    /// The group of the current row; a default category without one.
    RVThematicCategory currentTemplateGroup() const;

signals:
    /// For the host; this view does not emit it.
    void maximumItemWidthHasChanged(int theNewMaximumWidth, const RVCategoryGroupListModel *theModel);
    void productTypeChanged(const RVProductType &theProductType);
    void pageTypeChanged(const RVPageType &thePageType);

public slots:
    virtual void setProductType(const RVProductType &theProductType);
    virtual void setPageType(const RVPageType &thePageType);

protected:
    /// Lays the cells out afresh, keeping the icon size the model has.
    void showEvent(QShowEvent *theEvent) override;
};

#pragma once

#include "modelbase/pickers/RVContentListView.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/pages/RVPageType.h"
#include "rvtemplates_export.h"

class RVTemplate;
class RVTemplateListDelegate;
class RVTemplateListModel;

/// The template picker: drags its templates out as "text/template-list" and, once
/// initForDrop() ran, takes such drops in. Owns its delegate and keeps it in step with the
/// product and page type.
class RVTEMPLATES_EXPORT RVTemplateListView : public RVContentListView
{
    Q_OBJECT

public:
    explicit RVTemplateListView(QWidget *theParent = nullptr);
    ~RVTemplateListView() override;

    /// The model when it is a template list model, else null.
    RVTemplateListModel *templateListModel() const;
    RVTemplate *currentTemplate() const;
    void initForDrop();

    void setModel(QAbstractItemModel *theModel) override;

public slots:
    /// Takes the selected rows out of the list; the templates stay registered.
    virtual void deleteSelectedTemplates();
    virtual void setProductType(const RVProductType &theProductType);
    virtual void setPageType(const RVPageType &thePageType);

signals:
    void productTypeChanged(const RVProductType &theProductType);
    void pageTypeChanged(const RVPageType &thePageType);

protected:
    void dropEvent(QDropEvent *theEvent) override;

private:
    RVTemplateListDelegate *myDelegate;
};

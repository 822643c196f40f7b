#pragma once

#include "modelbase/pickers/RVContentListView.h"
#include "rvmodelbase_export.h"

class RVAbstractDecoration;
class RVDecorationListModel;

/// The grid of a decoration picker; decorations dropped on it join its model.
class RVMODELBASE_EXPORT RVDecorationListView : public RVContentListView
{
    Q_OBJECT

public:
    explicit RVDecorationListView(QWidget *theParent);
    ~RVDecorationListView() override;

    RVDecorationListModel *decorationListModel() const;
    /// Scrolls to the decoration and makes it current; false when it is not shown.
    bool selectDecoration(RVAbstractDecoration *theDecoration);

protected:
    /// Adds the named decorations that are not shown yet; the event stays unaccepted.
    void dropEvent(QDropEvent *theEvent) override;
};

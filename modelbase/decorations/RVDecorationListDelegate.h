#pragma once

#include "modelbase/pickers/RVContentListDelegate.h"
#include "rvmodelbase_export.h"

/// Paints a decoration's thumbnail with the favourite symbol.
class RVMODELBASE_EXPORT RVDecorationListDelegate : public RVContentListDelegate
{
    Q_OBJECT

public:
    explicit RVDecorationListDelegate(QObject *theParent);
    ~RVDecorationListDelegate() override;

    /// Null, with a warning, for a row of a decoration list model without decoration;
    /// null without one for another model.
    QImage thumbnail(const QSize &theSize, const QModelIndex &theIndex) const override;
};

#pragma once

#include "rvfoto_export.h"

#include <QComboBox>
#include <QStandardItemModel>

class RVFotoSourceController;

/// The explorer's source selector: one row per controller, in the registry's order.
class RVFOTO_EXPORT RVFotoSourceControllerComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit RVFotoSourceControllerComboBox(QWidget *theParent);

    /// Title, icon and, under Qt::UserRole + 1, the internal id of each.
    void publishServices(const QList<RVFotoSourceController *> &theControllers);

private:
    QStandardItemModel myModel;
};

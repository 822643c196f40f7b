#pragma once

#include "rvguiwidgets_export.h"

#include <QDialog>
#include <QTimeLine>

/*
 * A dialog that, when animated windows are switched on, becomes visible through a grid
 * of holes that shrink to nothing within 800 ms.
 */
class RVGUIWIDGETS_EXPORT RVCrazyDialog : public QDialog
{
    Q_OBJECT

public:
    RVCrazyDialog(QWidget *theParent, Qt::WindowFlags theFlags);

public Q_SLOTS:
    /// Masks the dialog with the holes at animation progress thePercentage (0 to 1).
    void calcMask(qreal thePercentage);

protected:
    void showEvent(QShowEvent *theEvent) override;

private:
    QTimeLine myTimeLine;
};

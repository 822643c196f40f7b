#pragma once

#include "rvguiwidgets_export.h"

#include <QSpinBox>

/// A box for a number of copies, from 1 up to a maximum, that announces every change and every key release.
class RVGUIWIDGETS_EXPORT RVAmountLineEdit : public QSpinBox
{
    Q_OBJECT

public:
    /// Amounts from 1 to 1000.
    explicit RVAmountLineEdit(QWidget *theParent);
    RVAmountLineEdit(int theMax, QWidget *theParent);

    /// Shows theAmount, brought into the range, without amountChanged.
    void setAmount(int theAmount);
    void setMaxCount(int theMax);

Q_SIGNALS:
    void amountChanged(int newValue);

public Q_SLOTS:
    /// Does nothing.
    void theTextChanged(QString newText);

protected:
    /// Announces the value again, changed or not.
    void keyReleaseEvent(QKeyEvent *theEvent) override;
};

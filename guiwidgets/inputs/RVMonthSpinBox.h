#pragma once

#include "guiwidgets/inputs/RVSecureSpinBox.h"

#include <QMap>

/// A read-only month box from 1 to 12 that shows the German month names.
class RVGUIWIDGETS_EXPORT RVMonthSpinBox : public RVSecureSpinBox
{
    Q_OBJECT

public:
    explicit RVMonthSpinBox(QWidget *theParent);

    /// The month whose name is exactly theText, or -1.
    int valueFromText(const QString &theText) const override;
    /// The name of month theValue, or the number when there is none.
    QString textFromValue(int theValue) const override;

private:
    QMap<int, QString> myMonthNames;
};

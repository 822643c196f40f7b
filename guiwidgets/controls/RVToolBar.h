#pragma once

#include "rvguiwidgets_export.h"

#include <QToolBar>

/// A tool bar whose preferred width is 100 pixels, whatever it holds.
class RVGUIWIDGETS_EXPORT RVToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit RVToolBar(QWidget *theParent);
    RVToolBar(const QString &theTitle, QWidget *theParent);

    QSize sizeHint() const override;
};

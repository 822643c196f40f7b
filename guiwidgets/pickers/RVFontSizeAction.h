#pragma once

#include "rvguiwidgets_export.h"

#include <QPair>
#include <QWidgetAction>

/*
 * A font size chooser for several tool bars at once: each tool bar gets an
 * RVFontSizeBox, and a size chosen in one box is reported and set, within each box's
 * range, in all of them.
 */
class RVGUIWIDGETS_EXPORT RVFontSizeAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit RVFontSizeAction(QObject *theParent = nullptr);

public Q_SLOTS:
    /// Sets the size in every box, clamped into its range; the clamped size carries on to the next box.
    void setFontSize(int theFontSize);
    void setFontSizeRange(QPair<int, int> theRange);

Q_SIGNALS:
    void fontSizeChanged(int theFontSize);

protected:
    QWidget *createWidget(QWidget *theParent) override;
};

#pragma once

#include "rvguiwidgets_export.h"

#include <QCheckBox>

/*
 * A check box whose text gives way when its row has less room than the text asks: the text
 * is drawn elided at the right and the tool tip then holds it whole. The size hint stays the
 * whole text's, so the box is only narrowed where nothing else fits; its least width keeps
 * the indicator and the first characters.
 */
class RVGUIWIDGETS_EXPORT RVElidingCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit RVElidingCheckBox(QWidget *theParent = nullptr);

    QSize minimumSizeHint() const override;
    /// The text as drawn at the current width.
    QString shownText() const;

protected:
    bool event(QEvent *theEvent) override;
    void paintEvent(QPaintEvent *theEvent) override;

private:
    /// The whole text as tool tip while it is elided; a tool tip of the caller's stays.
    void updateToolTip();

    bool myToolTipIsText = false;
};

#pragma once

#include "rvguiwidgets_export.h"

#include <QComboBox>

/*
 * A list whose shown entry gives way when its row has less room than the longest entry
 * asks: the entry is drawn elided at the right (a plain list would cut it off mid-word) and
 * the tool tip then holds it whole. The size hint stays the longest entry's. Not for editable lists, whose line edit
 * draws the text.
 */
class RVGUIWIDGETS_EXPORT RVElidingComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit RVElidingComboBox(QWidget *theParent = nullptr);

    /// The arrow and the first characters of the longest entry.
    QSize minimumSizeHint() const override;

    /// The current entry as drawn at the current width.
    QString shownText() const;

protected:
    bool event(QEvent *theEvent) override;
    void paintEvent(QPaintEvent *theEvent) override;

private:
    /// The whole entry as tool tip while it is elided; a tool tip of the caller's stays.
    void updateToolTip();

    bool myToolTipIsText = false;
};

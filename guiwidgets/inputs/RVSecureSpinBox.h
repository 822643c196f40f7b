#pragma once

#include "rvguiwidgets_export.h"

#include <QSpinBox>

/// A spin box whose arrows step once per press: holding the button does not repeat.
class RVGUIWIDGETS_EXPORT RVSecureSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit RVSecureSpinBox(QWidget *theParent);

protected:
    /// The press-and-hold repetition runs on timers; they do nothing here.
    void timerEvent(QTimerEvent *theEvent) override;
};

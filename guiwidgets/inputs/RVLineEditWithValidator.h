#pragma once

#include "rvguiwidgets_export.h"

#include <QLineEdit>

class QValidator;

/*
 * A line edit that announces whether its content is acceptable, so that a dialog can
 * enable its confirm button. A hidden or disabled edit counts as acceptable; otherwise its
 * text must be acceptable to the validator. Announced on every text change and whenever
 * the edit is shown, hidden, enabled or disabled, also when the result did not change.
 */
class RVGUIWIDGETS_EXPORT RVLineEditWithValidator : public QLineEdit
{
    Q_OBJECT

public:
    /// A case-sensitive regular expression validator for thePattern, owned by the edit.
    RVLineEditWithValidator(const QString &thePattern, QWidget *theParent);
    /// theValidator stays the caller's.
    RVLineEditWithValidator(QValidator *theValidator, QWidget *theParent);

Q_SIGNALS:
    void acceptableChanged(bool);

protected Q_SLOTS:
    void emitAcceptable();

protected:
    void changeEvent(QEvent *theEvent) override;
    void showEvent(QShowEvent *theEvent) override;
    void hideEvent(QHideEvent *theEvent) override;

private:
    void watchAcceptability();
};

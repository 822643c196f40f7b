/*
 * Reports through acceptableChanged whether the content may be accepted. Both constructors set the
 * validator and then call watchAcceptability; text changes, enabling and showing or hiding end in
 * emitAcceptable, which works the answer out afresh and stores nothing.
 */
#include "guiwidgets/inputs/RVLineEditWithValidator.h"

#include <QEvent>
#include <QRegExpValidator>

RVLineEditWithValidator::RVLineEditWithValidator(const QString &thePattern, QWidget *theParent)
    : QLineEdit(theParent)
{
    setValidator(new QRegExpValidator(QRegExp(thePattern, Qt::CaseSensitive, QRegExp::RegExp), this));
    watchAcceptability();
}

RVLineEditWithValidator::RVLineEditWithValidator(QValidator *theValidator, QWidget *theParent)
    : QLineEdit(theParent)
{
    setValidator(theValidator);
    watchAcceptability();
}

void RVLineEditWithValidator::watchAcceptability()
{
    connect(this, &QLineEdit::textChanged, this, &RVLineEditWithValidator::emitAcceptable);
    emitAcceptable();
}

void RVLineEditWithValidator::emitAcceptable()
{
    // isVisible() is false as well while a parent is hidden, so an edit on a hidden page does not
    // hold up the dialog.
    Q_EMIT acceptableChanged(!isVisible() || !isEnabled() || hasAcceptableInput());
}

void RVLineEditWithValidator::changeEvent(QEvent *theEvent)
{
    QLineEdit::changeEvent(theEvent);
    if (theEvent->type() == QEvent::EnabledChange)
        emitAcceptable();
}

void RVLineEditWithValidator::showEvent(QShowEvent *theEvent)
{
    QLineEdit::showEvent(theEvent);
    emitAcceptable();
}

void RVLineEditWithValidator::hideEvent(QHideEvent *theEvent)
{
    QLineEdit::hideEvent(theEvent);
    emitAcceptable();
}

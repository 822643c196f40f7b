/*
 * A small value without setters for mode and state; only the text can be replaced, which
 * RVToolTip::addText() uses to update an entry in place.
 */
#pragma once

#include "rvguiwidgets_export.h"

#include <QIcon>
#include <QString>

/// One tool-tip text for one icon mode and state.
class RVGUIWIDGETS_EXPORT RVToolTipEntry
{
public:
    // Gives an empty text for Normal and Off.
    RVToolTipEntry() = default;
    RVToolTipEntry(const QString &theText, QIcon::Mode theMode, QIcon::State theState);

    QString text() const { return myText; }
    void setText(const QString &theText) { myText = theText; }
    QIcon::Mode mode() const { return myMode; }
    QIcon::State state() const { return myState; }

private:
    QString myText;
    QIcon::Mode myMode = QIcon::Normal;
    QIcon::State myState = QIcon::Off;
};

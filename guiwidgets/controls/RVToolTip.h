#pragma once

#include "guiwidgets/controls/RVToolTipEntry.h"
#include "rvguiwidgets_export.h"

#include <QIcon>
#include <QSharedDataPointer>
#include <QString>

class RVToolTipImpl;

/*
 * Tool-tip texts per icon mode and state, so that a disabled or checked button can
 * explain itself differently. A missing text is looked up in the same fall-back order
 * that an icon uses for its pictures. An implicitly shared value.
 */
class RVGUIWIDGETS_EXPORT RVToolTip
{
public:
    RVToolTip();
    RVToolTip(const QString &theText, QIcon::Mode theMode, QIcon::State theState);
    RVToolTip(const char *theText, QIcon::Mode theMode, QIcon::State theState);
    RVToolTip(const RVToolTip &theOther);
    RVToolTip &operator=(const RVToolTip &theOther);
    virtual ~RVToolTip();

    /// The best text for theMode and theState; empty when there is none.
    QString text(QIcon::Mode theMode, QIcon::State theState) const;
    /// Sets the text of exactly theMode and theState.
    void addText(const QString &theText, QIcon::Mode theMode, QIcon::State theState);
    /// No entry at all; an entry with an empty text counts as one.
    bool isNull() const;

private:
    QSharedDataPointer<RVToolTipImpl> d;
};

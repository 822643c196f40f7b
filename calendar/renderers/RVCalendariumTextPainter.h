#pragma once

#include "rvcalendar_export.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

/*
 * Draws text into a rectangle in the painter's font, pixel for pixel as
 * QPainter::drawText(rect, flags, text) does.
 *
 * QPainter::setFont() gives every call a font object of its own, and Qt looks each one up
 * again under its process-wide font lock on first use; with many threads painting that
 * lock serialises them. This keeps one copy of each font it meets, so a font is looked up
 * once and later texts only ask its loaded engine. Flags, texts and fonts it does not lay
 * out itself (mnemonics, tabs, length variants, right-to-left text, underlines) go to
 * QPainter::drawText.
 *
 * Belongs to one thread, like the renderer that holds it: Qt's font engines are per thread.
 */
class RVCALENDAR_EXPORT RVCalendariumTextPainter
{
public:
    void drawText(QPainter &thePainter, const QRectF &theRect, int theFlags, const QString &theText);

private:
    struct LoadedFont
    {
        QFont font;
        int dpi;
        qreal leading;
    };

    /// Whether drawText() lays out theText in thePainter's font with theFlags itself.
    static bool laysOut(const QPainter &thePainter, int theFlags, const QString &theText);
    /// The kept copy of thePainter's font, made on first use.
    const LoadedFont &loadedFont(const QPainter &thePainter);

    std::vector<LoadedFont> myFonts;
};

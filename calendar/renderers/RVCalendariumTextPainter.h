#pragma once

#include "rvcalendar_export.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class QPainter;

/*
 * Draws text into a rectangle in the painter's font, pixel for pixel as
 * QPainter::drawText(rect, flags, text) does.
 *
 * QPainter::setFont() gives every call a font object of its own, and Qt looks each one up
 * again under its process-wide font lock on first use; with many threads painting that
 * lock serialises them. This keeps one copy of each font it meets, so a font is looked up
 * once and later texts only ask its loaded engine, and it keeps the texts it has laid out
 * (at most 1024). Flags, texts and fonts it does not lay out itself (mnemonics, tabs, length
 * variants, right-to-left text, underlines) go to QPainter::drawText.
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
    struct LayoutKey
    {
        std::size_t font;
        QString text;
        int flags;
        QSizeF size;
        Qt::LayoutDirection direction;

        bool operator<(const LayoutKey &theOther) const
        {
            return std::make_tuple(font, std::cref(text), flags, size.width(), size.height(), direction) <
                std::make_tuple(theOther.font, std::cref(theOther.text), theOther.flags, theOther.size.width(),
                                theOther.size.height(), theOther.direction);
        }
    };
    struct LaidOutText
    {
        QTextLayout layout;
        qreal width = 0;
        qreal height = 0;
    };

    /// Whether drawText() lays out theText in thePainter's font with theFlags itself.
    static bool laysOut(const QPainter &thePainter, int theFlags, const QString &theText);
    /// The index of the kept copy of thePainter's font, made on first use.
    std::size_t loadedFont(const QPainter &thePainter);
    /// theText laid out for a rectangle of theSize, kept: the same text in cells of one size
    /// (the year's day numbers and weekday names) is laid out once.
    const LaidOutText &laidOut(const QPainter &thePainter, const QSizeF &theSize, int theFlags, const QString &theText);

    std::vector<LoadedFont> myFonts;
    std::map<LayoutKey, std::unique_ptr<LaidOutText>> myLayouts;
};

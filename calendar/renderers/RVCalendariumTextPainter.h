#pragma once

#include "rvcalendar_export.h"

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

class QPainter;

/*
 * Draws text into a rectangle in the painter's font, pixel for pixel as
 * QPainter::drawText(rect, flags, text) does, and measures texts as QFontMetrics and
 * QFontMetricsF do.
 *
 * Qt looks up every new font object under its process-wide font lock, and each question to a
 * font (a height, a text's width, a text to shape) takes that lock again; with many threads
 * painting it serialises them. This keeps one copy of each font it meets with its heights,
 * the widths it measured (at most 256 texts a font) and the texts it laid out (at most 1024),
 * so later cells ask Qt nothing. Flags, texts and fonts it does not lay out itself
 * (mnemonics, tabs, length variants, right-to-left text, underlines) go to
 * QPainter::drawText.
 *
 * One belongs to each thread (ofThisThread()), since Qt's font engines are per thread: the
 * renderers one after the other on a thread, like the thumbnail jobs of a pool thread, find
 * what the earlier ones kept. It keeps at most 256 fonts and starts afresh past them.
 */
class RVCALENDAR_EXPORT RVCalendariumTextPainter
{
public:
    /// The calling thread's.
    static RVCalendariumTextPainter &ofThisThread();

    void drawText(QPainter &thePainter, const QRectF &theRect, int theFlags, const QString &theText);
    /// The width of theText and the height of theFont as QFontMetricsF gives them on a device
    /// of theDpi.
    QSizeF sizeF(const QFont &theFont, int theDpi, const QString &theText);
    /// The same in whole pixels, as QFontMetrics gives them.
    QSize size(const QFont &theFont, int theDpi, const QString &theText);

private:
    struct FontKey
    {
        QFont font;
        int dpi;

        bool operator==(const FontKey &theOther) const { return dpi == theOther.dpi && font == theOther.font; }
    };
    struct FontKeyHash
    {
        std::size_t operator()(const FontKey &theKey) const;
    };
    struct KeptFont
    {
        /// At its device's resolution, so that metrics of it share its loaded engines.
        QFont font;
        qreal leading;
        qreal height;
        int pixelHeight;
        std::map<QString, qreal> widths;
        std::map<QString, int> pixelWidths;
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
    /// The index of the kept copy of theFont at theDpi, made on first use.
    std::size_t keptFont(const QFont &theFont, int theDpi);
    /// theText laid out for a rectangle of theSize, kept: the same text in cells of one size
    /// (the year's day numbers and weekday names) is laid out once.
    const LaidOutText &laidOut(const QPainter &thePainter, const QSizeF &theSize, int theFlags, const QString &theText);

    std::vector<KeptFont> myFonts;
    std::unordered_map<FontKey, std::size_t, FontKeyHash> myFontIndex;
    std::map<LayoutKey, std::unique_ptr<LaidOutText>> myLayouts;
};

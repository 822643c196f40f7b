#pragma once

#include "enums/RVTextFormatChanges.h"
#include "modelbase/text/RVOutlineConfig.h"
#include "rvmodelbase_export.h"

#include <QColor>
#include <QDebug>
#include <QDomElement>
#include <QFlags>
#include <QFont>
#include <QSharedDataPointer>
#include <QSizeF>
#include <QTextBlockFormat>
#include <QTextCharFormat>

class RVTextFormatImpl;

/// A set of text format properties, one RVTextFormatChanges bit each.
using RVTextFormatChangeSet = QFlags<RVTextFormatChanges>;

/*
 * The text format of a text area: font, text and background colour, alignment, indent
 * and vertical indent margins and the letters' outline, with a flag saying whether it
 * holds anything. An implicitly shared value; every change detaches and makes it valid.
 *
 * Template files carry it as attributes of the text area ("font", "foregroundColor",
 * "backgroundColor", "Alignment", "IndentMargin", "VerticalIndentMargin"; the outline is
 * written beside it by the area), SVG templates as a style text. Fonts given to the
 * constructors are bound to the 254-dpi device; fonts set or read are kept as they come.
 */
class RVMODELBASE_EXPORT RVTextFormat
{
public:
    /// Margins read from files lie within this many units either way (a metre); what is no
    /// number keeps the margin.
    static constexpr double ourMaximumMargin = 10000.0;

    /// The 254-dpi default font, black on transparent, left, margins 50; not valid.
    RVTextFormat();
    RVTextFormat(const QFont &theFont, const QColor &theFGColor, const QColor &theBGColor, Qt::Alignment theAlignment,
                 double theIndentMargin, const RVOutlineConfig &theOutline);
    /// The margins' width is the indent margin, their height the vertical one.
    RVTextFormat(const QFont &theFont, const QColor &theFGColor, const QColor &theBGColor, Qt::Alignment theAlignment,
                 const QSizeF &theMargins, const RVOutlineConfig &theOutline);
    /// From a text editor's formats; the outline is the character format's text-outline
    /// pen, switched on when theWithOutline and its colour is not transparent.
    RVTextFormat(const QTextCharFormat &theCharFormat, const QTextBlockFormat &theBlockFormat, const QColor &theBGColor,
                 const double &theIndentMargin, const bool &theWithOutline);
    RVTextFormat(const RVTextFormat &theOther);
    RVTextFormat &operator=(const RVTextFormat &theOther);
    ~RVTextFormat();

    QFont font() const;
    QColor fgColor() const;
    QColor bgColor() const;
    Qt::Alignment alignment() const;
    double indentMargin() const;
    double verticalIndentMargin() const;
    RVOutlineConfig outlineConfig() const;
    QColor outlineColor() const;
    double outlineWidth() const;
    bool isValid() const;

    bool operator==(const RVTextFormat &theOther) const;
    bool operator!=(const RVTextFormat &theOther) const { return !(*this == theOther); }

    /// Only the properties of theChanges; background, alignment and margins have no place
    /// in a character format.
    QTextCharFormat textCharFormat(RVTextFormatChangeSet theChanges) const;
    /// The alignment when theChanges holds it, else an empty format.
    QTextBlockFormat blockFormat(RVTextFormatChangeSet theChanges) const;

    /// The attributes on theElement itself.
    void write(QDomElement &theElement) const;

    void setFont(const QFont &theFont);
    void setFontFamily(const QString &theFamily);
    void setFontPointSize(int thePointSize);
    void setFontBold(bool theBold);
    void setFontItalic(bool theItalic);
    void setFontUnderline(bool theUnderline);
    void setFGColor(const QColor &theColor);
    /// An invalid colour is stored as transparent.
    void setBGColor(const QColor &theColor);
    void setAlignment(Qt::Alignment theAlignment);
    void setIndentMargin(double theMargin);
    void setVerticalIndentMargin(double theMargin);
    void setOutlineConfig(const RVOutlineConfig &theOutline);
    void setOutlineEnabled(const bool &theEnabled);
    void setOutlineColor(const QColor &theColor);
    /// Cut towards zero to whole drawing units.
    void setOutlineWidth(double theWidth);

    /// The attributes that write() gives; an absent colour is transparent, absent font,
    /// alignment and margins stay. A font size beyond 10000 (points or pixels) keeps the
    /// size the font had; margins are bounded by ourMaximumMargin.
    void read(const QDomNode &theNode);
    /// Applies a style text of "key: value" entries separated by ";" (font-style,
    /// font-weight, font-family, fill, font-size in pt or px at theResolution dots per
    /// inch, text-align) and returns the bits of the keys it met. Sizes that do not come
    /// to 1 to 10000 points leave the size as it is.
    RVTextFormatChangeSet parseTextStyle(const QString &theStyle, double theResolution);

    /// Takes the properties of theChanges from theOther; valid afterwards even with none.
    void merge(const RVTextFormat &theOther, RVTextFormatChanges theChanges);
    void merge(const RVTextFormat &theOther, RVTextFormatChangeSet theChanges);
    RVTextFormat merged(const RVTextFormat &theOther, RVTextFormatChanges theChanges) const;
    RVTextFormat merged(const RVTextFormat &theOther, RVTextFormatChangeSet theChanges) const;

    /// Marks the format empty and keeps its values.
    void invalidate();

private:
    QSharedDataPointer<RVTextFormatImpl> d;
};

RVMODELBASE_EXPORT QDebug operator<<(QDebug theDebug, const RVTextFormat &theFormat);

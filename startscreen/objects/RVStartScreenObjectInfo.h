#pragma once

#include "rvstartscreen_export.h"

#include <QFlags>
#include <QRectF>
#include <QSize>
#include <QString>

class QDomElement;
class QWidget;

/*
 * Where a tile places one element: position and size as the layout file writes them, the
 * letters after the numbers as alignment bits, aspect ratio and scale mode.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenObjectInfo
{
public:
    /// Bit numbers are those the tile layout tests; the letter is the attribute's.
    enum AlignmentFlag : quint32 {
        XLeft = 1u << 0,               ///< xpos "L"
        YTop = 1u << 1,                ///< ypos "T"
        XRight = 1u << 2,              ///< xpos "R"
        YBottom = 1u << 3,             ///< ypos "B"
        XCenter = 1u << 4,             ///< xpos "C"
        YCenter = 1u << 5,             ///< ypos "C"
        YOfWidth = 1u << 6,            ///< ypos "X"
        XOfHeight = 1u << 7,           ///< xpos "Y"
        WidthOfHeight = 1u << 8,       ///< width "Y"
        HeightOfWidth = 1u << 9,       ///< height "X"
        XPercent = 1u << 10,           ///< xpos "%"
        YPercent = 1u << 11,           ///< ypos "%"
        WidthPercent = 1u << 12,       ///< width "%"
        HeightPercent = 1u << 13,      ///< height "%"
        XFromLeft = 1u << 14,          ///< xpos "l"
        YFromTop = 1u << 15,           ///< ypos "t"
        XFromRight = 1u << 16,         ///< xpos "r"
        YFromBottom = 1u << 17,        ///< ypos "b"
        XFromCenter = 1u << 18,        ///< xpos "c"
        YFromCenter = 1u << 19,        ///< ypos "c"
        WidthMinus = 1u << 20,         ///< width "-"
        HeightMinus = 1u << 21,        ///< height "-"
        XProportional = 1u << 22,      ///< xpos "p"
        YProportional = 1u << 23,      ///< ypos "p"
        WidthProportional = 1u << 24,  ///< width "p"
        HeightProportional = 1u << 25, ///< height "p"
        XSequenceRight = 1u << 26,     ///< xpos "a"
        XSequenceLeft = 1u << 27,      ///< xpos "s"
        WidthTimesImage = 1u << 28,    ///< width "m"
        HeightTimesImage = 1u << 29,   ///< height "m"
        Scaled = 1u << 30,             ///< "f" in any of the four
        SetByCode = 1u << 31           ///< never read from a file
    };
    Q_DECLARE_FLAGS(Alignment, AlignmentFlag)

    enum Scale { ScaleFix = 0, ScaleFillIn = 1, ScaleFit = 2 };

    RVStartScreenObjectInfo() = default;
    /// theWidget shows the element and is never null.
    RVStartScreenObjectInfo(const QDomElement &theElement, QWidget *theWidget);

    void setRect(const QRectF &theRect) { myRect = theRect; }
    QRectF rect() const { return myRect; }
    QPointF topLeft() const { return myRect.topLeft(); }
    QSizeF size() const { return myRect.size(); }
    void setImageSize(const QSize &theSize) { myImageSize = theSize; }
    QSize imageSize() const { return myImageSize; }
    void setAlignment(Alignment theAlignment) { myAlignment = theAlignment; }
    void addAlignment(Alignment theAlignment) { myAlignment |= theAlignment; }
    Alignment alignment() const { return myAlignment; }
    bool hasAlignment(Alignment theAlignment) const { return (myAlignment & theAlignment) != 0; }
    void setKeepAspectRatio(bool theKeep) { myKeepAspectRatio = theKeep; }
    bool keepAspectRatio() const { return myKeepAspectRatio; }
    void setScaleType(Scale theScale) { myScaleType = theScale; }
    void setScaleType(const QString &theWord) { myScaleType = parseScaleType(theWord); }
    Scale scaleType() const { return myScaleType; }
    void setMovable(bool theMovable) { myMovable = theMovable; }
    bool isMovable() const { return myMovable; }
    void setTiled(bool theTiled) { myTiled = theTiled; }
    bool isTiled() const { return myTiled; }

    /// "fix" 0, "fillin" 1 (any case), anything else 2.
    Scale parseScaleType(const QString &theWord) const;
    /// The leading number into *theNumber (0 when it does not convert); returns the letters.
    QString parseFloat(const QString &theText, double *theNumber) const;
    Alignment parseXPosAlignment(const QString &theLetters) const;
    Alignment parseYPosAlignment(const QString &theLetters) const;
    Alignment parseWidthAlignment(const QString &theLetters) const;
    Alignment parseHeightAlignment(const QString &theLetters) const;

private:
    QRectF myRect;
    QSize myImageSize {0, 0};
    Alignment myAlignment;
    bool myKeepAspectRatio = true;
    Scale myScaleType = ScaleFit;
    bool myMovable = true;
    bool myTiled = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RVStartScreenObjectInfo::Alignment)

#pragma once

#include "rvxml_export.h"

#include <QColor>
#include <QDateTime>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

/**
 * The typed readers through which every file format of the system reads its DOM.
 *
 * The conventions are the same everywhere:
 *  - a present value is trimmed, an absent one gives the caller's default;
 *  - booleans are read from the word lists myBooleanValueTrue / myBooleanValueFalse
 *    (compared lower-cased and exactly);
 *  - the single-name doubleAttribute forms accept "," as decimal point, nothing else does;
 *  - integers go through fastDecodeInt, which never wraps: a number beyond the int range
 *    does not decode;
 *  - colours are names, hex forms ("#RGB", "#RRGGBB", "#AARRGGBB" with alpha first, …)
 *    or a decimal ARGB number;
 *  - a rectangle's position and extent along one axis come from any two of start, centre,
 *    end and length under the synonym lists below (the segment rule).
 *
 * No reader fails, logs or throws: every bad value turns into a defined result. All
 * members are static and read only constant data, so any thread may call them.
 * Readers of other libraries derive from this class.
 */
class RVXML_EXPORT RVXMLParser
{
public:
    RVXMLParser() = default;

    // Attribute-name synonyms, in order of precedence (compared case-sensitively).
    static const QStringList myLeftNames;
    static const QStringList myCenterXNames;
    static const QStringList myRightNames;
    static const QStringList myWidthNames;
    static const QStringList myTopNames;
    static const QStringList myCenterYNames;
    static const QStringList myBottomNames;
    static const QStringList myHeightNames;

    static const QStringList myBooleanValueTrue;
    static const QStringList myBooleanValueFalse;

    /// The attribute names of readSize and readSizeF.
    static const QString myWidthName;
    static const QString myHeightName;

    /// The marker of an absent value in readSegmentF: the largest finite double.
    static double notANumber();

    // Attribute readers on an element.
    static QString attribute(const QDomElement &theElement, const QString &theName, const QString &theDefault);
    static QString lowerAttribute(const QDomElement &theElement, const QString &theName, const QString &theDefault);
    static int intAttribute(const QDomElement &theElement, const QString &theName, int theDefault);
    static double doubleAttribute(const QDomElement &theElement, const QString &theName, double theDefault);
    static bool boolAttribute(const QDomElement &theElement, const QString &theName, bool theDefault);
    /// Absent: the default when valid, else transparent; present: readColor of the raw value.
    static QColor colorAttribute(const QDomElement &theElement, const QString &theName, const QColor &theDefault);
    /// The value (or the default text) in the form "yyyyMMddHHmm"; invalid when it does not parse.
    static QDateTime dateTimeAttribute(const QDomElement &theElement, const QString &theName,
                                       const QString &theDefaultText);
    static QDateTime dateTimeAttribute(const QDomElement &theElement, const QString &theName, Qt::DateFormat theFormat,
                                       const QDateTime &theDefault);
    /// lowerAttribute of "referenceid".
    static QString referenceID(const QDomElement &theElement, const QString &theDefault);

    // The same on an attribute map; the map form of colorAttribute reads the trimmed value.
    static QString attribute(const QDomNamedNodeMap &theMap, const QString &theName, const QString &theDefault);
    static QString lowerAttribute(const QDomNamedNodeMap &theMap, const QString &theName, const QString &theDefault);
    static int intAttribute(const QDomNamedNodeMap &theMap, const QString &theName, int theDefault);
    static double doubleAttribute(const QDomNamedNodeMap &theMap, const QString &theName, double theDefault);
    static bool boolAttribute(const QDomNamedNodeMap &theMap, const QString &theName, bool theDefault);
    static QColor colorAttribute(const QDomNamedNodeMap &theMap, const QString &theName, const QColor &theDefault);

    // Readers over a list of names: the first name whose trimmed value is not empty
    // decides, even when its value does not decode.
    /// True and *theValue set (0 when it does not decode) when a name is found; *theValue untouched otherwise.
    static bool intAttribute(const QDomNamedNodeMap &theMap, const QStringList &theNames, int *theValue);
    static int intAttribute(const QDomNamedNodeMap &theMap, const QStringList &theNames, int theDefault);
    /// No "," as decimal point here.
    static double doubleAttribute(const QDomNamedNodeMap &theMap, const QStringList &theNames, double theDefault);

    // Readers of the text of a child element (not trimmed).
    static QString text(const QDomNode &theNode, const QString &theName, const QString &theDefault);
    static QString text(const QDomNode &theNode, const QString &theChildName, const QString &theName,
                        const QString &theDefault);
    static int intText(const QDomNode &theNode, const QString &theName, int theDefault);
    static double doubleText(const QDomNode &theNode, const QString &theName, double theDefault);
    static bool boolText(const QDomNode &theNode, const QString &theName, bool theDefault);
    static QDateTime dateTimeText(const QDomNode &theNode, const QString &theName, Qt::DateFormat theFormat,
                                  const QDateTime &theDefault);
    /// The element's own text; the default when it does not decode (blanks only give 0).
    static int intValue(const QDomElement &theElement, int theDefault);

    // Compound readers.
    static QSize readSize(const QDomElement &theElement);
    /// A trailing unit ("210mm") is dropped before the number is read.
    static QSizeF readSizeF(const QDomElement &theElement);
    /// bold, face (default "Arial"), italic and size (over fontsize, default 12) on the
    /// 254-dpi default font; a size that is not positive keeps the default font's size.
    static QFont readFont(const QDomElement &theElement);
    static QPointF readPointF(const QDomNamedNodeMap &theMap, const QString &theXName, const QString &theYName,
                              double theXDefault, double theYDefault);
    /// Each value defaults to 1.0; not normalised.
    static QRectF readRectF(const QDomNamedNodeMap &theMap, const QString &theXName, const QString &theYName,
                            const QString &theWidthName, const QString &theHeightName);
    /// Inclusive edges, swapped when reversed; (0, 0, -1, -1) when an axis cannot be read.
    static QRect readRect(const QDomNamedNodeMap &theMap);
    /// Normalised; QRectF(0, 0, 0, 0) when an axis cannot be read.
    static QRectF readRectF(const QDomNamedNodeMap &theMap);

    /**
     * The segment rule: start and length of one axis from the first pair present of
     * (start, end), (start, length), (end, length), (centre, length), (centre, start),
     * (centre, end). The end is exclusive. False, with start INT_MAX and length 0, when
     * fewer than two values are present or the result does not fit in an int.
     */
    static bool readSegment(const QDomNamedNodeMap &theMap, const QStringList &theStartNames,
                            const QStringList &theCenterNames, const QStringList &theEndNames,
                            const QStringList &theLengthNames, int *theStart, int *theLength);
    /// The same on reals; false with start notANumber() and length 0.
    static bool readSegmentF(const QDomNamedNodeMap &theMap, const QStringList &theStartNames,
                             const QStringList &theCenterNames, const QStringList &theEndNames,
                             const QStringList &theLengthNames, double *theStart, double *theLength);

    /// The first child element whose raw attribute equals theValue exactly; null when none does.
    static QDomElement findChildWithAttribute(const QDomNode &theNode, const QString &theAttributeName,
                                              const QString &theValue);

    // Single values.
    /**
     * Decimal integer of the whole text, surrounding white space allowed, "-" allowed,
     * "+" not; Unicode decimal digits count. Allocates nothing and ignores the locale.
     * Empty text: 0 and failure; blanks only or a lone "-": 0 and success; anything
     * else that is not a number, or a number outside the int range: 0 and failure.
     */
    static int fastDecodeInt(const QString &theText, bool *theOk);
    /// A colour name or hex form, else a decimal ARGB number, else transparent black;
    /// a null text gives an invalid colour.
    static QColor readColor(const QString &theText);
    static bool booleanValue(const QString &theText, bool theDefault);
    static QString normalizeDecimalPoint(const QString &theText);
};

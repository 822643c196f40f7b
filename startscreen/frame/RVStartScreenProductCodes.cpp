/*
 * Recognises photo-book and card-set codes inside longer texts by regular expressions, each
 * compiled once on first use. The expressions are not anchored, so a code may stand anywhere in
 * the text.
 */
#include "startscreen/frame/RVStartScreenProductCodes.h"

#include "enums/RVProductTypeEnum.h"

#include <QRegularExpression>

namespace {

// The greeting-card codes of the product-type table, one per ten-card set ending.
QRegularExpression cardSetExpression(const char *theEnding)
{
    // One to three capitals, one to three digits, then the ending: "AB12S10" fits the ending
    // "S10", while "AB12C10" does not.
    return QRegularExpression(QStringLiteral("[A-Z]{1,3}\\d{1,3}") + QLatin1String(theEnding));
}

const QRegularExpression &bookExpression(bool theSuffixRequired)
{
    static const QRegularExpression theWithSuffix(QStringLiteral("(%1\\d+)_\\d+").arg(RVProductCode::BookPrefix));
    static const QRegularExpression theOptional(QStringLiteral("(%1\\d+)(_\\d+)?").arg(RVProductCode::BookPrefix));
    return theSuffixRequired ? theWithSuffix : theOptional;
}

} // namespace

QString RVStartScreenProductCodes::bookCode(const QString &theText, bool theSuffixRequired)
{
    // Group 1 is the prefix with its digits, without the suffix. Without a match captured()
    // returns a null string, which callers see as empty.
    return bookExpression(theSuffixRequired).match(theText).captured(1);
}

bool RVStartScreenProductCodes::isIdenticalCardSet(const QString &theText)
{
    static const QRegularExpression theExpression = cardSetExpression("S10");
    return theExpression.match(theText).hasMatch();
}

bool RVStartScreenProductCodes::isMixedCardSet(const QString &theText)
{
    static const QRegularExpression theExpression = cardSetExpression("C10");
    return theExpression.match(theText).hasMatch();
}

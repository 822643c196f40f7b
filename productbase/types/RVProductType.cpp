#include "productbase/types/RVProductType.h"

#include <QHash>
#include <QRegularExpression>

namespace {

QString latin1(const char *theText)
{
    return QString::fromLatin1(theText);
}

QRegularExpression wholeText(const QString &thePattern)
{
    QRegularExpression expression(QRegularExpression::anchoredPattern(thePattern));
    expression.optimize();
    return expression;
}

bool isWallDecorValue(qint32 theType)
{
    return theType >= PRODUCT_TYPE_UNSPECIFIC_WALL_DECOR && theType <= PRODUCT_TYPE_FAMILY_412 &&
        theType != PRODUCT_TYPE_SMALL_PRINT;
}

// The expressions of the code forms, matched as whole texts. Qt locks a mutex of the
// expression and counts references to it in every match, so one object shared by all
// threads makes them queue; each thread compiles its own, once.
struct CodeExpressions
{
    CodeExpressions()
    {
        using namespace RVProductCode;
        prefixed = wholeText(QStringLiteral("((%1|%2|%3)\\d+).*")
                                 .arg(latin1(BookPrefix), latin1(CalendarPrefix), latin1(Family402Prefix)));
        // "DP" is a wall-decor suffix that no code of the table carries.
        sized = wholeText(QStringLiteral("\\d+x\\d+(DP|%1|%2|%3|%4|%5)")
                              .arg(latin1(Family403Suffix), latin1(Family407Suffix), latin1(Family404Suffix),
                                   latin1(Family406Suffix), latin1(Family408Prefix)));
        largeFormat = wholeText(latin1(Family408Prefix) + QStringLiteral("\\d+"));
        greetingCard = wholeText(QStringLiteral("[A-Z]{1,3}\\d{1,3}[SC]10"));
    }

    /// Book, calendar and family-402 codes; the first capture is the prefix with its digits.
    QRegularExpression prefixed;
    QRegularExpression sized;
    QRegularExpression largeFormat;
    /// The names of the unspecific gifts that are cards.
    QRegularExpression greetingCard;
};

const CodeExpressions &codeExpressions()
{
    static thread_local const CodeExpressions theExpressions;
    return theExpressions;
}

// What the code table tells beyond the values, built on first use and only read afterwards.
struct CodeTable
{
    CodeTable()
    {
        using namespace RVProductCode;
        smallPrint = latin1("10x15") + latin1(Family407Suffix);
        otherSmallPrint = latin1("13x18") + latin1(Family407Suffix);
        const QString bookPrefix = latin1(BookPrefix);
        const QString calendarPrefix = latin1(CalendarPrefix);
        const auto &codes = EnumHelper::globalMapProductTypeEnumString();
        for (auto code = codes.cbegin(); code != codes.cend(); ++code) {
            if (code.key().startsWith(bookPrefix))
                codedClasses.insert(code.value(), PRODUCT_CLASS_BOOK);
            else if (code.key().startsWith(calendarPrefix))
                codedClasses.insert(code.value(), PRODUCT_CLASS_CALENDAR);
        }
    }

    /// The small print sizes, value 405 in the table; also the name of that value.
    QString smallPrint;
    QString otherSmallPrint;
    /// The class of each book and calendar value, by the prefix of its code.
    QHash<qint32, RVProductClass> codedClasses;
};

const CodeTable &codeTable()
{
    static const CodeTable theTable;
    return theTable;
}

} // namespace

RVProductType::RVProductType(const QString &theCode)
    : myType(PRODUCT_TYPE_UNKNOWN)
    , myName(theCode)
    , myProductClass(PRODUCT_CLASS_UNCLASSIFIED)
{
    if (theCode.isEmpty())
        return;
    const CodeExpressions &expressions = codeExpressions();
    const CodeTable &table = codeTable();
    const QRegularExpressionMatch prefixed = expressions.prefixed.match(theCode);
    if (prefixed.hasMatch()) {
        myName = prefixed.captured(1);
        myType = EnumHelper::decodeProductTypeEnum(myName);
    } else if (theCode == table.smallPrint || theCode == table.otherSmallPrint) {
        myType = PRODUCT_TYPE_UNSPECIFIC_GIFT;
    } else if (expressions.sized.match(theCode).hasMatch() || expressions.largeFormat.match(theCode).hasMatch()) {
        myType = PRODUCT_TYPE_UNSPECIFIC_WALL_DECOR;
    } else {
        myType = EnumHelper::decodeProductTypeEnum(theCode);
        if (myType == PRODUCT_TYPE_UNKNOWN)
            myType = PRODUCT_TYPE_UNSPECIFIC_GIFT;
    }
    myProductClass = findProductClass();
}

RVProductType::RVProductType(RVProductTypeEnum theType)
    : myType(theType)
    , myProductClass(PRODUCT_CLASS_UNCLASSIFIED)
{
    myName = productName(theType);
    myProductClass = findProductClass();
}

RVProductType::RVProductType(const QString &theName, RVProductTypeEnum theType)
    : myType(theType)
    , myName(theName)
    , myProductClass(PRODUCT_CLASS_UNCLASSIFIED)
{
    myProductClass = findProductClass();
}

QString RVProductType::productName(RVProductTypeEnum theType) const
{
    const CodeTable &table = codeTable();
    if (table.codedClasses.contains(theType))
        return EnumHelper::encodeExclusiveProductTypeEnum(theType);
    if (theType == PRODUCT_TYPE_SMALL_PRINT)
        return table.smallPrint;
    if (theType == PRODUCT_TYPE_UNSPECIFIC_GIFT || isWallDecorValue(theType))
        return myName;
    return QStringLiteral("UNKNOWN");
}

QString RVProductType::toString() const
{
    if (myType == PRODUCT_TYPE_UNKNOWN)
        return QStringLiteral("unknown type");
    if (const char *formatName = RVProductCode::formatName(myType))
        return latin1(formatName);
    if (myType == PRODUCT_TYPE_UNSPECIFIC_GIFT)
        return QStringLiteral("Geschenk: ") + myName;
    if (isWallDecorValue(myType))
        return QStringLiteral("Deko: ") + myName;
    return QStringLiteral("RVProductType::toString(): keine Ahnung. %1 - %2").arg(QString::number(myType), myName);
}

RVProductClass RVProductType::findProductClass() const
{
    if (myType == PRODUCT_TYPE_UNSPECIFIC_GIFT)
        return codeExpressions().greetingCard.match(myName).hasMatch() ? PRODUCT_CLASS_CARD : PRODUCT_CLASS_GIFT;
    if (myType == PRODUCT_TYPE_SMALL_PRINT)
        return PRODUCT_CLASS_GIFT;
    if (isWallDecorValue(myType))
        return PRODUCT_CLASS_DEKO;
    return codeTable().codedClasses.value(myType, PRODUCT_CLASS_UNCLASSIFIED);
}

bool RVProductType::operator==(const RVProductType &theOther) const
{
    if (myType != theOther.myType)
        return false;
    return !typeNameIsSignificant() || QString::compare(myName, theOther.myName, Qt::CaseInsensitive) == 0;
}

bool RVProductType::operator<(const RVProductType &theOther) const
{
    if (myType != theOther.myType)
        return myType < theOther.myType;
    // Ignoring case like ==, so that names equal up to case are one key in sorted maps too.
    return typeNameIsSignificant() && QString::compare(myName, theOther.myName, Qt::CaseInsensitive) < 0;
}

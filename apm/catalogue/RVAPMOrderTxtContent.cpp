/*
 * Reads the order lines of a record and answers look-ups in two ways: the frequent keys from
 * values stored by update, other keys by scanning the lines. Both ways rest on scanValue, so they
 * give the same answer. Stored values share their index with knownPrefixes().
 */
#include "apm/catalogue/RVAPMOrderTxtContent.h"

namespace {

const std::array<QString, 4> &knownPrefixes()
{
    static const std::array<QString, 4> thePrefixes {QStringLiteral("TYPE="), QStringLiteral("SCALE="),
                                                     QStringLiteral("SALESLINE="), QStringLiteral("BORDER=")};
    return thePrefixes;
}

QString prefixOf(const QString &theKey)
{
    return theKey.endsWith(QLatin1Char('=')) ? theKey : theKey + QLatin1Char('=');
}

} // namespace

RVAPMOrderTxtContent::RVAPMOrderTxtContent(const QDomElement &theRecord)
{
    update(theRecord);
}

void RVAPMOrderTxtContent::update(const QDomElement &theRecord)
{
    const QDomElement lines = theRecord.firstChildElement(QStringLiteral("order_txt_lines"));
    // A record without this element leaves head, lines and stored values untouched, so the three
    // still fit together.
    if (lines.isNull())
        return;
    myHead = lines.attribute(QStringLiteral("head"));
    myLines.clear();
    for (QDomElement line = lines.firstChildElement(); !line.isNull(); line = line.nextSiblingElement())
        myLines.append(line.text());
    // Must follow the filling of myLines, which scanValue reads: a line "scale=10" stores "10" for
    // "SCALE=".
    for (size_t i = 0; i < myKnownValues.size(); ++i)
        myKnownValues[i] = scanValue(knownPrefixes()[i]);
}

QString RVAPMOrderTxtContent::orderTxtValue(const QString &theKey) const
{
    // "type" becomes "type=" and gets the stored value of "TYPE=", even an empty one, without a
    // scan.
    const QString prefix = prefixOf(theKey);
    for (size_t i = 0; i < myKnownValues.size(); ++i) {
        if (prefix.compare(knownPrefixes()[i], Qt::CaseInsensitive) == 0)
            return myKnownValues[i];
    }
    return scanValue(prefix);
}

QString RVAPMOrderTxtContent::scanValue(const QString &thePrefix) const
{
    for (const QString &line : myLines) {
        if (line.startsWith(thePrefix, Qt::CaseInsensitive))
            return line.mid(thePrefix.size());
    }
    return QString();
}

/*
 * Cuts the XML text of a cell into parts once, so that filling it in is a plain walk over a list.
 * The constructor strips comments and splits at the placeholders; interpreted() joins the parts
 * again with the values given.
 */
#include "startscreen/objects/RVStartScreenCellLayoutTemplate.h"

#include "xml/dom/RVXMLBuilder.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &comment()
{
    // The match is the shortest one, as a greedy one would remove everything between the first and
    // the last comment. The dot also matches line breaks, for comments of several lines.
    static const QRegularExpression thePattern(QStringLiteral("<!--.*?-->"),
                                               QRegularExpression::DotMatchesEverythingOption);
    return thePattern;
}

const QRegularExpression &markup()
{
    static const QRegularExpression thePattern(QStringLiteral("\\[([\\w_]+)\\]"));
    return thePattern;
}

} // namespace

RVStartScreenCellLayoutTemplate::RVStartScreenCellLayoutTemplate(const QString &theText)
    : myValue(QString(theText).remove(comment()))
{
    int position = 0;
    QRegularExpressionMatchIterator matches = markup().globalMatch(myValue);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // The literal is appended even when empty, which keeps names at odd indexes: "[a][b]"
        // gives "", "a", "", "b", "".
        myParts.append(myValue.mid(position, match.capturedStart() - position));
        myParts.append(match.captured(1));
        position = match.capturedEnd();
    }
    // The rest after the last placeholder; a text without placeholders becomes this single part.
    myParts.append(myValue.mid(position));
}

QString RVStartScreenCellLayoutTemplate::interpreted(const QHash<QString, QString> &theReplacements) const
{
    QString text;
    for (int i = 0; i < myParts.size(); ++i) {
        // Values come from the objects file and the order server's messages: escaped, a
        // "<", "&" or quote can neither break the cell nor add elements to it.
        if (i % 2)
            text.append(RVXMLBuilder::escape(theReplacements.value(myParts.at(i))));
        else
            text.append(myParts.at(i));
    }
    return text;
}

bool RVStartScreenCellLayoutTemplate::definesInfoButton() const
{
    // Looks for the placeholder in the text without comments, so a commented-out headline does not
    // count.
    return myValue.contains(QLatin1String("[headline]"));
}

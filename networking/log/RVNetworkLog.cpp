#include "networking/log/RVNetworkLog.h"

#include "core/log/RVLogger.h"

#include <QRegularExpression>

namespace {

const QString MASK = QStringLiteral("XXX");

// The content of every element with a confidential name, up to its end tag.
void maskElements(QString *theText)
{
    static const QRegularExpression openTag(QStringLiteral(R"(<([A-Za-z_][\w.:-]*)(?:\s[^<>]*?)?(/?)>)"));
    int position = 0;
    QRegularExpressionMatch tag;
    while ((tag = openTag.match(*theText, position)).hasMatch()) {
        position = tag.capturedEnd();
        const QString name = tag.captured(1);
        if (!tag.captured(2).isEmpty() || !RVLogger::isConfidentialKey(name))
            continue;
        const int end = theText->indexOf(QLatin1String("</") + name, position);
        if (end < 0)
            continue;
        theText->replace(position, end - position, MASK);
        position += MASK.size();
    }
}

// Replaces the captured value theGroup of every match whose name (group 2) is confidential.
void maskValues(QString *theText, const QRegularExpression &thePattern, int theGroup)
{
    int position = 0;
    QRegularExpressionMatch match;
    while ((match = thePattern.match(*theText, position)).hasMatch()) {
        const QString name = QUrl::fromPercentEncoding(match.captured(2).toUtf8());
        if (!RVLogger::isConfidentialKey(name)) {
            position = match.capturedEnd();
            continue;
        }
        theText->replace(match.capturedStart(theGroup), match.capturedLength(theGroup), MASK);
        position = match.capturedStart(theGroup) + MASK.size();
    }
}

} // namespace

QString RVNetworkLog::mask(const QString &theText)
{
    // name="value" or name='value'
    static const QRegularExpression attribute(QStringLiteral(R"((^|[\s<,;{])([A-Za-z_][\w.:-]*)\s*=\s*(["'])(.*?)\3)"),
                                              QRegularExpression::DotMatchesEverythingOption);
    // ?name=value, &name=value, #name=value (a token in a redirect's fragment), or
    // name=value at the start of a form body
    static const QRegularExpression queryItem(QStringLiteral(R"((^|[?&;#])([^=&#\s"'<>?;]+)=([^&#\s"'<>;]+))"));
    // the value of a form field: its part head, an empty line, the value
    static const QRegularExpression formField(
        QStringLiteral(R"re((form-data;\s*name=)"([^"\r\n]*)"[^\r\n]*\r\n(?:[^\r\n]+\r\n)*\r\n([^\r\n]*))re"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = theText;
    maskElements(&text);
    maskValues(&text, formField, 3);
    maskValues(&text, attribute, 4);
    maskValues(&text, queryItem, 3);
    return text;
}

QString RVNetworkLog::url(const QUrl &theUrl)
{
    return mask(theUrl.toString(QUrl::RemovePassword));
}

const QLoggingCategory &RVNetworkLog::body()
{
    static const QLoggingCategory theCategory("rv.networking.body", QtInfoMsg);
    return theCategory;
}

#pragma once

#include "networking/errors/RVNetworkingErrorCode.h"
#include "rvnetworking_export.h"

#include <QDomDocument>
#include <QNetworkReply>
#include <QString>

/*
 * How a network exchange ended: a code with its severity and a German message for the
 * user. The text is a detail the raiser supplies (a file name); it fills the message's
 * "%1". Every code the tables do not name has the program-error severity. A plain value;
 * the tables behind it are built once, on first use, from any thread.
 */
class RVNETWORKING_EXPORT RVNetworkingError
{
public:
    explicit RVNetworkingError(RVNetworkingErrorCode theCode = RVNetworkingNoError);
    /// Code 0 for QNetworkReply::NoError, else 3500 plus the Qt value.
    explicit RVNetworkingError(QNetworkReply::NetworkError theError);

    static constexpr RVNetworkingErrorCode qtNetworkErrorToNetworkingErrorCode(QNetworkReply::NetworkError theError)
    {
        return theError == QNetworkReply::NoError ? RVNetworkingNoError
                                                  : RVNetworkingErrorCode(RVNetworkingQtErrorBase + qint32(theError));
    }
    static RVNetworkingErrorSeverity severity(RVNetworkingErrorCode theCode);

    RVNetworkingErrorCode errorCode() const { return myCode; }
    /// What fills the message's "%1" (a file, an address).
    QString text() const { return myText; }
    RVNetworkingErrorSeverity severity() const { return severity(myCode); }
    /// Severity not none: codes 7, 71, 85 and others are no error, 7777 is one.
    bool errorOccurred() const { return severity() != RVNetworkingSeverityNone; }
    /// Only HTTP status 500, not the rest of the HTTP band.
    bool isHttpError() const { return myCode == RVNetworkingHttpInternalServerError; }

    void raise(RVNetworkingErrorCode theCode, const QString &theText = QString());
    void raiseQtError(QNetworkReply::NetworkError theError);
    void raiseHttpError(int theStatus);
    /// The code of an order server's reply: root (the last child), "head", "errorcode";
    /// 0 when a step is missing or the text is no number.
    void raiseVOTXError(const QDomDocument &theReply);
    void clear();

    /**
     * The message of the code (its "%1" filled with the text), else for HTTP status 500
     * the HTTP text, else the severity text; then " [code]". The "%2" of codes 1005 and
     * 5000 stays: the wait dialog fills it with the remaining time.
     */
    QString errorString() const;

private:
    RVNetworkingErrorCode myCode;
    QString myText;
};

/*
 * Reduces the outcome of a network exchange to one number and derives severity and wording from
 * that number on demand. Transport errors and HTTP statuses are shifted into bands of their own,
 * an order server's code is taken as sent, and all three end in raise(), which sets code and
 * detail text together. The severity comes from a binary search in a constant table; errorString()
 * tries the code's own message first, then the HTTP text, then the text of the severity. Nothing
 * derived is stored, so severity and message cannot drift from the code.
 */
#include "networking/errors/RVNetworkingError.h"

#include "networking/errors/RVNetworkingErrorMessageMap.h"
#include "networking/errors/RVNetworkingErrorSeverityMessageMap.h"

#include <QDomElement>

#include <algorithm>
#include <iterator>

namespace {

// A plain aggregate, so the table can be a compile-time constant and be checked by the
// static_assert below. A new code goes in at its sorted place; one that is left out counts as a
// program error.
struct RVCodeSeverity
{
    qint32 code;
    RVNetworkingErrorSeverity severity;
};

// Sorted by code and constant, so lookups need no initialisation and no lock.
constexpr RVCodeSeverity SEVERITIES[] = {
    {0, RVNetworkingSeverityNone},
    {1, RVNetworkingSeverityUnrecoverable},
    {2, RVNetworkingSeverityWrongData},
    {4, RVNetworkingSeverityProgramError},
    {5, RVNetworkingSeverityWrongData},
    {6, RVNetworkingSeverityWrongData},
    {7, RVNetworkingSeverityNone},
    {8, RVNetworkingSeverityWrongData},
    {9, RVNetworkingSeverityWrongData},
    {12, RVNetworkingSeverityWrongData},
    {13, RVNetworkingSeverityWrongData},
    {14, RVNetworkingSeverityWrongData},
    {15, RVNetworkingSeverityWrongData},
    {16, RVNetworkingSeverityWrongData},
    {26, RVNetworkingSeverityTryAgain},
    {27, RVNetworkingSeverityUnrecoverable},
    {32, RVNetworkingSeverityTryAgain},
    {33, RVNetworkingSeverityTryAgain},
    {34, RVNetworkingSeverityProgramError},
    {49, RVNetworkingSeverityNone},
    {50, RVNetworkingSeverityProgramError},
    {52, RVNetworkingSeverityTryAgain},
    {57, RVNetworkingSeverityTryAgain},
    {60, RVNetworkingSeverityProgramError},
    {68, RVNetworkingSeverityProgramError},
    {70, RVNetworkingSeverityWrongData},
    {71, RVNetworkingSeverityNone},
    {72, RVNetworkingSeverityWrongData},
    {73, RVNetworkingSeverityNone},
    {74, RVNetworkingSeverityNone},
    {75, RVNetworkingSeverityWrongData},
    {77, RVNetworkingSeverityWrongData},
    {78, RVNetworkingSeverityWrongData},
    {79, RVNetworkingSeverityWrongData},
    {80, RVNetworkingSeverityWrongData},
    {81, RVNetworkingSeverityProgramError},
    {85, RVNetworkingSeverityNone},
    {94, RVNetworkingSeverityProgramError},
    {95, RVNetworkingSeverityWrongData},
    {500, RVNetworkingSeverityProgramError},
    {501, RVNetworkingSeverityOrderDeclaration},
    {502, RVNetworkingSeverityOrderDeclaration},
    {504, RVNetworkingSeverityOrderDeclaration},
    {508, RVNetworkingSeverityOrderDeclaration},
    {510, RVNetworkingSeverityOrderDeclaration},
    {511, RVNetworkingSeverityUnrecoverable},
    {518, RVNetworkingSeverityOrderDeclaration},
    {531, RVNetworkingSeverityOrderDeclaration},
    {533, RVNetworkingSeverityNone},
    {601, RVNetworkingSeverityProgramError},
    {804, RVNetworkingSeverityUnrecoverable},
    {806, RVNetworkingSeverityProgramError},
    {807, RVNetworkingSeverityNone},
    {920, RVNetworkingSeverityNone},
    {999, RVNetworkingSeverityUnrecoverable},
    {1000, RVNetworkingSeverityRemoteSystem},
    {1001, RVNetworkingSeverityRemoteSystem},
    {1002, RVNetworkingSeverityRemoteSystem},
    {1003, RVNetworkingSeverityRemoteSystem},
    {1004, RVNetworkingSeverityRemoteSystem},
    {1005, RVNetworkingSeverityServersBusy},
    {1008, RVNetworkingSeverityProgramError},
    {1009, RVNetworkingSeverityProgramError},
    {1011, RVNetworkingSeverityProgramError},
    {1012, RVNetworkingSeverityProgramError},
    {1013, RVNetworkingSeverityProgramError},
    {1014, RVNetworkingSeverityProgramError},
    {1015, RVNetworkingSeverityProgramError},
    {2000, RVNetworkingSeverityProgramError},
    {RVNetworkingQtErrorBase + QNetworkReply::ConnectionRefusedError, RVNetworkingSeverityTryAgain},
    {RVNetworkingQtErrorBase + QNetworkReply::RemoteHostClosedError, RVNetworkingSeverityTryAgain},
    {RVNetworkingQtErrorBase + QNetworkReply::HostNotFoundError, RVNetworkingSeverityTryAgain},
    {RVNetworkingQtErrorBase + QNetworkReply::TimeoutError, RVNetworkingSeverityTryAgain},
    {RVNetworkingQtErrorBase + QNetworkReply::OperationCanceledError, RVNetworkingSeverityUnrecoverable},
    {RVNetworkingQtErrorBase + QNetworkReply::SslHandshakeFailedError, RVNetworkingSeverityUnrecoverable},
    {RVNetworkingQtErrorBase + QNetworkReply::UnknownNetworkError, RVNetworkingSeverityTryAgain},
    {RVNetworkingQtErrorBase + QNetworkReply::ProxyConnectionRefusedError, RVNetworkingSeverityTryAgain},
    {RVNetworkingQtErrorBase + QNetworkReply::ProxyConnectionClosedError, RVNetworkingSeverityTryAgain},
    {RVNetworkingQtErrorBase + QNetworkReply::ProxyNotFoundError, RVNetworkingSeverityTryAgain},
    {RVNetworkingQtErrorBase + QNetworkReply::ProxyTimeoutError, RVNetworkingSeverityTryAgain},
    {RVNetworkingQtErrorBase + QNetworkReply::ProxyAuthenticationRequiredError, RVNetworkingSeverityTryAgain},
    {RVNetworkingQtErrorBase + QNetworkReply::UnknownProxyError, RVNetworkingSeverityTryAgain},
    {RVNetworkingQtErrorBase + QNetworkReply::ContentAccessDenied, RVNetworkingSeverityUnrecoverable},
    {RVNetworkingQtErrorBase + QNetworkReply::ContentOperationNotPermittedError, RVNetworkingSeverityUnrecoverable},
    {RVNetworkingQtErrorBase + QNetworkReply::ContentNotFoundError, RVNetworkingSeverityUnrecoverable},
    {RVNetworkingQtErrorBase + QNetworkReply::AuthenticationRequiredError, RVNetworkingSeverityTryAgain},
    {RVNetworkingQtErrorBase + QNetworkReply::UnknownContentError, RVNetworkingSeverityUnrecoverable},
    {RVNetworkingQtErrorBase + QNetworkReply::ProtocolUnknownError, RVNetworkingSeverityUnrecoverable},
    {RVNetworkingQtErrorBase + QNetworkReply::ProtocolInvalidOperationError, RVNetworkingSeverityUnrecoverable},
    {RVNetworkingQtErrorBase + QNetworkReply::ProtocolFailure, RVNetworkingSeverityUnrecoverable},
    {5000, RVNetworkingSeverityServersBusy},
    {5001, RVNetworkingSeverityRemoteSystem},
    {5002, RVNetworkingSeverityTryAgain},
    {5003, RVNetworkingSeverityUnrecoverable},
    {5004, RVNetworkingSeverityProgramError},
    {5005, RVNetworkingSeverityNoConnection},
    {5006, RVNetworkingSeverityRemoteSystem},
    {5007, RVNetworkingSeverityTryAgain},
    {5008, RVNetworkingSeverityUnrecoverable},
    {5009, RVNetworkingSeverityProgramError},
    {5010, RVNetworkingSeverityUnrecoverable},
    {5011, RVNetworkingSeverityRemoteSystem},
    {5012, RVNetworkingSeverityTryAgain},
    {5013, RVNetworkingSeverityUnrecoverable},
};

// Compares neighbours at compile time. Equal codes fail as well as descending ones: with two
// entries for 27 the binary search would stop at the first, and the severity of the second would
// silently never apply.
constexpr bool sortedByCode()
{
    for (size_t i = 1; i < std::size(SEVERITIES); ++i)
        if (SEVERITIES[i - 1].code >= SEVERITIES[i].code)
            return false;
    return true;
}
static_assert(sortedByCode(), "the severity table must be sorted by code for the binary search");

} // namespace

RVNetworkingError::RVNetworkingError(RVNetworkingErrorCode theCode)
    : myCode(theCode)
{
}

// Starts from no error so that myCode has a value before raiseQtError() sets it; new and reused
// objects thus share one conversion.
RVNetworkingError::RVNetworkingError(QNetworkReply::NetworkError theError)
    : myCode(RVNetworkingNoError)
{
    raiseQtError(theError);
}

RVNetworkingErrorSeverity RVNetworkingError::severity(RVNetworkingErrorCode theCode)
{
    // lower_bound yields the first entry whose code is not below the wanted one, which need not be
    // a match: code 10 stops at the entry for 12, and 7777 runs to the end.
    const auto found =
        std::lower_bound(std::begin(SEVERITIES), std::end(SEVERITIES), qint32(theCode),
                         [](const RVCodeSeverity &theEntry, qint32 theWanted) { return theEntry.code < theWanted; });
    // The end test comes first because the end iterator must not be dereferenced. The equality
    // test keeps code 10 from taking the wrong-data severity of its neighbour 12.
    if (found != std::end(SEVERITIES) && found->code == theCode)
        return found->severity;
    // This is not the none severity, so errorOccurred() is true for a number the table lacks, such
    // as 10404. A code that means success needs an entry with severity none.
    return RVNetworkingSeverityProgramError;
}

void RVNetworkingError::raise(RVNetworkingErrorCode theCode, const QString &theText)
{
    myCode = theCode;
    // The text is replaced even when the caller gives none, so a reused object cannot put the file
    // name of an earlier error into a later message.
    myText = theText;
}

void RVNetworkingError::raiseQtError(QNetworkReply::NetworkError theError)
{
    // Host not found, Qt value 3, becomes 3503. NoError becomes 0 and not 3500, which has no entry
    // and would count as a program error.
    raise(qtNetworkErrorToNetworkingErrorCode(theError));
}

void RVNetworkingError::raiseHttpError(int theStatus)
{
    // Status 404 becomes 10404. The status is not examined: 200 would give 10200, which also
    // counts as an error, so call this only for a status that is not accepted.
    raise(RVNetworkingErrorCode(RVNetworkingHttpErrorBase + theStatus));
}

void RVNetworkingError::raiseVOTXError(const QDomDocument &theReply)
{
    // The last child is used because an XML declaration comes before the root. The steps need no
    // checks of their own: a lookup on a null node gives a null node again, and the text of a null
    // element is empty.
    const QString text =
        theReply.lastChild().namedItem(QStringLiteral("head")).firstChildElement(QStringLiteral("errorcode")).text();
    bool isNumber = false;
    const int code = text.toInt(&isNumber);
    // The enum has a fixed underlying type, so it can hold a number that has no enumerator: 1234
    // is kept, appears in the message's brackets and counts as a program error.
    raise(isNumber ? RVNetworkingErrorCode(code) : RVNetworkingNoError);
}

void RVNetworkingError::clear()
{
    raise(RVNetworkingNoError);
}

QString RVNetworkingError::errorString() const
{
    QString message = RVNetworkingErrorMessageMap::message(myCode);
    if (!message.isEmpty()) {
        // arg() replaces the lowest-numbered marker it finds, whichever that is. Without this test
        // the busy messages, which hold only %2, would lose it to the detail text and the wait
        // dialog would have nothing left to fill.
        if (message.contains(QLatin1String("%1")))
            message = message.arg(myText);
    } else if (isHttpError()) {
        // Taking the base off gives the status back: 10500 - 10000 = 500.
        message = QObject::tr("HTTP-Fehler %1 bei der Übertragung.").arg(myCode - RVNetworkingHttpErrorBase) +
            QLatin1Char(' ') +
            QObject::tr("Bitte überprüfen Sie die Netzwerkeinstellungen Ihres Systems und die Proxyeinstellungen im "
                        "Menü Extras/Optionen/Netzwerk. Bitte beachten Sie, dass in der Firewall die Ports 80 und 443 "
                        "freigeschaltet sein müssen.");
    } else {
        // Other HTTP statuses end here too: 10404 reads "Programmfehler! Bitte wenden Sie sich an
        // den Support! [10404]".
        message = RVNetworkingErrorSeverityMessageMap::message(severity());
    }
    // arg() binds to the suffix alone, before the strings are joined, so the code cannot land in a
    // %1 that came in with the detail text.
    return message + QStringLiteral(" [%1]").arg(myCode);
}

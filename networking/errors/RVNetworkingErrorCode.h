#pragma once

#include <QtGlobal>

/*
 * The outcome of every network exchange. The numbers are fixed: the order servers send
 * them and other libraries test them by number. Bands:
 *   0               no error
 *   1 … 2000        codes of the order servers (2000 also: a list file could not be written)
 *   3500 + n        transport error n of QNetworkReply::NetworkError (n > 0)
 *   5000 … 5013     conditions the client detects itself
 *   7777            no result yet
 *   10000 + status  an HTTP status that is not accepted
 */
enum RVNetworkingErrorCode : qint32 {
    RVNetworkingNoError = 0,
    RVNetworkingAddressInvalid = 95,
    RVNetworkingServersBusy = 1005,
    RVNetworkingCannotWriteFile = 2000,
    RVNetworkingQtErrorBase = 3500,
    RVNetworkingServersBusyRetry = 5000,
    RVNetworkingInvalidXML = 5006,
    /// A server sent the request elsewhere; the target is the error's text.
    RVNetworkingRedirected = 5012,
    /// A file the server named is no regular file (a pipe, a device, a folder).
    RVNetworkingNotARegularFile = 5013,
    RVNetworkingNoResultYet = 7777,
    RVNetworkingHttpErrorBase = 10000,
    RVNetworkingHttpInternalServerError = 10500
};

/// How bad a code is; an error has occurred exactly when the severity is not none.
enum RVNetworkingErrorSeverity : qint32 {
    RVNetworkingSeverityNone = 0,
    RVNetworkingSeverityUnrecoverable = 1,
    RVNetworkingSeverityProgramError = 2,
    RVNetworkingSeverityWrongData = 3,
    RVNetworkingSeverityRemoteSystem = 4,
    RVNetworkingSeverityNoConnection = 5,
    RVNetworkingSeverityTryAgain = 6,
    RVNetworkingSeverityOrderDeclaration = 7,
    RVNetworkingSeverityServersBusy = 8
};

/*
 * Turns a map address into an image file in three steps: fetch the bytes, check that they decode
 * as an image, write the target. fetch() asks isMapAddress() before it sends a request, and both
 * downloads share fetch() and isImage(). They differ in how they report: the print map appends to
 * an error history, the preview emits signals. Since writing comes last, a refused address, a
 * failed request or a wrong body never touches the target.
 */
#include "geolocation/map/RVLocrMapDownloader.h"

#include "core/files/RVErrorHistory.h"
#include "core/files/RVFileHandler.h"
#include "geolocation/log/RVGeoLocationLog.h"
#include "networking/errors/RVNetworkingError.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/log/RVNetworkLog.h"

#include <QBuffer>
#include <QImageReader>

#include <memory>

namespace {

// A body that does not decode counts as empty: an error page with status 200 must not
// become the map image.
bool isImage(const QByteArray &theBody)
{
    QBuffer buffer;
    buffer.setData(theBody);
    // The reader opens the closed buffer for reading by itself.
    QImageReader reader(&buffer);
    // read() decodes the pixels, not just the header; an empty body gives a null image too.
    return !reader.read().isNull();
}

} // namespace

RVLocrMapDownloader::RVLocrMapDownloader(int theInactivitySeconds)
    : myInactivitySeconds(theInactivitySeconds)
{
}

bool RVLocrMapDownloader::downloadPrintMap(const RVLocrMapConfig &theConfig, const QFileInfo &theTarget,
                                           RVErrorHistory *theHistory) const
{
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    if (!fetch(theConfig.printUrl(), &body, &error)) {
        if (theHistory)
            theHistory->append(RVErrorMapDownloadFailed, centreText(theConfig));
        return false;
    }
    if (!isImage(body)) {
        if (theHistory)
            theHistory->append(RVErrorMapInvalid, centreText(theConfig));
        return false;
    }
    if (!RVFileHandler::writeBinaryFile(theTarget, body)) {
        if (theHistory)
            theHistory->append(RVErrorCouldNotWriteFile, theTarget);
        return false;
    }
    return true;
}

bool RVLocrMapDownloader::downloadPreview(const RVLocrMapConfig &theConfig, const QFileInfo &theTarget) const
{
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    if (!fetch(theConfig.previewUrl(), &body, &error)) {
        // A stack object, so slots have to run directly: a queued one would get a pointer to an
        // object already gone.
        RVNetworkingError networkingError(error);
        emit networkErrorOccured(&networkingError);
        return false;
    }
    // The order matters: the file is written only once the body has decoded.
    if (!isImage(body) || !RVFileHandler::writeBinaryFile(theTarget, body)) {
        emit previewDownloadFailed();
        return false;
    }
    return true;
}

bool RVLocrMapDownloader::isMapAddress(const QUrl &theUrl)
{
    const QString scheme = theUrl.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    // The port too: another service on the map host must not be reached.
    const auto sameService = [&theUrl](const QUrl &theMapUrl) {
        // An address without a port counts as 443 for https and 80 for http, so leaving out the
        // port equals naming the usual one. One default serves both sides because the schemes must
        // be equal as well.
        const int defaultPort = theUrl.scheme() == QLatin1String("https") ? 443 : 80;
        return theUrl.scheme() == theMapUrl.scheme() && theUrl.host() == theMapUrl.host() &&
            theUrl.port(defaultPort) == theMapUrl.port(defaultPort);
    };
    // The null element selects the values of "locr.xml". The inner parentheses keep the line from
    // being parsed as a function declaration.
    const RVLocrMapConfig defaults((QDomElement()));
    return !theUrl.host().isEmpty() && (sameService(defaults.printUrl()) || sameService(defaults.previewUrl()));
}

bool RVLocrMapDownloader::fetch(const QUrl &theUrl, QByteArray *theBody, QNetworkReply::NetworkError *theError) const
{
    if (!isMapAddress(theUrl)) {
        qCWarning(rvGeoLocationLog, "RVLocrMapDownloader -- refused to fetch %s: not on the map host",
                  qPrintable(RVNetworkLog::url(theUrl)));
        *theError = QNetworkReply::ContentAccessDenied;
        return false;
    }
    // The reply is owned here and deleted on return, so the body is copied out before that.
    const std::unique_ptr<QNetworkReply> reply(RVNetworkAccessManager::instance()->syncronGet(
        theUrl, TIMEOUT_SECONDS, nullptr, nullptr, RVNetworkAccessManager::HeaderMap(), myInactivitySeconds,
        RVNetworkAccessManager::ourMaximumImageBytes));
    *theError = RVNetworkAccessManager::replyError(reply.get());
    if (*theError != QNetworkReply::NoError)
        return false;
    *theBody = reply->readAll();
    return true;
}

QString RVLocrMapDownloader::centreText(const RVLocrMapConfig &theConfig)
{
    const RVGeoPosition centre = theConfig.geoPosition();
    // The letters are fixed, so west and south show as negative numbers. The centre 50.1725, 9.15
    // ends in "E 9.15 N 50.1725".
    return tr("Kartenmittelpunkt bei E %1 N %2")
        .arg(centre.longitude().decimalGrad(), 0, 'g', 6)
        .arg(centre.latitude().decimalGrad(), 0, 'g', 6);
}

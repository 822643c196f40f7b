#pragma once

#include "geolocation/map/RVLocrMapConfig.h"
#include "rvgeolocation_export.h"

#include <QByteArray>
#include <QFileInfo>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

class RVErrorHistory;
class RVNetworkingError;

/*
 * Fetches the print and the preview image of a map into files, with a synchronous GET of
 * the configuration's address in the calling thread. Only http and https addresses on the
 * map host of "locr.xml" are fetched: the addresses come from project files. A failure
 * leaves an existing target as it was.
 */
class RVGEOLOCATION_EXPORT RVLocrMapDownloader : public QObject
{
    Q_OBJECT

public:
    /// The overall bound of one download.
    static constexpr int TIMEOUT_SECONDS = 3600;
    /// A download without any progress for this long ends.
    static constexpr int INACTIVITY_SECONDS = 120;

    /// theInactivitySeconds: the bound without progress; shorter only in tests.
    explicit RVLocrMapDownloader(int theInactivitySeconds = INACTIVITY_SECONDS);

    /**
     * Writes the print image to theTarget. On failure appends to theHistory, when given, an
     * event of type 11 (refused address, transport or HTTP error) or 12 (empty body or no
     * image), both naming the map centre, or 9 (the file could not be written).
     */
    bool downloadPrintMap(const RVLocrMapConfig &theConfig, const QFileInfo &theTarget,
                          RVErrorHistory *theHistory) const;
    /**
     * Writes the preview image to theTarget. A refused address or a transport or HTTP error
     * emits networkErrorOccured(); an empty body, one that is no image, or a file that cannot
     * be written emits previewDownloadFailed().
     */
    bool downloadPreview(const RVLocrMapConfig &theConfig, const QFileInfo &theTarget) const;

Q_SIGNALS:
    /// theError lives only during the emission.
    void networkErrorOccured(RVNetworkingError *theError) const;
    void previewDownloadFailed() const;

private:
    /// Whether theUrl is an http or https address on the map host of "locr.xml".
    static bool isMapAddress(const QUrl &theUrl);
    /// The body of a GET of theUrl; false with *theError set when the request failed.
    bool fetch(const QUrl &theUrl, QByteArray *theBody, QNetworkReply::NetworkError *theError) const;
    /// "Kartenmittelpunkt bei E <longitude> N <latitude>".
    static QString centreText(const RVLocrMapConfig &theConfig);

    int myInactivitySeconds;
};

#pragma once

#include "foto/model/RVFoto.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/web/RVExternalRemoteDatabase.h"
#include "foto/web/RVFotoRetrieverInterfaceExternalService.h"

#include <QDir>
#include <QFile>

#include <mutex>

/*
 * A remote photo source under the scheme "fakeremote" whose downloads copy a fixture file
 * into a folder the test sets, named after id and size, and are counted. Its records are
 * JPEG photos of the size the test sets (-1 x -1: the record tells none). Lives as long as
 * the process, like every source: interned keys keep pointing to it.
 */
class RVFakeRemoteFotoSource : public RVExternalRemoteDatabase
{
public:
    static RVFakeRemoteFotoSource &instance()
    {
        static auto *theSource = new RVFakeRemoteFotoSource;
        return *theSource;
    }

    /// Downloads copy theFixture into theFolder; the records tell theSize.
    void reset(const QString &theFixture, const QString &theFolder, const QSize &theSize)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myFixture = theFixture;
        myFolder = theFolder;
        mySize = theSize;
        myDownloads = 0;
    }

    int downloads() const
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return myDownloads;
    }

    static RVExternalId id(const QString &theId)
    {
        return RVExternalId(QUrl(QStringLiteral("fakeremote:foto#") + theId));
    }

    RVMediaFormat mediaFormat(const RVExternalId &) const override { return RVMediaFormat(MEDIA_FORMAT_JPG); }
    RVMediaFormatList convertableFileFormats(const RVExternalId &) const override
    {
        return RVMediaFormatList(QList<RVMediaFormat> {RVMediaFormat(MEDIA_FORMAT_JPG)});
    }
    QString filenameHint(const RVExternalId &theId, const QSize &) const override { return theId.toUrl().fragment(); }
    RVExternalFoto findExternalFoto(const RVExternalId &theId) const override
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return theId.isValid()
            ? RVExternalFoto(RVExternalFotoImplDataWebService(
                  theId, QString(), RVMediaFormat(MEDIA_FORMAT_JPG), QDateTime(QDate(2021, 6, 5), QTime(10, 30)),
                  mySize, RVGeoPosition(RVGeoArc(48.5), RVGeoArc(9.25)), QUrl(), {}))
            : RVExternalFoto();
    }
    RVFoto findFoto(const RVExternalId &theId) const override { return createFoto(theId); }
    bool isLoggedIn() const override { return true; }
    bool tryLogin() override { return true; }
    void clearLoginData() override { }
    QFileInfo download(const RVExternalId &theId, const QSize &theSize) override
    {
        std::lock_guard<std::mutex> lock(myMutex);
        ++myDownloads;
        const QString target = QDir(myFolder).filePath(
            QStringLiteral("%1_%2x%3.jpg").arg(theId.toUrl().fragment()).arg(theSize.width()).arg(theSize.height()));
        QFile::remove(target);
        return QFile::copy(myFixture, target) ? QFileInfo(target) : QFileInfo();
    }

private:
    RVFakeRemoteFotoSource()
        : RVExternalRemoteDatabase(RVExternalService(QStringLiteral("fakeremote"), QStringLiteral("fakeremote"),
                                                     QString(), QUrl(), QUrl(), QIcon(), QImage()))
    {
    }

    mutable std::mutex myMutex;
    QString myFixture;
    QString myFolder;
    QSize mySize;
    int myDownloads = 0;
};

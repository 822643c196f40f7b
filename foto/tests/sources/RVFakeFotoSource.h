#pragma once

#include "foto/model/RVFoto.h"
#include "foto/sources/RVExternalDatabase.h"

#include <mutex>

/*
 * An in-process photo source under the scheme "fakesvc": every id is a JPEG photo it
 * knows, named after a file-name hint the test sets. Like every source it lives as long
 * as the process: interned keys keep pointing to it.
 */
class RVFakeFotoSource : public RVExternalDatabase
{
public:
    static RVFakeFotoSource &instance()
    {
        static auto *theSource = new RVFakeFotoSource;
        return *theSource;
    }

    void setFilenameHint(const QString &theHint)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myHint = theHint;
    }

    RVFoto foto(const QString &theId) const
    {
        return createFoto(RVExternalId(QUrl(QStringLiteral("fakesvc:foto#") + theId)));
    }

    RVMediaFormat mediaFormat(const RVExternalId &) const override { return RVMediaFormat(MEDIA_FORMAT_JPG); }
    RVMediaFormatList convertableFileFormats(const RVExternalId &) const override
    {
        return RVMediaFormatList(QList<RVMediaFormat> {RVMediaFormat(MEDIA_FORMAT_JPG)});
    }
    QString filenameHint(const RVExternalId &, const QSize &) const override
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return myHint;
    }
    RVExternalFoto findExternalFoto(const RVExternalId &theId) const override
    {
        return theId.isValid() ? RVExternalFoto(RVMediaFormat(MEDIA_FORMAT_JPG), QDateTime(), RVGeoPosition(),
                                                RVFacePositions(), QSize(640, 480))
                               : RVExternalFoto();
    }
    RVFotoRetrieverInterface *createRetrieverInterface(const RVExternalId &) const override { return nullptr; }

private:
    RVFakeFotoSource()
        : RVExternalDatabase(QStringLiteral("fakesvc"))
    {
    }

    mutable std::mutex myMutex;
    QString myHint;
};

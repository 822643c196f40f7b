#pragma once

#include "foto/sources/RVExternalFoto.h"
#include "foto/sources/RVExternalId.h"
#include "imageloader/formats/RVMediaFormatList.h"
#include "rvfoto_export.h"

#include <QObject>
#include <QSize>
#include <QString>

class RVFoto;
class RVFotoRetrieverInterface;

/*
 * The base of every photo source (a local photo-application library, an online service).
 * Each source is a process-wide object that lives until the process ends; photo keys keep
 * a plain pointer to it. The per-photo operations are asked from any thread.
 */
class RVFOTO_EXPORT RVExternalDatabase : public QObject
{
    Q_OBJECT

public:
    /// theInternalName is the URL scheme of the source's ids.
    explicit RVExternalDatabase(const QString &theInternalName, QObject *theParent = nullptr);
    ~RVExternalDatabase() override;

    QString internalName() const { return myInternalName; }
    /// Whether theScheme is this source's internal name.
    bool canHandle(const QString &theScheme) const;

    /// The photo of an id of this source.
    virtual RVFoto createFoto(const RVExternalId &theId) const;

    virtual RVMediaFormat mediaFormat(const RVExternalId &theId) const = 0;
    virtual RVMediaFormatList convertableFileFormats(const RVExternalId &theId) const = 0;
    /// A base name for files made from the photo; an invalid size asks for no size.
    virtual QString filenameHint(const RVExternalId &theId, const QSize &theSize) const = 0;
    virtual RVExternalFoto findExternalFoto(const RVExternalId &theId) const = 0;
    /// A new interface, owned by the caller.
    virtual RVFotoRetrieverInterface *createRetrieverInterface(const RVExternalId &theId) const = 0;

private:
    const QString myInternalName;
};

/*
 * Declares the key of a photo that is reached through a photo source, not as a local file. Its
 * fields are const, so a key can be copied or cloned but not assigned.
 */
#pragma once

#include "foto/model/RVFotoKey.h"
#include "foto/sources/RVExternalId.h"
#include "rvfoto_export.h"

class RVExternalDatabase;

/// A photo of a photo source: the source (process-wide, not owned) and the photo's id.
class RVFOTO_EXPORT RVFotoKeyExternalService : public RVFotoKey
{
public:
    RVFotoKeyExternalService(RVExternalDatabase *theDatabase, const RVExternalId &theId);
    RVFotoKeyExternalService(const RVFotoKeyExternalService &theOther);
    ~RVFotoKeyExternalService() override;

    RVExternalDatabase *database() const { return myDatabase; }
    RVExternalId externalFoto() const { return myId; }

    QUrl url() const override;
    QString description() const override;
    RVResourceIDSet resources() const override;
    QString filenameHint() const override;
    RVMediaFormatList convertableFileFormats() const override;
    RVMediaFormat mediaFormat() const override;
    bool isLocalFile() const override;
    // Allocated with new; the copy points to the same source.
    RVFotoKey *clone() const override;
    uint hash() const override;
    bool isValid() const override;
    RVFotoRetrieverInterface *createRetrieverInterface() const override;

private:
    // May be null; the methods that use it test for that, and callers of database() must do so
    // too.
    RVExternalDatabase *const myDatabase;
    const RVExternalId myId;
    // Must stay declared before myResources, which is built from it: members are initialised in
    // order of declaration.
    const QString myUrlText;
    const RVResourceIDSet myResources;
};

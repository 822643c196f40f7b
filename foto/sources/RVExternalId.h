#pragma once

#include "rvfoto_export.h"

#include <QList>
#include <QUrl>

/*
 * The id of an item of a photo source, as its URL: the scheme names the source, the path
 * the kind ("foto" for a single photo) and the fragment the id.
 */
class RVFOTO_EXPORT RVExternalId
{
public:
    RVExternalId();
    explicit RVExternalId(const QUrl &theUrl);

    QUrl toUrl() const { return myUrl; }
    bool isValid() const { return myUrl.isValid(); }
    /// The hash of the fragment, taken once.
    uint hash() const { return myHash; }
    bool operator==(const RVExternalId &theOther) const { return myHash == theOther.myHash && myUrl == theOther.myUrl; }
    bool operator!=(const RVExternalId &theOther) const { return !(*this == theOther); }

private:
    QUrl myUrl;
    uint myHash;
};

using RVExternalIdList = QList<RVExternalId>;

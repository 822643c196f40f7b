#pragma once

#include "rvfoto_export.h"

#include <QDir>
#include <QUrl>

/*
 * The value handle of a node of the photo explorer's source tree: a local folder, or a
 * photo source's album or set by its URL. The default node is null (an empty URL).
 */
class RVFOTO_EXPORT RVFotoSourceNode
{
public:
    RVFotoSourceNode() = default;
    explicit RVFotoSourceNode(const QDir &theDir);
    explicit RVFotoSourceNode(const QUrl &theUrl);

    QUrl url() const { return myUrl; }
    bool isNull() const { return myUrl.isEmpty(); }
    bool operator==(const RVFotoSourceNode &theOther) const { return myUrl == theOther.myUrl; }
    bool operator!=(const RVFotoSourceNode &theOther) const { return !(*this == theOther); }

private:
    QUrl myUrl;
};

#pragma once

#include "guiwidgets/dialogs/RVRequest.h"
#include "rvfoto_export.h"

/// The photo library's one message to the user; the host connects the safe container's
/// warning signal to it.
class RVFOTO_EXPORT RVRequestFoto : public RVRequest
{
    Q_OBJECT

public:
    static RVRequestFoto *instance();

public slots:
    void warnNoReadWriteAccessInTemporaryDirectory() const;

private:
    RVRequestFoto() = default;
};

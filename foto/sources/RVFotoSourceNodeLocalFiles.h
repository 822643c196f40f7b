#pragma once

#include "foto/sources/RVFotoSourceNodeAbstract.h"

#include <QDir>

/// A local folder; the photo builder makes its photos from the URL.
class RVFOTO_EXPORT RVFotoSourceNodeLocalFiles : public RVFotoSourceNodeAbstract
{
public:
    explicit RVFotoSourceNodeLocalFiles(const QDir &theDirectory);

    RVFotoList fotos() const override;
    bool isValid() const override;
    /// The file URL of the folder's absolute path.
    QUrl url() const override;
    RVFotoSourceNodeAbstract *clone() const override;
    QDir directory() const { return myDirectory; }

private:
    QDir myDirectory;
};

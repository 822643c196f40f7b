#pragma once

#include "foto/retrievers/RVFotoRetrieverData.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "rvfoto_export.h"

/// The pixels and the file of a local still image or video frame.
class RVFOTO_EXPORT RVFotoRetrieverDataFileInfo : public RVFotoRetrieverData
{
public:
    explicit RVFotoRetrieverDataFileInfo(const RVMediaDescriptor &theDescriptor);
    ~RVFotoRetrieverDataFileInfo() override;

    RVDrawable drawable(const QSize &theSize) override;
    /// In the file's own format its bytes as they are; in another one converted.
    QByteArray file(const RVMediaFormat &theFormat) override;
    RVFoto foto() const override;

    RVMediaDescriptor medium() const;

private:
    RVMediaDescriptor myDescriptor;
};

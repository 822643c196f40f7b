#pragma once

#include "foto/retrievers/RVFotoRetrieverInterface.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "rvfoto_export.h"

/*
 * A local still image or video frame. Stores go into the file: metadata onto the file's own
 * blocks (only the fields the value carries change, the orientation stays), pixels
 * upright together with the file's metadata in one replacement of the file.
 */
class RVFOTO_EXPORT RVFotoRetrieverInterfaceFileInfo : public RVFotoRetrieverInterface
{
public:
    explicit RVFotoRetrieverInterfaceFileInfo(const RVMediaDescriptor &theDescriptor);
    ~RVFotoRetrieverInterfaceFileInfo() override;

    RVFotoRetrieverInterface *clone() const override;
    RVFotoRetrieverData *retrieve(const QSize &theSize) override;
    RVFotoRetrieverMetaData *retrieveMetaData() override;
    bool operator==(const RVFotoRetrieverInterface &theOther) const override;
    uint hash() const override;
    void storeDrawable(const RVDrawable &theDrawable) override;
    void storeMetaData(RVFotoMetaData *theMetaData) override;

    RVMediaDescriptor medium() const;

private:
    /// A still image in a format the loader writes.
    bool isWritable() const;

    RVMediaDescriptor myDescriptor;
};

#pragma once

#include "imageloader/stereo/TK_3D2anaglyphImpl.h"

namespace TreskoNS {

/// JPS: one JPEG whose left half is the left view; a last odd column is not used.
class TK_3D2anaglyphJPSImpl : public TK_3D2anaglyphImpl
{
public:
    ~TK_3D2anaglyphJPSImpl() override;
    void AnalyzeInput() override;
    void Convert(unsigned char *theBuffer) override;
};

} // namespace TreskoNS

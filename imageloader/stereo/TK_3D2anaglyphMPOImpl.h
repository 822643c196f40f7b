#pragma once

#include "imageloader/stereo/TK_3D2anaglyphImpl.h"

namespace TreskoNS {

/*
 * MPO: the views are the JPEG streams that begin with a start-of-image marker directly
 * followed by an APP1 marker (FF D8 FF E1), as cameras write them; with more than two,
 * the last two. Both views must have the same width, height and components.
 */
class TK_3D2anaglyphMPOImpl : public TK_3D2anaglyphImpl
{
public:
    ~TK_3D2anaglyphMPOImpl() override;
    void AnalyzeInput() override;
    void Convert(unsigned char *theBuffer) override;

private:
    void FindViews();

    unsigned int myFirstStart = 0;
    unsigned int myFirstLength = 0;
    unsigned int mySecondStart = 0;
    unsigned int mySecondLength = 0;
};

} // namespace TreskoNS

#include "imageloader/stereo/TK_3D2anaglyph.h"

#include "imageloader/stereo/TK_3D2anaglyphImpl.h"

namespace TreskoNS {

TK_3D2anaglyph::TK_3D2anaglyph(tk_3DFileType theType, const unsigned char *theData, unsigned int theLength)
    : myImpl(TK_3D2anaglyphImpl::CreateImpl(theType))
{
    myImpl->SetInput(theData, theLength);
    myImpl->AnalyzeInput();
}

TK_3D2anaglyph::~TK_3D2anaglyph()
{
    delete myImpl;
}

unsigned int TK_3D2anaglyph::GetRequiredBufferLength() const
{
    return myImpl->GetRequiredBufferLength();
}

int TK_3D2anaglyph::GetErrorCode() const
{
    return myImpl->GetErrorCode();
}

int TK_3D2anaglyph::Convert(unsigned char *theBuffer, unsigned int &theWidth, unsigned int &theHeight)
{
    if (!theBuffer)
        return TK_3D2anaglyphImpl::ErrorNoBuffer;
    theWidth = myImpl->GetWidth();
    theHeight = myImpl->GetHeight();
    myImpl->Convert(theBuffer);
    return myImpl->GetErrorCode();
}

} // namespace TreskoNS

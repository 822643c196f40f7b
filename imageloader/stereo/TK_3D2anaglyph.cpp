/*
 * Passes the work on to the implementation chosen by file type. The constructor hands over the
 * input before the analysis, because AnalyzeInput() reads the stored pointer.
 */
#include "imageloader/stereo/TK_3D2anaglyph.h"

#include "imageloader/stereo/TK_3D2anaglyphImpl.h"

namespace TreskoNS {

TK_3D2anaglyph::TK_3D2anaglyph(tk_3DFileType theType, const unsigned char *theData, unsigned int theLength)
    : d(TK_3D2anaglyphImpl::CreateImpl(theType))
{
    d->SetInput(theData, theLength);
    d->AnalyzeInput();
}

// Defined here, where TK_3D2anaglyphImpl is complete, as unique_ptr needs for deleting it.
TK_3D2anaglyph::~TK_3D2anaglyph() = default;

unsigned int TK_3D2anaglyph::GetRequiredBufferLength() const
{
    return d->GetRequiredBufferLength();
}

int TK_3D2anaglyph::GetErrorCode() const
{
    return d->GetErrorCode();
}

int TK_3D2anaglyph::Convert(unsigned char *theBuffer, unsigned int &theWidth, unsigned int &theHeight)
{
    // Not recorded in d, so a later call with a buffer can still succeed.
    if (!theBuffer)
        return TK_3D2anaglyphImpl::ErrorNoBuffer;
    theWidth = d->GetWidth();
    theHeight = d->GetHeight();
    d->Convert(theBuffer);
    return d->GetErrorCode();
}

} // namespace TreskoNS

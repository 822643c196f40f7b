#pragma once

#include "imageloader/stereo/TK_3D2anaglyph.h"

#include <QtGlobal>

namespace TreskoNS {

/// One conversion per file type; see TK_3D2anaglyph.
class TK_3D2anaglyphImpl
{
public:
    enum ErrorCode { ErrorNone = 0, ErrorNoBuffer = 3, ErrorJpeg = 4 };

    /// The MPO implementation for 0, the JPS implementation for 1.
    static TK_3D2anaglyphImpl *CreateImpl(tk_3DFileType theType);
    /// theBytes raised to the next multiple of 8; 0 stays 0.
    static quint64 AlignedRow(quint64 theBytes) { return (theBytes + 7) & ~quint64(7); }

    virtual ~TK_3D2anaglyphImpl();
    /// Learns the anaglyph's size and the buffer length it needs; error 4 when it cannot.
    virtual void AnalyzeInput() = 0;
    /// Fills theBuffer of the required length; does nothing after a failed analysis.
    virtual void Convert(unsigned char *theBuffer) = 0;

    void SetInput(const unsigned char *theData, unsigned int theLength);
    int GetErrorCode() const { return myErrorCode; }
    unsigned int GetRequiredBufferLength() const { return myRequiredBufferLength; }
    unsigned int GetWidth() const { return myWidth; }
    unsigned int GetHeight() const { return myHeight; }

protected:
    /// The full-size RGB output size of the JPEG stream at theData, read from its header;
    /// false for anything TK_ReadRGBHeader() turns away.
    static bool ReadSize(const unsigned char *theData, unsigned long theLength, quint64 *theWidth, quint64 *theHeight);
    /// Records the anaglyph's size and needed length: theRowBytes for every row, and 64
    /// bytes of slack. The pixel budget was checked when the header was read, so the
    /// length fits in 32 bits; error 4 all the same should it not.
    void SetOutput(quint64 theWidth, quint64 theHeight, quint64 theRowBytes);
    void Fail();

    int myErrorCode = ErrorNone;
    const unsigned char *myInputData = nullptr;
    unsigned int myInputLength = 0;
    unsigned int myRequiredBufferLength = 0;
    unsigned int myWidth = 0;
    unsigned int myHeight = 0;
};

} // namespace TreskoNS

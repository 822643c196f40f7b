/*
 * Holds what the conversions share: choosing one by file type, reading a JPEG's output size from
 * its header, and recording either the anaglyph's size and buffer length or a failure. SetOutput()
 * and Fail() set the state that the getters report.
 */
#include "imageloader/stereo/TK_3D2anaglyphImpl.h"

#include "imageloader/stereo/TK_3D2anaglyphJPSImpl.h"
#include "imageloader/stereo/TK_3D2anaglyphMPOImpl.h"
#include "imageloader/stereo/TK_JpegDecompression.h"

#include <cstring>
#include <limits>

namespace TreskoNS {

TK_3D2anaglyphImpl *TK_3D2anaglyphImpl::CreateImpl(tk_3DFileType theType)
{
    if (theType == TK_3D_FILETYPE_JPS)
        return new TK_3D2anaglyphJPSImpl;
    // Any type other than JPS ends up here.
    return new TK_3D2anaglyphMPOImpl;
}

TK_3D2anaglyphImpl::~TK_3D2anaglyphImpl() = default;

void TK_3D2anaglyphImpl::SetInput(const unsigned char *theData, unsigned int theLength)
{
    myInputData = theData;
    myInputLength = theLength;
}

bool TK_3D2anaglyphImpl::ReadSize(const unsigned char *theData, unsigned long theLength, quint64 *theWidth,
                                  quint64 *theHeight)
{
    jpeg_decompress_struct info;
    // A zeroed struct lets jpeg_destroy_decompress() run even if the jump comes before the
    // decompressor is set up.
    std::memset(&info, 0, sizeof(info));
    TK_JpegErrorManager errors;
    info.err = TK_InitErrorManager(&errors);
    if (setjmp(errors.myJump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    TK_ReadRGBHeader(&info, theData, theLength);
    *theWidth = info.output_width;
    *theHeight = info.output_height;
    jpeg_destroy_decompress(&info);
    return true;
}

void TK_3D2anaglyphImpl::SetOutput(quint64 theWidth, quint64 theHeight, quint64 theRowBytes)
{
    // Worked out in 64 bits before narrowing: rows of 3000 bytes and a height of 1000 give
    // 3,000,064. When the limit is passed, width and height are left alone.
    const quint64 length = theRowBytes * theHeight + 64;
    if (length > std::numeric_limits<unsigned int>::max()) {
        Fail();
        return;
    }
    myWidth = static_cast<unsigned int>(theWidth);
    myHeight = static_cast<unsigned int>(theHeight);
    myRequiredBufferLength = static_cast<unsigned int>(length);
}

void TK_3D2anaglyphImpl::Fail()
{
    myErrorCode = ErrorJpeg;
    myRequiredBufferLength = 0;
}

} // namespace TreskoNS

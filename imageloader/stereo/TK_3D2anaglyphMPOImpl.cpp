/*
 * Merges the two views of an MPO file into one red-cyan picture, decoding both JPEG streams side
 * by side. AnalyzeInput() has FindViews() record where each view starts and how long it is, then
 * sets the output size from the first view's header. Convert() relies on those offsets and that
 * size, so it must run after the analysis. A libjpeg error during the conversion lands in its
 * setjmp() branch and becomes ErrorJpeg.
 */
#include "imageloader/stereo/TK_3D2anaglyphMPOImpl.h"

#include "imageloader/stereo/TK_JpegDecompression.h"

#include <cstring>

namespace TreskoNS {

TK_3D2anaglyphMPOImpl::~TK_3D2anaglyphMPOImpl() = default;

void TK_3D2anaglyphMPOImpl::FindViews()
{
    const unsigned char *data = myInputData;
    const quint64 length = myInputLength;
    quint64 latest = 0;
    int matches = 0;
    quint64 p = 0;
    // A match reads data[p] to data[p + 3]. Adding to p instead of subtracting from length keeps
    // inputs shorter than four bytes from wrapping around.
    while (p + 4 < length) {
        if (data[p] != 0xFF) {
            p += 1;
        } else if (data[p + 1] != 0xD8) {
            p += 2;
        } else if (data[p + 2] != 0xFF) {
            p += 3;
        } else if (data[p + 3] != 0xE1) {
            // The FF at p + 2 may itself open a marker, so the scan resumes on it.
            p += 2;
        } else {
            // Each further match closes the view before it. With matches at 0, 100 and 250 in 400
            // bytes, the first view ends up at 100 (length 150) and the second, set after the
            // loop, at 250 (length 150).
            if (matches > 0) {
                myFirstStart = static_cast<unsigned int>(latest);
                myFirstLength = static_cast<unsigned int>(p - latest);
            }
            latest = p;
            ++matches;
            p += 4;
        }
    }
    if (matches >= 2) {
        mySecondStart = static_cast<unsigned int>(latest);
        mySecondLength = static_cast<unsigned int>(length - latest);
    }
}

void TK_3D2anaglyphMPOImpl::AnalyzeInput()
{
    FindViews();
    quint64 width = 0;
    quint64 height = 0;
    // Fewer than two views leave the first one empty, which the header read refuses.
    if (!ReadSize(myInputData + myFirstStart, myFirstLength, &width, &height)) {
        Fail();
        return;
    }
    SetOutput(width, height, AlignedRow(width * 3));
}

void TK_3D2anaglyphMPOImpl::Convert(unsigned char *theBuffer)
{
    if (myErrorCode != ErrorNone)
        return;
    jpeg_decompress_struct first;
    jpeg_decompress_struct second;
    // jpeg_destroy_decompress() passes over a zeroed structure, so the error branch can destroy
    // both even when the second was not created yet.
    std::memset(&first, 0, sizeof(first));
    std::memset(&second, 0, sizeof(second));
    TK_JpegErrorManager errors;
    first.err = TK_InitErrorManager(&errors);
    second.err = first.err;
    if (setjmp(errors.myJump)) {
        jpeg_destroy_decompress(&first);
        jpeg_destroy_decompress(&second);
        myErrorCode = ErrorJpeg;
        return;
    }
    jpeg_create_decompress(&first);
    jpeg_create_decompress(&second);
    TK_ReadRGBHeader(&first, myInputData + myFirstStart, myFirstLength);
    TK_ReadRGBHeader(&second, myInputData + mySecondStart, mySecondLength);
    // Both views are read row by row into buffers of one size and written into a buffer
    // sized by the analysis, so their pictures must agree with it.
    if (first.output_width != myWidth || first.output_height != myHeight || second.output_width != myWidth ||
        second.output_height != myHeight)
        ERREXIT(&first, JERR_NOTIMPL);
    jpeg_start_decompress(&first);
    jpeg_start_decompress(&second);

    const quint64 rowBytes = AlignedRow(quint64(myWidth) * 3);
    JSAMPARRAY firstRow =
        (*first.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&first), JPOOL_IMAGE, JDIMENSION(rowBytes), 1);
    JSAMPARRAY secondRow =
        (*second.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&second), JPOOL_IMAGE, JDIMENSION(rowBytes), 1);
    while (first.output_scanline < first.output_height) {
        // Worked out before the read, which advances output_scanline.
        unsigned char *output = theBuffer + quint64(first.output_scanline) * rowBytes;
        if (jpeg_read_scanlines(&first, firstRow, 1) != 1 || jpeg_read_scanlines(&second, secondRow, 1) != 1)
            ERREXIT(&first, JERR_INPUT_EMPTY);
        const JSAMPLE *red = firstRow[0];
        const JSAMPLE *cyan = secondRow[0];
        for (JDIMENSION x = 0; x < myWidth; ++x) {
            // Red comes from the first view, green and blue from the second: (200, 10, 20) and
            // (30, 140, 150) give (200, 140, 150).
            output[3 * x] = red[3 * x];
            output[3 * x + 1] = cyan[3 * x + 1];
            output[3 * x + 2] = cyan[3 * x + 2];
        }
    }
    jpeg_finish_decompress(&first);
    jpeg_finish_decompress(&second);
    jpeg_destroy_decompress(&first);
    jpeg_destroy_decompress(&second);
}

} // namespace TreskoNS

/*
 * Builds the anaglyph from a side-by-side JPEG in two passes over the same input: AnalyzeInput()
 * takes the sizes from the header, then Convert() decodes row by row and mixes the two halves. A
 * decoding error in Convert() jumps back to its setjmp() point, which frees the decoder and sets
 * the error code.
 */
#include "imageloader/stereo/TK_3D2anaglyphJPSImpl.h"

#include "imageloader/stereo/TK_JpegDecompression.h"

#include <cstring>

namespace TreskoNS {

TK_3D2anaglyphJPSImpl::~TK_3D2anaglyphJPSImpl() = default;

void TK_3D2anaglyphJPSImpl::AnalyzeInput()
{
    quint64 width = 0;
    quint64 height = 0;
    if (!ReadSize(myInputData, myInputLength, &width, &height)) {
        Fail();
        return;
    }
    // Width 2001 gives 1000 columns and 3001 row bytes, raised to 3008, while Convert() steps by
    // 3000: for odd widths the length can exceed what is used.
    SetOutput(width / 2, height, AlignedRow(width * 3 / 2));
}

void TK_3D2anaglyphJPSImpl::Convert(unsigned char *theBuffer)
{
    if (myErrorCode != ErrorNone)
        return;
    jpeg_decompress_struct info;
    std::memset(&info, 0, sizeof(info));
    TK_JpegErrorManager errors;
    info.err = TK_InitErrorManager(&errors);
    if (setjmp(errors.myJump)) {
        jpeg_destroy_decompress(&info);
        myErrorCode = ErrorJpeg;
        return;
    }
    jpeg_create_decompress(&info);
    TK_ReadRGBHeader(&info, myInputData, myInputLength);
    // The buffer was sized by the analysis; the same data must give the same picture.
    if (info.output_width / 2 != myWidth || info.output_height != myHeight)
        ERREXIT(&info, JERR_NOTIMPL);
    jpeg_start_decompress(&info);

    const JDIMENSION half = info.output_width / 2;
    const quint64 outputRow = AlignedRow(quint64(half) * 3);
    // Pool memory goes with the decoder, also after an error jump, so it is not freed separately.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               JDIMENSION(AlignedRow(quint64(info.output_width) * 3)), 1);
    while (info.output_scanline < info.output_height) {
        // Has to be worked out before the read, which advances output_scanline.
        unsigned char *output = theBuffer + quint64(info.output_scanline) * outputRow;
        if (jpeg_read_scanlines(&info, row, 1) != 1)
            ERREXIT(&info, JERR_INPUT_EMPTY);
        const JSAMPLE *left = row[0];
        const JSAMPLE *right = row[0] + quint64(half) * 3;
        for (JDIMENSION x = 0; x < half; ++x) {
            // With half at 1000, pixel 0 takes red from byte 3000 and green and blue from bytes 1
            // and 2. Padding at the row's end is not written.
            output[3 * x] = right[3 * x];
            output[3 * x + 1] = left[3 * x + 1];
            output[3 * x + 2] = left[3 * x + 2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

} // namespace TreskoNS

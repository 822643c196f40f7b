/*
 * Feeds libjpeg from a block of memory and turns its fatal errors into a longjmp().
 * TK_ReadRGBHeader() installs the source callbacks through QV_jpeg_mem_src(), reads the header and
 * rejects pictures the conversion cannot take. The callbacks and the checks report trouble through
 * ERREXIT, which reaches JpegErrorHandler(), so the caller must have called setjmp() on the same
 * manager first.
 */
#include "imageloader/stereo/TK_JpegDecompression.h"

#include "imageloader/decoders/RVBitmapDecoder.h"
#include "imageloader/log/RVImageLoaderLog.h"

#include <QtGlobal>

namespace TreskoNS {

jpeg_error_mgr *TK_InitErrorManager(TK_JpegErrorManager *theManager)
{
    jpeg_error_mgr *manager = jpeg_std_error(&theManager->myManager);
    // The standard handler ends the process; this one hands control back to the caller.
    manager->error_exit = JpegErrorHandler;
    return manager;
}

void JpegErrorHandler(j_common_ptr theInfo)
{
    char message[JMSG_LENGTH_MAX];
    (*theInfo->err->format_message)(theInfo, message);
    qCDebug(rvImageLoaderLog, "TK_3D2anaglyph libjpeg: %s", message);
    // myManager is the first member, so the manager's address is the structure's.
    std::longjmp(reinterpret_cast<TK_JpegErrorManager *>(theInfo->err)->myJump, 1);
}

void QV_jpeg_mem_src(j_decompress_ptr theInfo, const unsigned char *theData, unsigned long theLength)
{
    // The permanent pool lives until the decompressor is destroyed, so a repeated call can reuse
    // the structure.
    if (!theInfo->src) {
        theInfo->src = static_cast<jpeg_source_mgr *>((*theInfo->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(theInfo), JPOOL_PERMANENT, sizeof(jpeg_source_mgr)));
    }
    jpeg_source_mgr *source = theInfo->src;
    source->init_source = QV_init_source;
    source->fill_input_buffer = QV_fill_input_buffer;
    source->skip_input_data = QV_skip_input_data;
    source->resync_to_restart = jpeg_resync_to_restart;
    source->term_source = QV_term_source;
    // The whole input is handed over as one buffer without a copy, so theData must outlive the
    // decompression.
    source->bytes_in_buffer = theLength;
    source->next_input_byte = theData;
}

void QV_init_source(j_decompress_ptr)
{
}

boolean QV_fill_input_buffer(j_decompress_ptr theInfo)
{
    // Called only when every byte was used: the data end inside the image.
    ERREXIT(theInfo, JERR_INPUT_EMPTY);
    return TRUE;
}

void QV_skip_input_data(j_decompress_ptr theInfo, long theCount)
{
    if (theCount <= 0)
        return;
    jpeg_source_mgr *source = theInfo->src;
    // Skipping exactly what is left is allowed: with 10 bytes left, a count of 10 leaves none and
    // 11 is fatal.
    if (static_cast<unsigned long>(theCount) > source->bytes_in_buffer)
        ERREXIT(theInfo, JERR_INPUT_EMPTY);
    source->next_input_byte += theCount;
    source->bytes_in_buffer -= static_cast<size_t>(theCount);
}

void QV_term_source(j_decompress_ptr)
{
}

void TK_ReadRGBHeader(j_decompress_ptr theInfo, const unsigned char *theData, unsigned long theLength)
{
    QV_jpeg_mem_src(theInfo, theData, theLength);
    jpeg_read_header(theInfo, TRUE);
    // The conversion moves three bytes per pixel; anything but three components (grey,
    // CMYK) would be read and written at the wrong strides.
    if (theInfo->num_components != 3)
        ERREXIT(theInfo, JERR_CONVERSION_NOTIMPL);
    // Checked before jpeg_start_decompress(), which allocates working memory according to the
    // image size.
    if (!RVBitmapDecoder::isWithinPixelBudget(theInfo->image_width, theInfo->image_height))
        ERREXIT1(theInfo, JERR_IMAGE_TOO_BIG, JPEG_MAX_DIMENSION);
    // jpeg_read_header() picks a default output colour space, so this must follow it and precede
    // the calculation of the output dimensions.
    theInfo->out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(theInfo);
    if (theInfo->output_components != 3)
        ERREXIT(theInfo, JERR_CONVERSION_NOTIMPL);
}

} // namespace TreskoNS

#pragma once

// libjpeg plumbing of the anaglyph converter: a memory source, and an error manager whose
// fatal exit jumps back to the setjmp() of the function that drives the decompressor.
// Between that setjmp() and every libjpeg call no C++ object with a destructor may live,
// since the jump skips destructors; every path out, the jump included, destroys the
// decompressors (which frees the row buffers taken from libjpeg's image pool).

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace TreskoNS {

struct TK_JpegErrorManager
{
    jpeg_error_mgr myManager;
    std::jmp_buf myJump;
};

/// libjpeg's standard error manager with JpegErrorHandler as its fatal exit; the result
/// goes into the decompressor's err before jpeg_create_decompress().
jpeg_error_mgr *TK_InitErrorManager(TK_JpegErrorManager *theManager);

/// The fatal exit: jumps to theInfo's error manager's myJump.
[[noreturn]] void JpegErrorHandler(j_common_ptr theInfo);

/// A libjpeg data source over theLength bytes at theData; running out of them is fatal.
void QV_jpeg_mem_src(j_decompress_ptr theInfo, const unsigned char *theData, unsigned long theLength);
void QV_init_source(j_decompress_ptr theInfo);
boolean QV_fill_input_buffer(j_decompress_ptr theInfo);
void QV_skip_input_data(j_decompress_ptr theInfo, long theCount);
void QV_term_source(j_decompress_ptr theInfo);

/// Points a created decompressor at the bytes, reads the header and sets it up for RGB
/// output at full size (output_width, output_height and output_components known). Fatal
/// for anything but a three-component image (grey and CMYK are turned away) and for an
/// image beyond the decoders' pixel budget.
void TK_ReadRGBHeader(j_decompress_ptr theInfo, const unsigned char *theData, unsigned long theLength);

} // namespace TreskoNS

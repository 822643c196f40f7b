#pragma once

#include "rvimageloader_export.h"

#include <memory>

namespace TreskoNS {

class TK_3D2anaglyphImpl;

/// The file type of a stereo image.
enum tk_3DFileType {
    TK_3D_FILETYPE_MPO = 0, ///< two JPEG streams, one per view, one after the other
    TK_3D_FILETYPE_JPS = 1  ///< one JPEG holding both views side by side
};

/*
 * Turns a stereo JPEG file in memory into a red-cyan anaglyph: red from the right half
 * (JPS) or the first view (MPO), green and blue from the left half or the second view.
 * The input is analysed on construction; Convert() then fills the caller's buffer of
 * GetRequiredBufferLength() bytes with rows of RGB pixels, each row filled up to a
 * multiple of 8 bytes, and writes nothing beyond it.
 *
 * Error codes: 0 none; 3 no output buffer; 4 the data could not be decoded, or are no
 * three-component image, or an MPO's views differ in size, or the anaglyph would pass
 * the decoders' pixel budget (then the required length is 0).
 */
class RVIMAGELOADER_EXPORT TK_3D2anaglyph
{
public:
    /// theData is not copied and must outlive the converter.
    TK_3D2anaglyph(tk_3DFileType theType, const unsigned char *theData, unsigned int theLength);
    ~TK_3D2anaglyph();

    TK_3D2anaglyph(const TK_3D2anaglyph &) = delete;
    TK_3D2anaglyph &operator=(const TK_3D2anaglyph &) = delete;

    unsigned int GetRequiredBufferLength() const;
    int GetErrorCode() const;

    /// 3 for a null theBuffer, the sizes left alone. Otherwise sets the anaglyph's size,
    /// converts and returns the error code.
    int Convert(unsigned char *theBuffer, unsigned int &theWidth, unsigned int &theHeight);

private:
    const std::unique_ptr<TK_3D2anaglyphImpl> d;
};

} // namespace TreskoNS

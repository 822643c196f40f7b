/*
 * Checks the converter that turns stereo pictures, either two halves side by side in one JPEG
 * (JPS) or several JPEGs in a row (MPO), into one picture of three bytes a pixel. The tests build
 * their input in memory and mostly pass it through convert(), which asks the converter for its
 * buffer length, lets it fill a buffer of that length and hands back result, size and bytes. A
 * result of 0 means success, 3 a null buffer and 4 unusable data. The views are solid colours, and
 * since JPEG is lossy the pixels are compared with a tolerance of 24.
 */
#include "imageloader/stereo/TK_3D2anaglyph.h"

#include "imageloader/tests/RVStereoFixtures.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <memory>
#include <vector>

using namespace RVStereoFixtures;
using namespace TreskoNS;

namespace {

// The pointer looks into theData itself, so the array has to outlive its use and stay unchanged
// meanwhile.
const unsigned char *bytes(const QByteArray &theData)
{
    return reinterpret_cast<const unsigned char *>(theData.constData());
}

// A four-component (CMYK) JPEG; Qt cannot write one.
QByteArray cmykJpeg(int theWidth, int theHeight)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The standard handler ends the process on a libjpeg error, so the calls below need no checks.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *output = nullptr;
    unsigned long length = 0;
    // With a null pointer and length 0 libjpeg allocates the buffer itself with malloc and
    // enlarges it as needed; freeing it is left to this function.
    jpeg_mem_dest(&info, &output, &length);
    info.image_width = JDIMENSION(theWidth);
    info.image_height = JDIMENSION(theHeight);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults depend on the input colour space, so that has to be set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(theWidth) * 4, 100);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // output and length hold their final values only after this call, which flushes the last
    // bytes.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // This constructor copies the bytes, so the libjpeg buffer can be freed right after.
    const QByteArray data(reinterpret_cast<const char *>(output), int(length));
    free(output);
    return data;
}

// Converts into a buffer of exactly the required length, so that AddressSanitizer reports
// any write beyond it.
int convert(tk_3DFileType theType, const QByteArray &theData, unsigned int *theWidth = nullptr,
            unsigned int *theHeight = nullptr, std::vector<unsigned char> *theOutput = nullptr)
{
    TK_3D2anaglyph converter(theType, bytes(theData), unsigned(theData.size()));
    const unsigned int length = converter.GetRequiredBufferLength();
    // Data already refused by the analysis must not ask for a buffer.
    if (converter.GetErrorCode() != 0) {
        EXPECT_EQ(length, 0u);
    }
    // Length 0 still gets one byte, so that Convert sees a real buffer and answers for the data,
    // not with the 3 of a null one.
    const std::unique_ptr<unsigned char[]> buffer(new unsigned char[qMax(1u, length)]);
    unsigned int width = 0;
    unsigned int height = 0;
    const int result = converter.Convert(buffer.get(), width, height);
    if (theWidth)
        *theWidth = width;
    if (theHeight)
        *theHeight = height;
    if (theOutput)
        theOutput->assign(buffer.get(), buffer.get() + length);
    return result;
}

TEST(TK_3D2anaglyphTest, JpsRowsAreFilledToMultiplesOfEight)
{
    // Halves of 45 pixels: 135 bytes a row, filled to 136.
    const QByteArray data = jps(filled({45, 32}, Qt::blue), filled({45, 32}, Qt::red), 100);
    TK_3D2anaglyph converter(TK_3D_FILETYPE_JPS, bytes(data), unsigned(data.size()));
    EXPECT_EQ(converter.GetErrorCode(), 0);
    // 136 x 32 = 4352 bytes of rows and 64 more, 4416 in all.
    EXPECT_EQ(converter.GetRequiredBufferLength(), 136u * 32 + 64);

    unsigned int width = 0;
    unsigned int height = 0;
    std::vector<unsigned char> output;
    ASSERT_EQ(convert(TK_3D_FILETYPE_JPS, data, &width, &height, &output), 0);
    EXPECT_EQ(width, 45u);
    EXPECT_EQ(height, 32u);
    // JPEG blurs colours across the seam; away from it each row starts 136 bytes on.
    for (int y : {0, 13, 31}) {
        for (int x : {18, 22, 24}) {
            // Were the rows only 135 bytes apart, row 13 would start 13 bytes earlier and row 31
            // 31 bytes earlier. Neither is a multiple of three, so the 0 of the middle channel
            // would turn up in another place and the checks would fail.
            const unsigned char *pixel = output.data() + y * 136 + x * 3;
            EXPECT_NEAR(pixel[0], 255, 24) << x << "," << y;
            EXPECT_NEAR(pixel[1], 0, 24) << x << "," << y;
            EXPECT_NEAR(pixel[2], 255, 24) << x << "," << y;
        }
    }
}

TEST(TK_3D2anaglyphTest, ANullBufferGivesThreeAndLeavesTheSizesAlone)
{
    const QByteArray data = jps(filled({8, 8}, Qt::blue), filled({8, 8}, Qt::red));
    TK_3D2anaglyph converter(TK_3D_FILETYPE_JPS, bytes(data), unsigned(data.size()));
    // Recognizable values, neither of them a size of this picture, show whether Convert wrote to
    // its outputs before refusing. The data is good, so the 3 can only come from the buffer.
    unsigned int width = 77;
    unsigned int height = 88;
    EXPECT_EQ(converter.Convert(nullptr, width, height), 3);
    EXPECT_EQ(width, 77u);
    EXPECT_EQ(height, 88u);
}

// Every hostile input is turned away with error 4 after analysis or conversion, reading
// and writing only within its buffers (AddressSanitizer), leaking nothing (LeakSanitizer).
TEST(TK_3D2anaglyphTest, HostileInputGivesErrorFour)
{
    QImage grey(16, 8, QImage::Format_Grayscale8);
    grey.fill(128);
    const QByteArray small = withExifApp1(jpeg(filled({8, 8}, Qt::red)));
    const QByteArray wider = withExifApp1(jpeg(filled({16, 8}, Qt::blue)));
    const QByteArray taller = withExifApp1(jpeg(filled({8, 16}, Qt::blue)));
    const QByteArray truncated = small + wider.left(wider.size() / 2);
    // Three bytes for each of 65500 x 65500 pixels make about 12.9 thousand million, three times
    // what 32 bits can count, so a length worked out in unsigned int would wrap to a small one.
    const QByteArray huge = withFrameSize(jpeg(filled({16, 8}, Qt::red)), 65500, 65500);
    // 256 bytes of markers without contents. Where the length of an APP1 segment belongs stands
    // the next FF D8, which reads as 65496 and points far beyond the end.
    QByteArray run;
    for (int i = 0; i < 64; ++i)
        run += QByteArray("\xFF\xD8\xFF\xE1", 4);

    struct Row
    {
        const char *what;
        tk_3DFileType type;
        QByteArray data;
    };
    const Row rows[] = {
        {"grey JPS", TK_3D_FILETYPE_JPS, jpeg(grey)},
        {"CMYK JPS", TK_3D_FILETYPE_JPS, cmykJpeg(16, 8)},
        {"grey MPO", TK_3D_FILETYPE_MPO, withExifApp1(jpeg(grey)) + withExifApp1(jpeg(grey))},
        {"CMYK MPO", TK_3D_FILETYPE_MPO, withExifApp1(cmykJpeg(8, 8)) + withExifApp1(cmykJpeg(8, 8))},
        {"second view wider", TK_3D_FILETYPE_MPO, small + wider},
        {"second view taller", TK_3D_FILETYPE_MPO, small + taller},
        {"second view truncated", TK_3D_FILETYPE_MPO, small + small.left(small.size() - 40)},
        {"second view cut in its header", TK_3D_FILETYPE_MPO, truncated},
        {"one picture", TK_3D_FILETYPE_MPO, small},
        {"65500 x 65500 JPS", TK_3D_FILETYPE_JPS, huge},
        {"65500 x 65500 MPO", TK_3D_FILETYPE_MPO, withExifApp1(huge) + withExifApp1(huge)},
        {"bare SOI and APP1 markers", TK_3D_FILETYPE_MPO, run},
        {"bare SOI and APP1 markers as JPS", TK_3D_FILETYPE_JPS, run},
        {"empty", TK_3D_FILETYPE_JPS, QByteArray()},
    };
    // convert() returns what Convert said, so the 4 has to come out whether the data was refused
    // at analysis or only while decoding.
    for (const Row &row : rows)
        EXPECT_EQ(convert(row.type, row.data), 4) << row.what;
}

// With three pictures the green one comes first and must be skipped: used as the first view it
// would leave the red channel at 0 instead of 255.
TEST(TK_3D2anaglyphTest, AnMpoTakesRedFromTheFirstViewAndTheLastTwoOfThree)
{
    for (const QList<QImage> &pictures :
         {QList<QImage> {filled({6, 4}, Qt::red), filled({6, 4}, Qt::blue)},
          QList<QImage> {filled({6, 4}, Qt::green), filled({6, 4}, Qt::red), filled({6, 4}, Qt::blue)}}) {
        unsigned int width = 0;
        unsigned int height = 0;
        std::vector<unsigned char> output;
        ASSERT_EQ(convert(TK_3D_FILETYPE_MPO, mpo(pictures, 100), &width, &height, &output), 0);
        EXPECT_EQ(width, 6u);
        EXPECT_EQ(height, 4u);
        // Second pixel of the second row: 6 pixels take 18 bytes, filled to 24, and one more pixel
        // takes 3.
        const unsigned char *pixel = output.data() + 24 + 3;
        EXPECT_NEAR(pixel[0], 255, 24);
        EXPECT_NEAR(pixel[1], 0, 24);
        EXPECT_NEAR(pixel[2], 255, 24);
    }
}

} // namespace

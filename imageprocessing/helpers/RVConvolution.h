#pragma once

#include "rvimageprocessing_export.h"

#include <QImage>
#include <QPair>

#include <atomic>

/*
 * Fixed 3x3 integer kernels applied in grey (on the largest of each pixel's colour channels)
 * or in colour (keeping each pixel's hue and saturation), and Sobel edge statistics over a
 * central window. averageColorSobel(image, 1) is the sharpness measure by which photos are
 * ranked: integer arithmetic only, so its values never change for 32-bit images.
 *
 * Everything works on 32-bit pixels: RGB32 and ARGB32 are read as they are, other formats
 * are converted to ARGB32 first. Results have the size and that format
 * of the input and keep each pixel's alpha. Images under 3 pixels a side have no interior:
 * the image operations return them unchanged and the statistics give 0, as do divisors
 * n <= 0 and windows without interior.
 */
class RVIMAGEPROCESSING_EXPORT RVConvolution
{
public:
    /// The kernel set by the constructor and what convolute() does with it.
    enum convolutionConfiguration : int {
        ColorSobelH = 0,       ///< Sobel H, colour
        InvertedGreyLaplace,   ///< Laplace, grey, inverted
        InvertedSobelCombined, ///< both Sobel kernels combined, inverted
        SobelCombined,         ///< both Sobel kernels combined
        GreySobelV,            ///< Sobel V, grey
        GreySobelH,            ///< Sobel H, grey
        ColorEdgeEnhance,      ///< edge enhance, colour
        GreyEmboss,            ///< emboss, grey
        ColorSharpen,          ///< sharpen, colour
        ColorSoften,           ///< soften, colour
        GreyLaplace            ///< Laplace, grey; any other value: Sobel H, colour
    };

    explicit RVConvolution(convolutionConfiguration theType);

    void configureSobelV();
    void configureSobelH();
    void configureLaplace();
    void configureSoften();
    void configureSharpen();
    void configureEdgeEnhance();
    void configureEmboss();
    /// The sum of the kernel's absolute values.
    int totalWeight() const;

    /// Each pixel's red, green and blue become the largest of the three.
    QImage createMaxImage(const QImage &theImage) const;
    /// Each colour channel v becomes 2 (255 - v) modulo 256.
    QImage invert(const QImage &theImage) const;
    QImage convoluteBW(const QImage &theImage) const;
    /// The grey convolution of an image that is already grey (its red channel is read).
    QImage convoluteBWFromMax(const QImage &theImage) const;
    /// sqrt(r1² + r2²) modulo 256 from the red channels, alpha of the first; the first
    /// unchanged when the sizes differ.
    QImage combine(const QImage &theFirst, const QImage &theSecond) const;
    /// Grey Sobel H and V combined; leaves the Sobel V kernel set.
    QImage sobelCombined(const QImage &theImage);
    QImage convoluteColor(const QImage &theImage) const;
    /// By the configuration given to the constructor.
    QImage convolute(const QImage &theImage);

    /// Mean of the interior's red channel and mean of its square; on overflow of the squares
    /// the means of the rows so far.
    QPair<unsigned int, unsigned int> edgesPerPixel(const QImage &theImage) const;
    /// Grey Sobel energy per pixel of the central W/n x H/n window.
    unsigned int averageSobel(const QImage &theImage, int theDivisor) const;
    /// Colour Sobel energy of the central W/n x H/n window, read from the source's own scan
    /// lines (one pixel in at the top and left, 20 short of the far edges).
    unsigned int averageColorSobel(const QImage &theImage, int theDivisor) const;

protected:
    /// Seam for tests: the sum beyond which averageColorSobel stops early (10^18).
    static void setColorSobelLimit(qint64 theLimit);

private:
    void setKernel(int k0, int k1, int k2, int k3, int k4, int k5, int k6, int k7, int k8);
    /// The kernel over the red channel at the interior pixel (x, y).
    int kernelSum(const QImage &theImage, int theX, int theY) const;

    static std::atomic<qint64> ourColorSobelLimit;

    convolutionConfiguration myType;
    int myKernel[9];
};

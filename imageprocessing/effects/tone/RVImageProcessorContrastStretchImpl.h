#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <QVector>

/// The working half of RVImageProcessorContrastStretch.
class RVImageProcessorContrastStretchImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorContrastStretchImpl(const QImage &theSource);
    ~RVImageProcessorContrastStretchImpl() override;

    /// 256 bins of the source: palette indices of an indexed source, else HSV values.
    void createHistogramm();
    /// The first bin from below at which more than 1 % of the pixels are counted; 0 if none.
    int findBlackPoint() const;
    /// The same from above; 255 if none.
    int findWhitePoint() const;
    /// The source palette made grey by (11 R + 16 G + 5 B) / 32 and stretched.
    QVector<QRgb> createNewColorTable(int theBlackPoint, int theWhitePoint) const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;

private:
    /// The pixel count of each bin.
    QVector<int> myHistogram;
    /// The source as the loops read it.
    QImage mySource;
};

#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorThreeDGrid.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorThreeDGridImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorThreeDGridImpl(const QImage &theSource);
    ~RVImageProcessorThreeDGridImpl() override;

    void setCellParameters(int theCellSize, int theLineDepth);
    /// In pixels of the current source, at least 1.
    int cellSize() const;

    /// theValue within theLower and theUpper, the upper bound winning.
    template <typename T>
    static T clamped(const T &theValue, const T &theLower, const T &theUpper)
    {
        return theValue > theUpper ? theUpper : theValue > theLower ? theValue : theLower;
    }

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;

private:
    void updateParameters();
    QImage threeDGrid(const QImage &theSource);

    int myCellSize = 1;
    int myLineDepth = 0;
};

#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <QRect>

#include <atomic>

/// The working half of RVImageProcessorRedEyeRemoval.
class RVImageProcessorRedEyeRemovalImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorRedEyeRemovalImpl(const QImage &theSource);
    ~RVImageProcessorRedEyeRemovalImpl() override;

    void setEyeParameters(const QRect &theRect, bool thePointFlag);
    bool removed() const;
    /// Clears the removed flag, then cancels as every effect does.
    void cancel() override;

public slots:
    QImage result() override;

protected:
    /// A region search over the whole of theSource.
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    void adjustPreview(RVImageProcessorImpl &thePreview, const QImage &theSource) const override;

private:
    /// Searches theReduced and corrects theImage in place; true when an eye was corrected.
    bool removeRedEyes(QImage &theImage, QImage &theReduced) const;

    QRect myEyeRect;
    bool myPointFlag = false;
    // Set in the converter's thread, read by the caller once that has finished.
    std::atomic<bool> myRemoved {false};
};

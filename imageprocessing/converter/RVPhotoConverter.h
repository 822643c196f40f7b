#pragma once

#include "rvimageprocessing_export.h"

#include <QImage>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QThread>

#include <array>
#include <memory>

class RVImageProcessor;
struct RVPhotoConverterImpl;

/*
 * The thread that runs one edit of a whole photo away from the GUI thread: a turn, a cut
 * or an effect (red-eye removal is job 2). The caller sets the photo, starts one job, polls
 * isFinished() and takes getPhoto(); results are ARGB32, and a null result (a null source,
 * a cancelled or failed effect) stays null.
 *
 * Progress of an effect crosses to the converter's own thread through one queued
 * connection and goes out as progress(current, total) followed by processName(). cancel()
 * reaches the running effect: a cancel at any moment after the job has started ends that
 * run, also one that comes before the thread has connected the effect. Turns and cuts run
 * to their end. With auto destroy set before the thread ends, the converter deletes itself
 * afterwards in its own thread; set later, its owner deletes it.
 */
class RVIMAGEPROCESSING_EXPORT RVPhotoConverter : public QThread
{
    Q_OBJECT

public:
    enum CONVERTJOB { REMOVE_RED_EYE = 2, ROTATE_BY_DEGREES = 3, CUT = 4, APPLY_IMAGE_PROCESSOR = 5 };
    /// The viewer's quarter and half turns; no operation of the converter takes them.
    enum STANDARD_ROTATION { ROTATE_90_CW = 0, ROTATE_90_CCW = 1, ROTATE_180 = 2 };

    explicit RVPhotoConverter(QObject *theParent = nullptr);
    ~RVPhotoConverter() override;

    /// The source and the name of the photo it belongs to (kept with it).
    void setPhoto(const QImage &theImage, const QString &theName);
    QImage getPhoto() const;
    void setAutoDestroy(bool theAutoDestroyFlag);

    /// The part of the source inside theRect; outside the source the pixels are zero.
    void cutThreaded(const QRect &theRect);
    /// Positive degrees turn clockwise; the result is the bounding box of the turned image.
    void rotateByDegreesThreaded(int theDegrees);
    /// Red-eye removal with the eye rectangle and flag of RVImageProcessorRedEyeRemoval.
    void removeRedEyeThreaded(const QRect &theRect, bool theFlag);
    /// Runs theProcessor's result() on the source; the converter shares theProcessor.
    void applyImageProcessorThreaded(QSharedPointer<RVImageProcessor> theProcessor);

signals:
    void progress(int theCurrentStep, int theTotalStepNumber);
    void processName(QString theFunctionName, QString theSubFunctionName);
    void cancelled();

public slots:
    void setProgress(const QString &theFunctionName, const QString &theSubFunctionName, int theCurrentStep,
                     int theTotalStepNumber);
    /// Emits cancelled(), which reaches the running effect.
    void cancel();

protected:
    void run() override;

private slots:
    void hasFinished();

private:
    void startJob(CONVERTJOB theJob, const std::array<double, 5> &theParameters);
    /// Runs the stored job in the worker and stores its result.
    void processImage();
    static QImage cut(const QImage &theSource, const QRect &theRect);
    static QImage rotateByDegrees(const QImage &theSource, int theDegrees);
    QImage removeRedEye(const QImage &theSource, const QRect &theRect, bool theFlag);
    QImage applyImageProcessor(const QImage &theSource, const QSharedPointer<RVImageProcessor> &theProcessor);

    const std::unique_ptr<RVPhotoConverterImpl> d;
};

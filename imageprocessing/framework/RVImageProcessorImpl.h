#pragma once

#include "guiwidgets/parameters/RVParameterDescriptionAbstract.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainer.h"
#include "rvimageprocessing_export.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <memory>

class RVImageProcessor;
class RVMagickWandWrapper;
class RVProgressSignalizer;

/*
 * The working half of an effect: its source image, its parameters (always holding the
 * hidden bool "ImageProcessorEnabled", which no result consults), its progress signalizer
 * and its cancel flag. Each effect derives an implementation that adds result() and says
 * how a preview is made; its facade (RVImageProcessor) owns it.
 *
 * Runs: callers go through the facade, whose result() is run(). It first clamps the number
 * parameters into their ranges, since values from stored files reach the kernels unchecked
 * otherwise. A cancel that arrives at
 * any moment of the run, or before it starts, ends that run; the flags are cleared when the
 * run returns. cancel() may come from any thread and returns at once. Previews run in the
 * caller's thread on a temporary processor.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorImpl : public QObject
{
    Q_OBJECT

public:
    ~RVImageProcessorImpl() override;

    /// result() as one run; see the class comment.
    QImage run();

    virtual void setSourceImage(const QImage &theImage);
    QImage sourceImage() const;
    /// The source fitted into theSize, aspect ratio kept, smooth. The copy is kept
    /// (RVScaledImageCache), since every preview of a dialog, and of the next dialog on the same
    /// photo, asks for the same one.
    QImage sourceImageScaled(const QSize &theSize) const;
    QImage sectionOfSourceImage(const QRect &theRect) const;
    bool sourceImageIs8BitIndexedFormat() const;
    qint64 countSourceImagePixels() const;

    /// Sets the cancel flags (the effect's and its signalizer's), cuts the signalizer from
    /// emitProgress and emits finished(false).
    virtual void cancel();
    bool isCancelled() const;
    /// The cancel flag, cleared.
    bool resetCancel();

    /// Per key: a true flag sets the value, a false one restores the default.
    void setParameters(const QMap<QString, QPair<QVariant, bool>> &theParameters);
    /// The values of the parameters of the same names; other names are ignored.
    void setParameters(const QList<QSharedPointer<RVParameterDescriptionAbstract>> &theParameters);
    /// Replaces the whole container.
    void setParameters(const RVParameterDescriptionContainer &theContainer);
    /// As the map form, with values on the editors' scale.
    void setUIParameters(const QMap<QString, QPair<QVariant, bool>> &theParameters);
    /// The container itself, for changes in place.
    RVParameterDescriptionContainer &parameters();
    RVParameterDescriptionContainer parameterContainer() const;
    void setParameterValue(const QString &theName, int theValue);
    void setParameterDefaultValue(const QString &theName, int theValue);
    /// 0 when theCheckEnabled and the parameter is switched off; otherwise its value rounded.
    int parameterIntValue(const QString &theName, bool theCheckEnabled) const;

    bool enabled() const;
    void setEnabled(bool theEnabledFlag);
    /// The name of the hidden enable parameter every effect has.
    static QString enabledParameterName();
    QString effectName() const;
    void setEffectName(const QString &theName);
    /// Stored only.
    void setMaximumThreadCount(int theMaxThreadCount);
    void setMaximumPriority(QThread::Priority theMaximumPriority);

    RVProgressSignalizer *progressSignalizer() const;
    /// A bridge bound to this effect's signalizer; for a preview (runPreview()) one without,
    /// so that ImageMagick reports no progress.
    RVMagickWandWrapper createMagickWandWrapper() const;

signals:
    void progress(QString theFunctionName, QString theSubFunctionName, int theCurrentStep, int theTotalStepNumber);
    void operationCanceled();
    void finished(bool theOperationWasCanceled);

public slots:
    virtual QImage result() = 0;
    /// The effect on the source fitted into theTargetSize.
    virtual QImage generatePreview(QSize theTargetSize);
    /// The effect on the part of the source inside theSourceRect.
    virtual QImage generatePreview(QRect theSourceRect);

protected:
    RVImageProcessorImpl(const QImage &theSource, const QString &theEffectName);

    /// Adds theParameter at that grid cell (it carries its own name).
    void addParameter(const QSharedPointer<RVParameterDescriptionAbstract> &theParameter, int theRow, int theColumn);
    /// The signalizer's progressChanged to emitProgress, operationCanceled to the
    /// signalizer's setCancelled; once, however often it is called.
    void connectProgressSignalizer();
    void disconnectProgressSignalizer();
    /// Runs theProcessor's result() with its progress relayed as this effect's progress.
    QImage applySubProcessor(RVImageProcessor *theProcessor);
    /// Sets the cancel flag only.
    void markCancelled();
    /// theProcessor's result() as a preview: without ImageMagick's progress monitor, whose
    /// reports no one receives from a preview and cost it a tenth of its time (dithering
    /// reports once per pixel); nor can anyone cancel a preview through it.
    static QImage runPreview(RVImageProcessor &theProcessor);

    /// A new processor of the same effect on theSource, or null for an effect without
    /// previews (the default). Its parameters are this effect's by the time a preview runs
    /// it: see preparedPreview().
    virtual std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const;
    /// What a preview needs beyond the parameter values (a kernel, a format, a rectangle in
    /// the preview's pixels); nothing by default. thePreview is the implementation of the
    /// processor previewProcessor() made, so of the same class as this one.
    virtual void adjustPreview(RVImageProcessorImpl &thePreview, const QImage &theSource) const;
    /// Whether the preview takes this effect's parameter values; true by default.
    virtual bool previewTakesParameters() const;
    /// What both previews run: previewProcessor() with this effect's parameter values (by
    /// name, as setParameters() of the list) and then adjustPreview().
    std::unique_ptr<RVImageProcessor> preparedPreview(const QImage &theSource) const;
    /// The first text of the progress that emitProgress sends; the effect name by default.
    virtual QString progressLabel() const;
    /// Whether theName's range bounds only its editor, so that a finite value outside it is
    /// used as it is; false by default.
    virtual bool rangeBoundsOnlyEditor(const QString &theName) const;

protected slots:
    /// progress(progressLabel(), the signalizer's step name, ...).
    void emitProgress(int theCurrentStep, int theTotalStepNumber);

private:
    /// Each number parameter's value within its range, widened to hold the default; a NaN
    /// or a value that is no number becomes the default, and so does a value that is not
    /// finite where the range bounds only the editor.
    void clampParameters();

    RVParameterDescriptionContainer myParameters;
    const std::unique_ptr<RVProgressSignalizer> myProgressSignalizer;
    QImage mySourceImage;
    QString myEffectName;
    std::atomic<bool> myCancelled {false};
    bool myReportsProgress = true;
    int myMaxThreadCount = 1;
    QThread::Priority myMaxPriority = QThread::NormalPriority;
};

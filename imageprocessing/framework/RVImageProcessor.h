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

#include <memory>

class RVImageProcessorImpl;

/*
 * What callers hold of an image effect: the facade of one implementation object, which it
 * owns and to which it forwards everything. Each effect is a class of its own derived from
 * this one (callers tell effects apart by their class), made with its implementation and
 * carrying the dynamic properties "ToolTip" (a few "toolTip") and "IconName" that the
 * editing dialogs read.
 *
 * The implementation's signals are re-emitted here unchanged in the emitting thread, so
 * progress comes from the thread that runs result(). result() and both previews are slots
 * returning QImage, for QMetaObject::invokeMethod; RVImageProcessor* is a registered
 * meta-type. cancel() is safe from any thread at any moment, also before result() starts:
 * it ends that run (see RVImageProcessorImpl).
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessor : public QObject
{
    Q_OBJECT

public:
    ~RVImageProcessor() override;

    void setSourceImage(const QImage &theImage);
    /// The values of the parameters of the same names; other names are ignored.
    void setParameters(const QList<QSharedPointer<RVParameterDescriptionAbstract>> &theParameters);
    /// Per key: a true flag sets the value, a false one restores the default.
    void setParameters(const QMap<QString, QPair<QVariant, bool>> &theParameters);
    /// Replaces the whole container, the enable parameter and the names included.
    void setParameters(const RVParameterDescriptionContainer &theContainer);
    void setUIParameters(const QMap<QString, QPair<QVariant, bool>> &theParameters);
    RVParameterDescriptionContainer parameterContainer() const;

    /// The parameter "ImageProcessorEnabled"; no result consults it.
    bool enabled() const;
    void setEnabled(bool theEnabledFlag);
    /// The translated name by which the editing actions find the effect.
    QString effectName() const;
    void setEffectName(const QString &theName);

signals:
    void progress(QString theFunctionName, QString theSubFunctionName, int theCurrentStep, int theTotalStepNumber);
    void operationCanceled();
    void finished(bool theOperationWasCanceled);

public slots:
    void cancel();
    /// The effect on the whole source; a null image when cancelled or failed where the
    /// effect's ImageMagick work says so.
    QImage result();
    QImage generatePreview(QSize theTargetSize);
    QImage generatePreview(QRect theSourceRect);
    /// Stored only.
    void setMaximumThreadCount(int theMaxThreadCount);
    void setMaximumPriority(QThread::Priority theMaximumPriority);

protected:
    /// Takes theImplementation.
    explicit RVImageProcessor(RVImageProcessorImpl *theImplementation);

    template <typename Implementation>
    Implementation *implementation() const
    {
        return static_cast<Implementation *>(d.get());
    }

private:
    // A preview hands its parameters to the implementation of the processor it made.
    friend class RVImageProcessorImpl;

    const std::unique_ptr<RVImageProcessorImpl> d;
};

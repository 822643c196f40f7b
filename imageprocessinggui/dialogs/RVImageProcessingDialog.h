#pragma once

#include "rvimageprocessinggui_export.h"

#include <QDialog>
#include <QSharedPointer>

#include <memory>

class RVImageProcessor;
class RVImageProcessingDialogImpl;

/*
 * The modal dialog shown before an effect with parameters is applied: the effect on a copy
 * of the image fitted into 427 x 320, an editor generated from the effect's parameter
 * descriptions, an optional never-again box and OK / Cancel. Every change in the editor
 * asks for a new preview, which a background job computes while the dialog stays live;
 * a preview is shown only for the newest values. The processor is shared with the caller:
 * once the dialog has finished it is free again and holds the editor's last values, and
 * the caller runs it after OK.
 */
class RVIMAGEPROCESSINGGUI_EXPORT RVImageProcessingDialog : public QDialog
{
    Q_OBJECT

public:
    /// With theDisableParameters no editor is made and the processor's values stay untouched.
    RVImageProcessingDialog(const QImage &theImage, QSharedPointer<RVImageProcessor> theProcessor, QWidget *theParent,
                            bool theDisableParameters = false);
    /// The caller then calls setProcessor() and after it setImage().
    explicit RVImageProcessingDialog(QWidget *theParent);
    ~RVImageProcessingDialog() override;

    void setProcessor(QSharedPointer<RVImageProcessor> theProcessor);
    void setImage(const QImage &theImage);
    QSharedPointer<RVImageProcessor> processor() const;

    /// The never-again box is enabled and checked.
    bool neverAgainCheckBoxChecked() const;
    /// Offers the never-again box (enabled and shown), or takes it away.
    void enableShowNeverAgainCheckBox(bool theOn);

private:
    const std::unique_ptr<RVImageProcessingDialogImpl> d;
};

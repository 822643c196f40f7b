#pragma once

#include "rvimageprocessinggui_export.h"

#include <QDialog>

#include <memory>

class RVScaleImageDialogImpl;

/*
 * The modal dialog in which the user enters a new size in pixels for a photo. It keeps the
 * photo's side ratio while the lock is on and takes a typed ratio while it is off. OK is
 * available only for a usable size: both sides from 1 to maximumSide() and, with the lock
 * off, a positive ratio, since the owners scale by the new size.
 */
class RVIMAGEPROCESSINGGUI_EXPORT RVScaleImageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RVScaleImageDialog(QWidget *theParent);
    ~RVScaleImageDialog() override;

    void setImageSize(const QSize &theSize);
    /// The accepted width and height, truncated.
    QSize newSize() const;

    /// The largest side OK takes, far above any camera's.
    static constexpr int maximumSide() { return 32768; }

public Q_SLOTS:
    void accept() override;

private:
    const std::unique_ptr<RVScaleImageDialogImpl> d;
};

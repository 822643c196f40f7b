/*
 * Passes the dialog's calls on to its implementation object; accept() first lets that object read
 * the fields, then QDialog::accept() closes the dialog, so newSize() returns the entered values.
 */
#include "imageprocessinggui/dialogs/RVScaleImageDialog.h"

#include "imageprocessinggui/dialogs/RVScaleImageDialogImpl.h"

RVScaleImageDialog::RVScaleImageDialog(QWidget *theParent)
    : QDialog(theParent)
    , d(new RVScaleImageDialogImpl)
{
    d->init(this);
}

RVScaleImageDialog::~RVScaleImageDialog() = default;

void RVScaleImageDialog::setImageSize(const QSize &theSize)
{
    d->setImageSize(theSize);
}

QSize RVScaleImageDialog::newSize() const
{
    return d->newSize();
}

void RVScaleImageDialog::accept()
{
    d->accept();
    QDialog::accept();
}

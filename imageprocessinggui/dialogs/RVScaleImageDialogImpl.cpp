/*
 * Keeps the two side fields, the ratio field and the OK button of the scale dialog consistent
 * while the user types. An edit enters one of the slots, takeTyped() turns the text into a number,
 * and the slot derives the dependent side or ratio and writes it back. Each slot ends in
 * updateOkButton(), which judges the texts, not the stored numbers. The photo's own ratio is kept
 * apart from the new one, so rounding in one edit does not carry over into the next.
 */
#include "imageprocessinggui/dialogs/RVScaleImageDialogImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessinggui/dialogs/RVScaleImageDialog.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace {

QString number(double theValue)
{
    // Six significant digits: 4.0 / 3 shows as "1.33333" and 4000 as "4000", but 1000000 becomes
    // "1e+06", which isUsableSide() refuses.
    return QString::number(theValue, 'g', 6);
}

// Writes plain digits without an exponent, so that toUInt() can read a derived side back: 1500000
// stays "1500000".
QString integer(double theValue)
{
    return QString::number(qint64(std::trunc(theValue)));
}

/// Whether theEdit's input passes its validator.
bool isAcceptable(QLineEdit *theEdit)
{
    QString text = theEdit->text();
    int position = 0;
    return theEdit->validator()->validate(text, position) == QValidator::Acceptable;
}

// Empty, negative, fractional or exponent text fails in toUInt() and is refused like a side out of
// range.
bool isUsableSide(const QString &theText)
{
    bool ok = false;
    const uint side = theText.toUInt(&ok);
    return ok && side >= 1 && side <= uint(RVScaleImageDialog::maximumSide());
}

} // namespace

RVScaleImageDialogImpl::RVScaleImageDialogImpl() = default;

RVScaleImageDialogImpl::~RVScaleImageDialogImpl() = default;

void RVScaleImageDialogImpl::init(QDialog *theDialog)
{
    myDialog = theDialog;
    myUi.setupUi(theDialog);
    // textEdited comes from typing only, not from setText(), so a slot that fills another field
    // does not set off that field's slot.
    connect(myUi.lineEditNewWidth, &QLineEdit::textEdited, this, &RVScaleImageDialogImpl::newWidthSet);
    connect(myUi.lineEditNewHeight, &QLineEdit::textEdited, this, &RVScaleImageDialogImpl::newHeightSet);
    connect(myUi.lineEditNewAspectRatio, &QLineEdit::textEdited, this, &RVScaleImageDialogImpl::newAspectRatioSet);
    connect(myUi.checkBoxLockAspectRatio, &QCheckBox::clicked, this, &RVScaleImageDialogImpl::lockAspectRatioLineEdit);

    // The validators allow more than maximumSide(); a larger side can be typed, but
    // updateOkButton() keeps OK off for it.
    myWidthValidator = new QIntValidator(1, std::numeric_limits<int>::max(), this);
    myHeightValidator = new QIntValidator(1, std::numeric_limits<int>::max(), this);
    // The lower bound lies just above zero, so a ratio of 0 is not acceptable.
    myRatioValidator =
        new QDoubleValidator(std::numeric_limits<double>::epsilon(), std::numeric_limits<double>::max(), 6, this);
    myUi.lineEditNewWidth->setValidator(myWidthValidator);
    myUi.lineEditNewHeight->setValidator(myHeightValidator);
    myUi.lineEditNewAspectRatio->setValidator(myRatioValidator);

    // Set by hand, because setChecked() emits no clicked() and lockAspectRatioLineEdit() does not
    // run here.
    myUi.lineEditNewAspectRatio->setReadOnly(true);
    myUi.checkBoxLockAspectRatio->setChecked(true);
    showNumbers();
}

void RVScaleImageDialogImpl::setImageSize(const QSize &theSize)
{
    myPhotoWidth = myNewWidth = theSize.width();
    myPhotoHeight = myNewHeight = theSize.height();
    showNumbers();
}

void RVScaleImageDialogImpl::showNumbers()
{
    myUi.lineEditOrgWidth->setText(number(myPhotoWidth));
    myUi.lineEditNewWidth->setText(number(myNewWidth));
    myUi.lineEditOrgHeight->setText(number(myPhotoHeight));
    myUi.lineEditNewHeight->setText(number(myNewHeight));
    // Both ratios start equal, as the new size is still the photo's size whenever this runs. The
    // sides are doubles, so the division keeps its fraction.
    myPhotoSideRatio = myNewSideRatio = myPhotoWidth / myPhotoHeight;
    myUi.lineEditOrgAspectRatio->setText(number(myPhotoSideRatio));
    myUi.lineEditNewAspectRatio->setText(number(myNewSideRatio));
    updateOkButton();
}

QSize RVScaleImageDialogImpl::newSize() const
{
    // The slots keep whatever was typed, up to the validators' 2147483647 times the ratio.
    return QSize(RVMath::truncateToInt(myNewWidth), RVMath::truncateToInt(myNewHeight));
}

void RVScaleImageDialogImpl::accept()
{
    // Read afresh from the fields; text that is no unsigned number would give 0, which the
    // disabled OK button keeps out.
    myNewWidth = myUi.lineEditNewWidth->text().toUInt();
    myNewHeight = myUi.lineEditNewHeight->text().toUInt();
    myNewSideRatio = myUi.lineEditNewAspectRatio->text().toDouble();
    myDialog->setResult(QDialog::Accepted);
}

void RVScaleImageDialogImpl::updateNewAspectRatio()
{
    myNewSideRatio = myNewWidth / myNewHeight;
    myUi.lineEditNewAspectRatio->setText(number(myNewSideRatio));
}

bool RVScaleImageDialogImpl::takeTyped(QLineEdit *theEdit, double &theValue)
{
    const double before = theValue;
    // The text is taken all the same; OK stays off while it is not usable.
    if (!isAcceptable(theEdit))
        theEdit->setFocus(Qt::OtherFocusReason);
    // Empty or unreadable text gives 0. An unchanged value returns false, and the slots then leave
    // the other fields alone.
    theValue = theEdit->text().toDouble();
    return theValue != before;
}

void RVScaleImageDialogImpl::newWidthSet()
{
    if (takeTyped(myUi.lineEditNewWidth, myNewWidth)) {
        if (myUi.checkBoxLockAspectRatio->isChecked()) {
            // Derived from the photo's ratio, not the shown one. For a 3000 x 2000 photo the ratio
            // is 1.5: a typed width of 1000 gives 666.67, cut to 666.
            myNewHeight = std::trunc(myNewWidth / myPhotoSideRatio);
            myUi.lineEditNewHeight->setText(integer(myNewHeight));
        }
        // Needed with the lock on too, since cutting the side shifts the ratio: 1000 / 666 shows
        // as 1.5015.
        updateNewAspectRatio();
    }
    updateOkButton();
}

void RVScaleImageDialogImpl::newHeightSet()
{
    if (takeTyped(myUi.lineEditNewHeight, myNewHeight)) {
        if (myUi.checkBoxLockAspectRatio->isChecked()) {
            // The reverse of newWidthSet(): with a ratio of 1.5, a typed height of 667 gives
            // 1000.5, cut to 1000.
            myNewWidth = std::trunc(myNewHeight * myPhotoSideRatio);
            myUi.lineEditNewWidth->setText(integer(myNewWidth));
        }
        updateNewAspectRatio();
    }
    updateOkButton();
}

void RVScaleImageDialogImpl::newAspectRatioSet()
{
    if (myUi.checkBoxLockAspectRatio->isChecked())
        return;
    if (takeTyped(myUi.lineEditNewAspectRatio, myNewSideRatio)) {
        // The height stays and the width follows: height 2000 with a typed ratio of 1.25 gives
        // width 2500.
        myNewWidth = std::trunc(myNewSideRatio * myNewHeight);
        myUi.lineEditNewWidth->setText(number(myNewWidth));
    }
    updateOkButton();
}

// Toggling the lock leaves the sides as they are; the photo's ratio applies again from the next
// side edit. OK is checked anew because the ratio counts only while unlocked.
void RVScaleImageDialogImpl::lockAspectRatioLineEdit(bool theChecked)
{
    myUi.lineEditNewAspectRatio->setReadOnly(theChecked);
    updateOkButton();
}

void RVScaleImageDialogImpl::updateOkButton()
{
    const double ratio = myUi.lineEditNewAspectRatio->text().toDouble();
    const bool usable = isUsableSide(myUi.lineEditNewWidth->text()) && isUsableSide(myUi.lineEditNewHeight->text()) &&
        (myUi.checkBoxLockAspectRatio->isChecked() || (std::isfinite(ratio) && ratio > 0));
    myUi.buttonBox->button(QDialogButtonBox::Ok)->setEnabled(usable);
}

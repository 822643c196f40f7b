/*
 * Offers font sizes in an editable combo box and hands the keyboard focus back afterwards. A row
 * picked by the user arrives in handleCurrentIndexChanged, typed text in handleEditTextChanged,
 * which passes it to setFontSize. On both ways d->myLastFontSize is stored before fontSizeChanged
 * goes out, so listeners can read currentFontSize. handleFocusChanged watches the whole
 * application to remember the widget that had the focus before the box, and
 * returnFocusToPreviousWidget uses it.
 */
#include "guiwidgets/pickers/RVFontSizeBox.h"

#include "core/geometry/RVFontSizeManager.h"
#include "guiwidgets/pickers/RVFontSizeBoxImpl.h"

#include <QApplication>
#include <QIntValidator>
#include <QLineEdit>

RVFontSizeBox::RVFontSizeBox(QWidget *theParent)
    : QComboBox(theParent)
    , d(std::make_unique<RVFontSizeBoxImpl>())
{
    d->myValidator = new QIntValidator(6, 300, this);
    // Must come before the uses of lineEdit() and setValidator, since a combo box has a line edit
    // only while it is editable.
    setEditable(true);
    lineEdit()->setReadOnly(false);
    setInsertPolicy(QComboBox::NoInsert);
    setValidator(d->myValidator);
    // Also fills the list, which is still empty; it writes to the validator, so that must exist by
    // now.
    setRange(6, 300);
    setIconSize(QSize(1, 1));
    // The activated signal comes from a choice by the user, not from setCurrentIndex, which keeps
    // setFontSize silent for listed sizes.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &RVFontSizeBox::handleCurrentIndexChanged);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &RVFontSizeBox::handleEditTextChanged);
    connect(qApp, &QApplication::focusChanged, this, &RVFontSizeBox::handleFocusChanged, Qt::DirectConnection);
}

// The member d is destroyed before the base classes delete the line edit and the other children,
// so a slot called during that time would use state that is gone.
RVFontSizeBox::~RVFontSizeBox()
{
    // Focus moves while the children go; this box must no longer hear of it.
    disconnect(qApp, &QApplication::focusChanged, this, &RVFontSizeBox::handleFocusChanged);
    disconnect(lineEdit(), nullptr, this, nullptr);
}

int RVFontSizeBox::minimumFontSize() const
{
    return d->myValidator->bottom();
}

int RVFontSizeBox::maximumFontSize() const
{
    return d->myValidator->top();
}

int RVFontSizeBox::currentFontSize() const
{
    return d->myLastFontSize;
}

void RVFontSizeBox::setFontSize(int theFontSize)
{
    // Ends the round trip with RVFontSizeAction, which answers fontSizeChanged by setting the size
    // in the reporting box too. This works because the size is stored below before the signal is
    // sent.
    if (theFontSize == d->myLastFontSize)
        return;
    const int index = findData(theFontSize, Qt::UserRole);
    d->myLastFontSize = theFontSize;
    if (index >= 0) {
        setCurrentIndex(index);
        return;
    }
    lineEdit()->setText(QString::number(theFontSize));
    Q_EMIT fontSizeChanged(currentFontSize());
    returnFocusToPreviousWidget();
}

void RVFontSizeBox::setMaximumSize(int theMaximumFontSize)
{
    setRange(minimumFontSize(), theMaximumFontSize);
}

void RVFontSizeBox::setRange(int theMinimumFontSize, int theMaximumFontSize)
{
    d->myValidator->setRange(theMinimumFontSize, theMaximumFontSize);
    const QList<int> sizes = RVFontSizeManager().defaultFontSizes();
    for (int size : sizes) {
        const int index = findData(size, Qt::UserRole);
        if (size < theMinimumFontSize || size > theMaximumFontSize) {
            if (index >= 0)
                removeItem(index);
        } else if (index < 0) {
            // The number is kept as user data as well, because findData and itemData look sizes up
            // there and not in the text.
            addItem(QIcon(), QString::number(size), size);
        }
    }
}

void RVFontSizeBox::setRangeInternalSizes(int theMinimumFontSize, int theMaximumFontSize)
{
    setRange(theMinimumFontSize, theMaximumFontSize);
}

void RVFontSizeBox::resetLastFocusWidget(QObject *theObject)
{
    // A call for a widget that is no longer the remembered one must not clear its successor.
    if (!theObject || theObject != d->myLastFocusWidget)
        return;
    disconnect(theObject, nullptr, this, nullptr);
    d->myLastFocusWidget = nullptr;
}

void RVFontSizeBox::handleCurrentIndexChanged(int theCurrentIndex)
{
    if (theCurrentIndex != -1) {
        d->myLastFontSize = itemData(theCurrentIndex, Qt::UserRole).toInt();
        Q_EMIT fontSizeChanged(currentFontSize());
    }
    returnFocusToPreviousWidget();
}

void RVFontSizeBox::handleFocusChanged(QWidget *theOld, QWidget *theNew)
{
    // Only focus that enters the box from outside counts.
    if (theNew && theNew != this && !isAncestorOf(theNew))
        return;
    // Focus moving between the box and its own children, such as the line edit, is no new entry
    // and must not replace the remembered widget.
    if (theOld && (theOld == this || isAncestorOf(theOld)))
        return;
    // Otherwise earlier widgets would stay connected, and one that is remembered again would be
    // connected twice.
    if (d->myLastFocusWidget)
        disconnect(d->myLastFocusWidget, nullptr, this, nullptr);
    d->myLastFocusWidget = theOld;
    // A direct connection clears the pointer while the widget is being destroyed, before
    // returnFocusToPreviousWidget could use it.
    if (theOld)
        connect(theOld, &QObject::destroyed, this, &RVFontSizeBox::resetLastFocusWidget, Qt::DirectConnection);
}

void RVFontSizeBox::handleEditTextChanged()
{
    setFontSize(lineEdit()->text().toInt());
}

void RVFontSizeBox::returnFocusToPreviousWidget()
{
    clearFocus();
    if (d->myLastFocusWidget && d->myLastFocusWidget != this)
        d->myLastFocusWidget->setFocus(Qt::OtherFocusReason);
}

/*
 * Draws the current entry of a list that is not editable, elided to the width of its field, and
 * keeps the tool tip in step. paintEvent and event both call updateToolTip, which compares
 * shownText with the current entry, so the drawn text and the tip rest on the same measurement. An
 * editable list falls back to QComboBox for its least size and its painting.
 */
#include "guiwidgets/controls/RVElidingComboBox.h"

#include <QApplication>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
/// Characters kept at the least width, before the ellipsis.
const int LEAST_CHARACTERS = 8;
} // namespace

RVElidingComboBox::RVElidingComboBox(QWidget *theParent)
    : QComboBox(theParent)
{
}

QSize RVElidingComboBox::minimumSizeHint() const
{
    if (isEditable())
        return QComboBox::minimumSizeHint();
    // Length is counted in characters, not pixels; of equally long entries the first is kept.
    QString longest;
    for (int index = 0; index < count(); ++index) {
        if (itemText(index).size() > longest.size())
            longest = itemText(index);
    }
    // An entry of 12 characters gives its first 8 and the ellipsis, one of 8 stays whole; an empty
    // list measures an empty text.
    const QString least = longest.size() > LEAST_CHARACTERS ? longest.left(LEAST_CHARACTERS) + QChar(0x2026) : longest;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize textSize(fontMetrics().horizontalAdvance(least), fontMetrics().height());
    const QSize size = style()->sizeFromContents(QStyle::CT_ComboBox, &option, textSize, this);
    // Only the width gives way.
    return QSize(size.width(), sizeHint().height()).expandedTo(QApplication::globalStrut());
}

QString RVElidingComboBox::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (!option.currentIcon.isNull())
        field.setLeft(field.left() + option.iconSize.width() + 4);
    // The label is drawn one pixel in from each side of the field.
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width() - 2);
}

bool RVElidingComboBox::event(QEvent *theEvent)
{
    // The entry or the width may have changed since the last paint, so the tip is renewed before
    // QComboBox shows it.
    if (theEvent->type() == QEvent::ToolTip)
        updateToolTip();
    return QComboBox::event(theEvent);
}

void RVElidingComboBox::paintEvent(QPaintEvent *theEvent)
{
    if (isEditable()) {
        QComboBox::paintEvent(theEvent);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.brush(QPalette::ButtonText).color().lighter());
        option.currentText = placeholderText();
    } else {
        option.currentText = shownText();
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    updateToolTip();
}

void RVElidingComboBox::updateToolTip()
{
    // A tip that was not set here belongs to the caller; only one set here is replaced or cleared.
    if (!myToolTipIsText && !toolTip().isEmpty())
        return;
    const bool elided = !isEditable() && shownText() != currentText();
    myToolTipIsText = elided;
    setToolTip(elided ? currentText() : QString());
}

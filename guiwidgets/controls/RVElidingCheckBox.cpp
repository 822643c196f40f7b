#include "guiwidgets/controls/RVElidingCheckBox.h"

#include <QApplication>
#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
/// Characters kept at the least width, before the ellipsis.
const int LEAST_CHARACTERS = 8;
} // namespace

RVElidingCheckBox::RVElidingCheckBox(QWidget *theParent)
    : QCheckBox(theParent)
{
    // A plain check box never gets less than its whole text.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
}

QSize RVElidingCheckBox::minimumSizeHint() const
{
    const QString least = text().size() > LEAST_CHARACTERS ? text().left(LEAST_CHARACTERS) + QChar(0x2026) : text();
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = least;
    const QSize textSize(fontMetrics().horizontalAdvance(least), fontMetrics().height());
    return style()
        ->sizeFromContents(QStyle::CT_CheckBox, &option, textSize, this)
        .expandedTo(QApplication::globalStrut());
}

QString RVElidingCheckBox::shownText() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    return fontMetrics().elidedText(text(), Qt::ElideRight, contents.width());
}

bool RVElidingCheckBox::event(QEvent *theEvent)
{
    // The text may have changed since the last paint.
    if (theEvent->type() == QEvent::ToolTip)
        updateToolTip();
    return QCheckBox::event(theEvent);
}

void RVElidingCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shownText();
    painter.drawControl(QStyle::CE_CheckBox, option);
    updateToolTip();
}

void RVElidingCheckBox::updateToolTip()
{
    if (!myToolTipIsText && !toolTip().isEmpty())
        return;
    const bool elided = shownText() != text();
    myToolTipIsText = elided;
    setToolTip(elided ? text() : QString());
}

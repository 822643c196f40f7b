/*
 * A button that shows a colour as its icon and opens a dialog to change it. setColor() stores the
 * colour and redraws the icon without a signal; changeColor() emits colorChanged() after an
 * accepted dialog.
 */
#include "guiwidgets/pickers/RVColorEdit.h"

#include "guiwidgets/pickers/RVColorDialog.h"
#include "guiwidgets/pickers/RVColorEditImpl.h"

#include <QPixmap>

RVColorEdit::RVColorEdit(QWidget *theParent)
    : QPushButton(theParent)
    , d(std::make_unique<RVColorEditImpl>())
{
    connect(this, &QPushButton::clicked, this, &RVColorEdit::changeColor);
    setFixedWidth(45);
    // Draws the icon for the initial colour.
    setColor(d->myColor);
}

RVColorEdit::~RVColorEdit() = default;

QColor RVColorEdit::color() const
{
    return d->myColor;
}

void RVColorEdit::setAllowAlpha(bool theAllowAlpha)
{
    d->myAllowAlpha = theAllowAlpha;
}

bool RVColorEdit::allowAlpha() const
{
    return d->myAllowAlpha;
}

void RVColorEdit::setColor(const QColor &theColor)
{
    // Black replaces an invalid colour, so color() stays valid.
    d->myColor = theColor.isValid() ? theColor : QColor(Qt::black);
    QPixmap swatch(32, 16);
    swatch.fill(d->myColor);
    setIcon(swatch);
}

void RVColorEdit::changeColor()
{
    RVColorDialog dialog(d->myColor, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    setColor(dialog.selectedColor());
    Q_EMIT colorChanged(color());
}

#include "RVColorEdit.h"

#include "RVColorDialog.h"
#include "RVColorEditImpl.h"

#include <QPixmap>

RVColorEdit::RVColorEdit(QWidget *theParent)
    : QPushButton(theParent)
    , myImpl(new RVColorEditImpl)
{
    connect(this, &QPushButton::clicked, this, &RVColorEdit::changeColor);
    setFixedWidth(45);
    setColor(myImpl->myColor);
}

RVColorEdit::~RVColorEdit()
{
    delete myImpl;
}

QColor RVColorEdit::color() const
{
    return myImpl->myColor;
}

void RVColorEdit::setAllowAlpha(bool theAllowAlpha)
{
    myImpl->myAllowAlpha = theAllowAlpha;
}

bool RVColorEdit::allowAlpha() const
{
    return myImpl->myAllowAlpha;
}

void RVColorEdit::setColor(const QColor &theColor)
{
    myImpl->myColor = theColor.isValid() ? theColor : QColor(Qt::black);
    QPixmap swatch(32, 16);
    swatch.fill(myImpl->myColor);
    setIcon(swatch);
}

void RVColorEdit::changeColor()
{
    RVColorDialog dialog(myImpl->myColor, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    setColor(dialog.selectedColor());
    Q_EMIT colorChanged(color());
}

/*
 * Overrides only the width of the size hint; the height still follows the layout, or QToolBar
 * without one.
 */
#include "guiwidgets/controls/RVToolBar.h"

#include <QLayout>

RVToolBar::RVToolBar(QWidget *theParent)
    : QToolBar(theParent)
{
}

RVToolBar::RVToolBar(const QString &theTitle, QWidget *theParent)
    : QToolBar(theTitle, theParent)
{
}

QSize RVToolBar::sizeHint() const
{
    QSize hint = layout() ? layout()->sizeHint() : QToolBar::sizeHint();
    hint.setWidth(100);
    return hint;
}

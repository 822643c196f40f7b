/*
 * Changes one metric of the wrapped style, the small icon size, and leaves other metrics and the
 * drawing of controls to QProxyStyle.
 */
#include "guiwidgets/frame/RVProxyStyle.h"

#include <QWidget>

RVProxyStyle::RVProxyStyle(QStyle *theBase)
    : QProxyStyle(theBase)
{
}

// QProxyStyle takes the base style as its child and deletes it with itself.
RVProxyStyle::~RVProxyStyle() = default;

int RVProxyStyle::pixelMetric(PixelMetric theMetric, const QStyleOption *theOption, const QWidget *theWidget) const
{
    // A null theWidget is not a tree view and so gets 24 as well; inherits() also matches
    // subclasses such as QTreeWidget.
    if (theMetric == PM_SmallIconSize && !(theWidget && theWidget->inherits("QTreeView")))
        return 24;
    return QProxyStyle::pixelMetric(theMetric, theOption, theWidget);
}

void RVProxyStyle::drawControl(ControlElement theElement, const QStyleOption *theOption, QPainter *thePainter,
                               const QWidget *theWidget) const
{
    QProxyStyle::drawControl(theElement, theOption, thePainter, theWidget);
}

#include "foto/explorer/RVFotoExplorerDelegate.h"

#include "foto/explorer/RVFotoContainerInterface.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QPainter>

namespace {
const int HOOK_MARGIN = 6;
const int HOOK_INSET = 3;
} // namespace

RVFotoExplorerDelegate::RVFotoExplorerDelegate(RVFotoContainerInterface *theContainer, QObject *theParent)
    : RVFotoDelegate(theParent)
    , myContainer(theContainer)
    , myFotoInFotoBookSymbol(RVGUIWidgetsConfig::loadImageById(QStringLiteral("ico_image_in_product")))
{
}

RVFotoExplorerDelegate::~RVFotoExplorerDelegate() = default;

void RVFotoExplorerDelegate::paint(QPainter *thePainter, const QStyleOptionViewItem &theOption,
                                   const QModelIndex &theIndex) const
{
    RVFotoDelegate::paint(thePainter, theOption, theIndex);
    QRect rect = theOption.rect;
    rect.setBottom(rect.bottom() - heightForText(theOption.font));
    paintHook(thePainter, rect, theIndex);
}

bool RVFotoExplorerDelegate::isActive(const RVFoto &theFoto) const
{
    return myContainer && myContainer->isFotoUsedInProduct(theFoto);
}

QRect RVFotoExplorerDelegate::rectForHook(const QRect &theRect) const
{
    const int x1 = theRect.left();
    const int x2 = theRect.right();
    QRect hook = theRect;
    hook.setLeft(x1 + 3 * (x2 - x1 + 1) / 4);
    // A wide item keeps the mark at its own width instead of a quarter of the item.
    const int markWidth = myFotoInFotoBookSymbol.width() + HOOK_MARGIN;
    if (x2 - hook.left() > markWidth)
        hook.setLeft(x2 - markWidth);
    hook.setBottom(theRect.top() + x2 - hook.left());
    return shrink(hook, HOOK_INSET);
}

void RVFotoExplorerDelegate::paintHook(QPainter *thePainter, const QRect &theRect, const QModelIndex &theIndex) const
{
    if (!isActive(foto(theIndex)))
        return;
    const QRect hook = rectForHook(theRect);
    const QImage mark = myFotoInFotoBookSymbol.scaled(hook.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    thePainter->drawImage(hook.topLeft(), mark);
}

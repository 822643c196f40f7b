#include "modelbase/pickers/RVContentListDelegate.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "modelbase/jigs/RVJig.h"
#include "modelbase/log/RVModelBaseLog.h"

#include <QPainter>

namespace {

const QSize INDENT(2, 2);
const int SYMBOL_MARGIN = 3;

} // namespace

RVContentListDelegate::RVContentListDelegate(QObject *theParent)
    : QStyledItemDelegate(theParent)
{
}

RVContentListDelegate::~RVContentListDelegate() = default;

void RVContentListDelegate::paint(QPainter *thePainter, const QStyleOptionViewItem &theOption,
                                  const QModelIndex &theIndex) const
{
    const QRect inner = contentRect(theOption);
    const QImage image = thumbnail(inner.size(), theIndex);
    if (image.isNull()) {
        qCWarning(rvModelBaseLog) << "RVContentListDelegate::paint thumbnail is empty";
        return;
    }
    const bool selected = theOption.state & QStyle::State_Selected;
    thePainter->save();
    thePainter->fillRect(theOption.rect, theOption.palette.brush(selected ? QPalette::Highlight : QPalette::Window));
    thePainter->drawImage(QRectF(imageRect(inner, image)), image, QRectF(0, 0, image.width(), image.height()));
    thePainter->restore();
}

QRect RVContentListDelegate::contentRect(const QStyleOptionViewItem &theOption) const
{
    if (!(theOption.state & QStyle::State_Selected))
        return theOption.rect;
    return theOption.rect.adjusted(INDENT.width(), INDENT.height(), -INDENT.width(), -INDENT.height());
}

QRect RVContentListDelegate::imageRect(const QRect &theRect, const QImage &theImage) const
{
    const int dx = (theRect.width() - theImage.width()) / 2;
    const int dy = (theRect.height() - theImage.height()) / 2;
    return theRect.adjusted(dx, dy, -dx, -dy);
}

QImage RVContentListDelegate::favoriteSymbol() const
{
    // GUI resources outlive main's locals; only the GUI thread paints.
    static QImage *theSymbol = new QImage;
    if (theSymbol->isNull())
        *theSymbol = RVGUIWidgetsConfig::loadImageById(QStringLiteral("ico_like"), 'a');
    return *theSymbol;
}

void RVContentListDelegate::paintFavouriteSymbol(QImage *theImage, RVJig *theJig) const
{
    if (!theImage || theImage->isNull() || !theJig || !theJig->isFavorite())
        return;
    const QImage symbol = favoriteSymbol();
    const int x = theImage->width() - symbol.width() - SYMBOL_MARGIN;
    if (symbol.isNull() || x <= 0)
        return;
    QPainter painter(theImage);
    painter.drawImage(x, SYMBOL_MARGIN, symbol);
}

#include "foto/explorer/RVFotoDelegate.h"

#include "foto/cache/RVFotoAccess.h"
#include "foto/config/RVConfigFoto.h"
#include "foto/explorer/RVFotoFilmStripCache.h"
#include "foto/views/RVFotoListModelAbstract.h"
#include "guiwidgets/frame/RVAppearanceConfig.h"
#include "guiwidgets/views/RVRenderFunctions.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>
#include <QTransform>

#include <algorithm>

namespace {
const int DEFAULT_SIZE = 100;
const int FOTO_INSET = 2;
const int STARS_INSET = 4;
const int TEXT_HEIGHT = 23;
const int TEXT_INSET = 4;
const int MAXIMUM_STARS_HEIGHT = 20;
const int SELECTED_FRAME_WIDTH = 2;

const RVFotoListModelAbstract *fotoListModel(const QAbstractItemModel *theModel)
{
    return qobject_cast<const RVFotoListModelAbstract *>(theModel);
}
} // namespace

RVFotoDelegate::RVFotoDelegate(QObject *theParent)
    : QItemDelegate(theParent)
    , mySizeHint(DEFAULT_SIZE, DEFAULT_SIZE)
    , myShowFilmStrip(true)
    , myTextDisabled(false)
    , myFilmStrips(std::make_unique<RVFotoFilmStripCache>())
{
}

RVFotoDelegate::~RVFotoDelegate() = default;

void RVFotoDelegate::paint(QPainter *thePainter, const QStyleOptionViewItem &theOption,
                           const QModelIndex &theIndex) const
{
    QRect rect = theOption.rect;
    rect.setBottom(rect.bottom() - heightForText(theOption.font));
    paintBackground(thePainter, theOption, rect);
    const bool geoTagged = fotoIsGeoTagged(theIndex);
    if (geoTagged || thereAreStars(theIndex)) {
        QRect fotoRect = rect;
        fotoRect.setBottom(fotoRect.bottom() - heightForStars(rect));
        paintFoto(thePainter, theIndex, fotoRect);
        if (geoTagged)
            paintCompass(thePainter, rect, fotoRect);
        paintStars(thePainter, theIndex, rect, fotoRect);
    } else {
        paintFoto(thePainter, theIndex, rect);
    }
    paintFrame(thePainter, theOption);
    if (showText()) {
        const QRect textRect = rectForText(theOption.rect, theOption.font);
        // One line: a name wider than the item ends in an ellipsis instead of at the item's edge.
        const QString name =
            QFontMetrics(theOption.font).elidedText(visibleDescription(theIndex), Qt::ElideRight, textRect.width());
        QTextOption oneLine;
        oneLine.setWrapMode(QTextOption::NoWrap);
        thePainter->save();
        thePainter->setFont(theOption.font);
        thePainter->drawText(QRectF(textRect), name, oneLine);
        thePainter->restore();
    }
}

QSize RVFotoDelegate::sizeHint(const QStyleOptionViewItem &theOption, const QModelIndex &) const
{
    return QSize(mySizeHint.width(), mySizeHint.height() + heightForText(theOption.font));
}

void RVFotoDelegate::disableText()
{
    myTextDisabled = true;
}

QRect RVFotoDelegate::shrink(const QRect &theRect, int theInset) const
{
    return QRect(theRect.left() + theInset, theRect.top() + theInset, theRect.width() - 2 * theInset,
                 theRect.height() - 2 * theInset);
}

int RVFotoDelegate::heightForFoto(const QRect &theRect) const
{
    return theRect.height();
}

int RVFotoDelegate::heightForStars(const QRect &theRect) const
{
    return std::min(MAXIMUM_STARS_HEIGHT, theRect.height() / 4);
}

bool RVFotoDelegate::showText() const
{
    return RVConfigFoto::instance()->showFilenamesInBrowser() && !myTextDisabled;
}

int RVFotoDelegate::heightForText(const QFont &theFont) const
{
    if (!showText())
        return 0;
    // A name needs the font's whole height inside the insets, or its descenders are cut.
    return std::max(TEXT_HEIGHT, QFontMetrics(theFont).height() + 2 * TEXT_INSET);
}

QRect RVFotoDelegate::rectForFoto(const QRect &theRect) const
{
    QRect rect = theRect;
    rect.setHeight(heightForFoto(theRect));
    return shrink(rect, FOTO_INSET);
}

QRect RVFotoDelegate::rectForStars(const QRect &theRect) const
{
    return shrink(theRect, STARS_INSET);
}

QRect RVFotoDelegate::rectForCompass(const QRect &theRect) const
{
    return shrink(theRect, STARS_INSET);
}

QRect RVFotoDelegate::rectForText(const QRect &theRect, const QFont &theFont) const
{
    QRect rect = theRect;
    rect.setTop(rect.bottom() + 1 - heightForText(theFont));
    return shrink(rect, TEXT_INSET);
}

RVFoto RVFotoDelegate::foto(const QModelIndex &theIndex) const
{
    const RVFotoListModelAbstract *model = fotoListModel(theIndex.model());
    return model ? model->foto(theIndex.row()) : RVFoto();
}

bool RVFotoDelegate::fotoIsGeoTagged(const QModelIndex &theIndex) const
{
    const RVFoto photo = foto(theIndex);
    return photo.isValid() && RVFotoAccess::isGeoTagged(photo);
}

bool RVFotoDelegate::thereAreStars(const QModelIndex &theIndex) const
{
    const RVFoto photo = foto(theIndex);
    return photo.isValid() && RVFotoAccess::metaData(photo).adobeRating() > 0;
}

bool RVFotoDelegate::showFilmStrip(const RVFoto &theFoto) const
{
    return myShowFilmStrip && RVFotoAccess::isVideo(theFoto);
}

QImage RVFotoDelegate::applyAdditionalTransformation(const QImage &theImage, const QAbstractItemModel *theModel) const
{
    const RVFotoListModelAbstract *model = fotoListModel(theModel);
    if (!model || model->rotation() == 0)
        return theImage;
    return theImage.transformed(QTransform().rotate(model->rotation(), Qt::ZAxis), Qt::FastTransformation);
}

QString RVFotoDelegate::visibleDescription(const QModelIndex &theIndex) const
{
    const QString text = foto(theIndex).url().toString(QUrl::RemoveQuery);
    // The URL keeps a "%" of the name as "%25" and other escapes: decoded, a name reads as it is.
    return QUrl::fromPercentEncoding(text.mid(text.lastIndexOf(QLatin1Char('/')) + 1).toUtf8());
}

void RVFotoDelegate::setSizeHint(int theSize)
{
    mySizeHint = QSize(theSize, theSize);
    emit sizeHintChanged(QModelIndex());
}

void RVFotoDelegate::setSizeHint(const QSize &theSize, const QModelIndex &theIndex)
{
    mySizeHint = theSize;
    emit sizeHintChanged(theIndex);
}

void RVFotoDelegate::setShowFilmStrip(bool theShowFilmStripFlag)
{
    myShowFilmStrip = theShowFilmStripFlag;
}

void RVFotoDelegate::paintBackground(QPainter *thePainter, const QStyleOptionViewItem &theOption,
                                     const QRect &theRect) const
{
    thePainter->save();
    setFramePen(thePainter, theOption);
    const qreal width = thePainter->pen().widthF();
    thePainter->fillRect(QRectF(theRect.left() + width, theRect.top() + width, theRect.width() - 2 * width,
                                theRect.height() - 2 * width),
                         RVAppearanceConfig::instance()->brush(COLOR_ROLE_FOTO_EXPLORER_ITEM_BACKGROUND_BRUSH));
    thePainter->restore();
}

void RVFotoDelegate::paintFoto(QPainter *thePainter, const QModelIndex &theIndex, const QRect &theRect) const
{
    const RVFoto photo = foto(theIndex);
    const QRect fotoRect = rectForFoto(theRect);
    const QSize size = fotoRect.size();
    if (!photo.isValid() || size.isEmpty())
        return;
    RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    const RVDrawable drawable = RVFotoAccess::drawable(photo, size, RVBackgroundJobPriorityLow, &hint);
    if (hint & FOTO_CACHE_RESULT_NOTHING)
        return;
    const QImage source = drawable.image();
    QImage image = applyAdditionalTransformation(source, theIndex.model());
    if (showFilmStrip(photo))
        image = myFilmStrips->filmStrip(photo, size, source, fotoListModel(theIndex.model())->rotation(), image);
    if (image.isNull())
        return;
    const QSize fitted = image.size().scaled(size, Qt::KeepAspectRatio);
    const int dx = qRound((size.width() - fitted.width()) / 2.0);
    const int dy = qRound((size.height() - fitted.height()) / 2.0);
    thePainter->drawImage(QRect(QPoint(fotoRect.left() + dx, fotoRect.top() + dy), fitted), image);
}

void RVFotoDelegate::paintCompass(QPainter *thePainter, const QRect &theRect, const QRect &theFotoRect) const
{
    QRect rect = theRect;
    rect.setTop(theFotoRect.bottom());
    rect.setRight(rect.left() + (rect.bottom() - rect.top()));
    RVRenderFunctions::instance()->renderCompass(*thePainter, rectForCompass(rect));
}

void RVFotoDelegate::paintStars(QPainter *thePainter, const QModelIndex &theIndex, const QRect &theRect,
                                const QRect &theFotoRect) const
{
    const int rating = RVFotoAccess::metaData(foto(theIndex)).adobeRating();
    if (rating <= 0)
        return;
    QRect rect = theRect;
    rect.setTop(theFotoRect.bottom());
    RVRenderFunctions::instance()->renderRating(*thePainter, rectForStars(rect), rating, Qt::AlignRight);
}

void RVFotoDelegate::paintFrame(QPainter *thePainter, const QStyleOptionViewItem &theOption) const
{
    thePainter->save();
    setFramePen(thePainter, theOption);
    thePainter->setBrush(Qt::NoBrush);
    const int width = thePainter->pen().width();
    const QRect &item = theOption.rect;
    thePainter->drawRect(QRect(item.left() + width / 2, item.top() + width / 2, item.width() - width,
                               item.height() - width - heightForText(theOption.font)));
    thePainter->restore();
}

void RVFotoDelegate::setFramePen(QPainter *thePainter, const QStyleOptionViewItem &theOption) const
{
    QPen pen = RVAppearanceConfig::instance()->pen(COLOR_ROLE_FOTO_EXPLORER_BOX_FRAME);
    if (theOption.state & QStyle::State_Selected) {
        pen.setWidth(SELECTED_FRAME_WIDTH);
        pen.setColor(theOption.palette.color(QPalette::Highlight));
    }
    thePainter->setPen(pen);
}

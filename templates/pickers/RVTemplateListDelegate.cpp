/*
 * Fetches a template's picture from the thumbnail cache and paints the symbols for user layouts
 * and favourites over it. thumbnail finds the template through the index's model, builds the cache
 * key from the size and the stored product and page type, and decorates its own copy of the
 * picture.
 */
#include "templates/pickers/RVTemplateListDelegate.h"

#include "calendar/parameters/RVCalendariumParameters.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "templates/model/RVTemplate.h"
#include "templates/pickers/RVTemplateListModel.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"

#include <QPainter>

RVTemplateListDelegate::RVTemplateListDelegate(QObject *theParent)
    : RVContentListDelegate(theParent)
{
}

RVTemplateListDelegate::~RVTemplateListDelegate() = default;

QImage RVTemplateListDelegate::thumbnail(const QSize &theSize, const QModelIndex &theIndex) const
{
    // The index must come straight from an RVTemplateListModel; any other model gives a null
    // image.
    const auto *model = qobject_cast<const RVTemplateListModel *>(theIndex.model());
    RVTemplate *shown = model ? model->tavelloTemplate(theIndex) : nullptr;
    if (!shown)
        return QImage();
    const RVTemplateThumbnailContext key(shown, theSize, myProductType, myPageType, RVCalendariumParameters(),
                                         Qt::white);
    QImage image = RVTemplateThumbnailCache::instance()->thumbnail(key, RVBackgroundJobPriorityNormal);
    // QImage is shared until written to, so the symbols go onto this copy and not into the cache's
    // picture.
    paintUserLayoutSymbol(&image, shown);
    paintFavouriteSymbol(&image, shown);
    return image;
}

QImage RVTemplateListDelegate::userLayoutSymbol() const
{
    // GUI resources outlive main's locals; only the GUI thread paints.
    static QImage *theSymbol = new QImage;
    if (theSymbol->isNull())
        *theSymbol = RVGUIWidgetsConfig::loadImageById(QStringLiteral("ico_saved_layout"), 'a');
    return *theSymbol;
}

void RVTemplateListDelegate::paintUserLayoutSymbol(QImage *theImage, RVTemplate *theTemplate) const
{
    if (!theImage || theImage->isNull() || !theTemplate || theTemplate->jigType() != JIG_TYPE_LAYOUT ||
        !theTemplate->isUserLayout())
        return;
    const QImage symbol = userLayoutSymbol();
    // A symbol as wide as the picture or wider is left out: 24 pixels are not painted on a picture
    // of 24, but are on one of 25.
    if (symbol.isNull() || symbol.width() >= theImage->width())
        return;
    QPainter painter(theImage);
    painter.drawImage(0, 0, symbol);
}

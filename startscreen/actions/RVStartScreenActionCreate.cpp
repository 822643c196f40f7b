/*
 * Starts the creation of a product from a configured, comma-separated list of product ids. On a
 * click, execute reduces the list to one id, by way of a book code or a choice among the usable
 * products, and then determines its product group. The group decides which signal goes to the
 * controller: photo mode for prints, otherwise the mode for a product type, with or without a
 * frame.
 */
#include "startscreen/actions/RVStartScreenActionCreate.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/registry/RVProductRegistry.h"
#include "core/log/RVLogger.h"
#include "startscreen/dialogs/RVSelectProductFromGroupDialog.h"
#include "startscreen/frame/RVStartScreenAbstract.h"
#include "startscreen/frame/RVStartScreenController.h"
#include "startscreen/frame/RVStartScreenProductCodes.h"
#include "startscreen/log/RVStartScreenLog.h"

namespace {

// The groups of photo prints, which the photo mode orders.
bool isFotoGroup(int theGroup)
{
    return theGroup == PRODUCT_GROUP_FOTO || theGroup == PRODUCT_GROUP_PREMIUMFOTO ||
        theGroup == PRODUCT_GROUP_POSTER || theGroup == PRODUCT_GROUP_QKBFOTO ||
        theGroup == PRODUCT_GROUP_PROFESSIONALFOTO;
}

} // namespace

RVStartScreenActionCreate::RVStartScreenActionCreate(const QString &theProducts, const QString &theTheme,
                                                     bool theUseAssistent, const QString &theFrame,
                                                     RVDlpType theDownloadType)
    : myProducts(theProducts)
    , myTheme(theTheme)
    , myUseAssistent(theUseAssistent)
    , myFrame(theFrame)
    , myDownloadType(theDownloadType)
{
    RVStartScreenController *controller = RVStartScreenController::instance();
    connect(this, &RVStartScreenActionCreate::pleaseGotoFotoMode, controller,
            &RVStartScreenController::pleaseGotoFotoMode);
    connect(this, &RVStartScreenActionCreate::pleaseGotoTavelloMode, controller,
            &RVStartScreenController::pleaseGotoTavelloMode);
    connect(this, &RVStartScreenActionCreate::pleaseGotoTavelloModeWithFrame, controller,
            &RVStartScreenController::pleaseGotoTavelloModeWithFrame);
}

bool RVStartScreenActionCreate::canExecute() const
{
    // Judges the list as configured, together with the frame; the choice of one product waits
    // until execute.
    return RVStartScreenAbstract::canExecute(myProducts, myFrame);
}

// Drops the parts that cannot be used with the frame and keeps the rest in their configured order.
// The dialog, which blocks until it is closed, appears only when at least two remain. A single one
// is returned directly, and with none value(0) yields an empty string.
QString RVStartScreenActionCreate::selectProductFromGroup(const QString &theProducts) const
{
    QStringList okay;
    const QStringList parts = theProducts.split(QLatin1Char(','));
    for (const QString &part : parts) {
        if (RVStartScreenAbstract::productIsOkay(part, myFrame))
            okay.append(part);
    }
    if (okay.size() < 2)
        return okay.value(0);
    RVSelectProductFromGroupDialog dialog(okay, myFrame);
    dialog.exec();
    return dialog.selectedProduct();
}

void RVStartScreenActionCreate::execute()
{
    const QStringList parts = myProducts.split(QLatin1Char(','));
    QString id = myProducts;
    // Only the first part is asked for a book code. If it has one, the code replaces the whole
    // list and no dialog appears.
    const QString book = RVStartScreenProductCodes::bookCode(parts.first(), false);
    if (!book.isEmpty()) {
        id = book;
    } else if (parts.size() > 1) {
        id = selectProductFromGroup(myProducts);
        // No usable product, or an empty answer from the dialog, ends the action quietly, without
        // a warning or a signal.
        if (id.isEmpty())
            return;
    }
    const RVProductAbstract *product = RVProductRegistry::instance()->product(id);
    RVLogger::instance()->log(QStringLiteral("SP: XC=%1").arg(id));
    RVProductGroup group(id);
    // The id itself is asked for its group first; the registry's product helps out only when that
    // gives none. The product may be null, and an id whose own group is known goes ahead without
    // it.
    if (group.value() == PRODUCT_GROUP_NONE && product)
        group = product->productGroup();
    if (group.value() == PRODUCT_GROUP_NONE) {
        qCWarning(rvStartScreenLog) << "RVStartScreenActionCreate::execute Konnte Produkt nicht finden:" << id;
        return;
    }
    // Photo prints are tested first, so for them a frame has no effect: photo mode receives the
    // group alone, without id, theme, assistant flag or download type.
    if (isFotoGroup(group.value()))
        Q_EMIT pleaseGotoFotoMode(group);
    else if (!myFrame.isEmpty())
        Q_EMIT pleaseGotoTavelloModeWithFrame(RVProductType(id), myTheme, myFrame, myUseAssistent, myDownloadType);
    else
        Q_EMIT pleaseGotoTavelloMode(RVProductType(id), myTheme, myUseAssistent, myDownloadType);
}

/*
 * Builds a window-modal choice from a list of product ids and reports the pick as an index into
 * that list. The constructor decides which hints apply, fills the main area and only then sizes
 * the window to its content. A click travels through the signal mapper to setSelectedIndex(),
 * which stores the index and accepts the dialog; selectedProduct() turns the index back into an
 * id. Names, prices and marks are looked up while the buttons are made and are not refreshed
 * afterwards.
 */
#include "startscreen/dialogs/RVSelectProductFromGroupDialog.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/ordering/RVOrderingDetails.h"
#include "apm/prices/RVCurrencyConfig.h"
#include "apm/registry/RVProductRegistry.h"
#include "core/cmdline/RVApplicationLocale.h"
#include "guiwidgets/frame/RVHeadlineConfig.h"
#include "guiwidgets/frame/RVHeadlineItem.h"
#include "productproperties/description/RVProductTypeDescription.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "startscreen/frame/RVStartScreenAbstract.h"
#include "startscreen/frame/RVStartScreenProductCodes.h"
#include "startscreen/texts/RVStartScreenTexts.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const int CHOICES_MIN_WIDTH = 350;

// The two superscript marks must match the numbers of the footnotes: fillMainArea() explains 1 and
// noShopDeliveryHint() explains 2.
const QString SHIPPING_MARK = QStringLiteral("\u00B9");
const QString NO_SHOP_DELIVERY_MARK = QStringLiteral("\u00B2");

// %1 and %3 are the headings, %2 and %4 the descriptions below them; varioHint() passes its texts
// in this order.
const QString VARIO_HINT =
    QStringLiteral("<qt><p style=\"font-size: 10px;\"><div style=\"text-align: center; font-weight:bold;\"><br>%1</div>"
                   "<div style=\"text-align: justify;\">%2</div></p><p style=\"font-size: 10px;\"><div "
                   "style=\"text-align: center; font-weight: bold;\">%3</div><div style=\"text-align: "
                   "justify;\">%4<br></div></p></qt>");

const RVProductClassification &classificationOf(const RVProductType &theType)
{
    return RVProductTypeConfigRegistry::instance()->description(theType).classification();
}

} // namespace

RVSelectProductFromGroupDialog::RVSelectProductFromGroupDialog(const QStringList &theProducts, const QString &theFrame)
    : RVDialog(createConfig(), QApplication::activeWindow())
    , myProducts(theProducts)
    , mySignalMapper(new QSignalMapper(this))
    , mySelectedIndex(-1)
    , myFrame(theFrame)
{
    // fillMainArea() fetches this layout from the main area, so it has to be installed first. The
    // members are already set here, which matters because the hint checks read myFrame and the
    // buttons need mySignalMapper.
    new QVBoxLayout(mainArea());
    fillMainArea(showEasyVarioHint(myProducts), containsAnyMailOrderOnlyProduct(myProducts));
    connect(mySignalMapper, &QSignalMapper::mappedInt, this, &RVSelectProductFromGroupDialog::setSelectedIndex);
    setWindowTitle(tr("Es stehen mehrere Produkte zur Verfügung"));
    setWindowModality(Qt::WindowModal);
    openAtNeededSize();
}

RVSelectProductFromGroupDialog::~RVSelectProductFromGroupDialog() = default;

void RVSelectProductFromGroupDialog::openAtNeededSize()
{
    // Qt would open the window at two thirds of the screen at most, and the rows below the
    // header bar then lose their price lines: the dialog opens as high as its wrapped texts
    // and buttons need, within the screen.
    ensurePolished();
    // Polishing applies the style and fonts, and activating the layout brings its geometry up to
    // date; the size hints read next depend on both.
    layout()->activate();
    const QSize hint = sizeHint();
    // Wrapped labels can need more height at the hinted width than the plain hint says, so the
    // larger value wins.
    const int height = std::max(hint.height(), layout()->totalHeightForWidth(hint.width()));
    const QScreen *shown = screen();
    const QSize available = shown ? shown->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a screen the bound is Qt's maximum widget size and limits nothing. For example, a
    // hint of 400 x 500 with 720 needed for wrapping opens as 400 x 680 when 680 is the available
    // height.
    resize(QSize(hint.width(), height).boundedTo(available));
}

// Static because the constructor calls it to initialise the base class, before any member of this
// class exists. Cancel is the only button asked for, since clicking a product already accepts the
// dialog.
RVDialogConfig RVSelectProductFromGroupDialog::createConfig()
{
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const QList<RVHeadlineItem> items {RVHeadlineItem(HEADLINE_ITEM_STRETCH, centred),
                                       RVHeadlineItem(HEADLINE_ITEM_PRICELIST, centred),
                                       RVHeadlineItem(HEADLINE_ITEM_HELP, centred)};
    return RVDialogConfig(RVHeadlineConfig(items, nullptr, nullptr, -1, 0, 0), DIALOG_CONFIG_SHOW_HEADLINE,
                          QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
}

void RVSelectProductFromGroupDialog::setSelectedIndex(int theIndex)
{
    // The index is stored before accept(), because accept() ends exec() and the caller then asks
    // for selectedProduct().
    mySelectedIndex = theIndex;
    accept();
}

QString RVSelectProductFromGroupDialog::selectedProduct() const
{
    // value() returns an empty string for an index outside the list, which covers the initial -1
    // of a cancelled dialog.
    return myProducts.value(mySelectedIndex);
}

int RVSelectProductFromGroupDialog::idealRowCount() const
{
    const int count = myProducts.size();
    // The root is cut to a whole number: 4 products give 4, 5 give 2 and 10 give 3.
    // createChoicesWidget() fits one button more than this into a column.
    return count <= 4 ? count : int(std::sqrt(double(count)));
}

// Looks the id up as an order text type. The result can be null, and the callers here test it
// before use.
RVProductAbstract *RVSelectProductFromGroupDialog::product(const QString &theId) const
{
    return RVProductRegistry::instance()->findProductWithOrderTXTType(theId);
}

// An unknown product gives an empty text without the shipping mark. Otherwise the product's own
// lowest price is the base, and a frame can only be added to it.
QString RVSelectProductFromGroupDialog::minPrice(const QString &theId) const
{
    const RVProductAbstract *found = product(theId);
    if (!found)
        return QString();
    int price = found->minPrice(false);
    // The frame's name only switches the surcharge on; the frames themselves are found by the
    // product's article id. With a product at 1000 and frames at 500 and 300, the text shows 1300.
    // A product without frames keeps its own price.
    if (!myFrame.isEmpty()) {
        const QList<RVProductAddOn *> frames = RVProductRegistryAddOns::instance()->findFrames(found->articleID());
        if (!frames.isEmpty()) {
            const auto cheapest = std::min_element(frames.begin(), frames.end(),
                                                   [](const RVProductAddOn *theLeft, const RVProductAddOn *theRight) {
                                                       return theLeft->minPrice(false) < theRight->minPrice(false);
                                                   });
            price += (*cheapest)->minPrice(false);
        }
    }
    return tr("ab %1").arg(RVCurrencyConfig::instance()->fullText(price, true, false, false)) + QLatin1Char(' ') +
        SHIPPING_MARK;
}

// The order of the checks sets the priority: the two photo ids have fixed names, wall decor is
// named by its size, other products by their catalogue name. An id that nothing matches is shown
// as it is, so a button always gets the best name found.
QString RVSelectProductFromGroupDialog::visibleName(const QString &theId) const
{
    if (theId == QLatin1String("premiumfoto"))
        return tr("Fotos in Premium-Qualität");
    if (theId == QLatin1String("foto"))
        return tr("Fotos in Standard-Qualität");
    const RVProductType type(theId);
    if (type.isDeko())
        return classificationOf(type).sizeNameWithUnit(RVApplicationLocale::instance()->isMetric());
    if (const RVProductAbstract *found = product(theId))
        return found->name();
    return theId;
}

bool RVSelectProductFromGroupDialog::isMailOrderOnlyProduct(const QString &theId) const
{
    // When the key account permits no shop delivery, no product is marked, as the mark only helps
    // to tell products apart when shops are an option. An unknown product is not marked either.
    if (!RVOrderingDetails::instance()->keyAccountPermitsPOS())
        return false;
    const RVProductAbstract *found = product(theId);
    return found && !found->orderableViaPOS();
}

bool RVSelectProductFromGroupDialog::containsAnyMailOrderOnlyProduct(const QStringList &theProducts) const
{
    return std::any_of(theProducts.begin(), theProducts.end(),
                       [this](const QString &theId) { return isMailOrderOnlyProduct(theId); });
}

bool RVSelectProductFromGroupDialog::showEasyVarioHint(const QStringList &theProducts) const
{
    bool identical = false;
    bool mixed = false;
    for (const QString &id : theProducts) {
        // Products that cannot be offered are skipped, so they cannot trigger the hint. The flags
        // add up over the whole list: an identical set in the first entry and a mixed set in the
        // third give true, one family alone gives false.
        if (!RVStartScreenAbstract::productIsOkay(id, myFrame))
            continue;
        identical = identical || RVStartScreenProductCodes::isIdenticalCardSet(id);
        mixed = mixed || RVStartScreenProductCodes::isMixedCardSet(id);
    }
    return identical && mixed;
}

QString RVSelectProductFromGroupDialog::varioHint() const
{
    const RVStartScreenTexts *texts = RVStartScreenTexts::instance();
    const QString identical = RVStartScreenTexts::identicalCardSetKey();
    const QString mixed = RVStartScreenTexts::mixedCardSetKey();
    // All four texts go into a single arg() call, which replaces the placeholders in one pass; a
    // percent sign followed by a digit inside a text is therefore left alone.
    return VARIO_HINT.arg(texts->startScreenName(identical + QStringLiteral("_HEAD")),
                          texts->startScreenName(identical + QStringLiteral("_DESC")),
                          texts->startScreenName(mixed + QStringLiteral("_HEAD")),
                          texts->startScreenName(mixed + QStringLiteral("_DESC")));
}

QString RVSelectProductFromGroupDialog::noShopDeliveryHint() const
{
    return tr("<sup>2</sup> Achtung: markierte Produkte können nicht in die Filiale geliefert werden.Sie können die "
              "Produkte per Postversand zu Ihnen nach Hause bestellen");
}

// Adds the parts from top to bottom, so the order of the calls is the order on screen. The
// stretches share spare height, with twice as much below the buttons as below the card-set hint.
void RVSelectProductFromGroupDialog::fillMainArea(bool theShowVarioHint, bool theShowNoShopDeliveryHint)
{
    auto *layout = qobject_cast<QVBoxLayout *>(mainArea()->layout());
    addLabel(layout, QStringLiteral("<h3>%1</h3>").arg(createChoiceHeader()));
    if (theShowVarioHint) {
        addLabel(layout, varioHint());
        layout->addStretch(1);
    }
    layout->addWidget(createChoicesWidget(mainArea()));
    layout->addStretch(2);
    addLabel(layout, tr("<sup>1</sup> zzgl. Versandkosten"));
    if (theShowNoShopDeliveryHint)
        addLabel(layout, noShopDeliveryHint());
    // Keeps the main area from being made smaller than its content needs.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

void RVSelectProductFromGroupDialog::addLabel(QVBoxLayout *theLayout, const QString &theText)
{
    auto *label = new QLabel(theText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft);
    theLayout->addWidget(label);
}

QWidget *RVSelectProductFromGroupDialog::createChoicesWidget(QWidget *theParent)
{
    auto *choices = new QWidget(theParent);
    choices->setMinimumWidth(CHOICES_MIN_WIDTH);
    auto *grid = new QGridLayout(choices);
    QMargins margins = grid->contentsMargins();
    margins.setLeft(0);
    grid->setContentsMargins(margins);
    // A column takes rows 0 to the ideal row count, so it holds one button more than that.
    const int rows = idealRowCount();
    int row = 0;
    int column = 0;
    for (int index = 0; index < myProducts.size(); ++index) {
        grid->addWidget(createButton(myProducts.at(index), index, choices), row, column);
        // The row is raised before the comparison, so a column is full after rows + 1 buttons. Ten
        // products give rows = 3 and columns of 4, 4 and 2; four products give rows = 4 and stay
        // in one column.
        if (++row > rows) {
            row = 0;
            ++column;
        }
    }
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    return choices;
}

QCommandLinkButton *RVSelectProductFromGroupDialog::createButton(const QString &theId, int theIndex, QWidget *theParent)
{
    QString description = minPrice(theId);
    if (isMailOrderOnlyProduct(theId))
        description += QLatin1Char(' ') + NO_SHOP_DELIVERY_MARK;
    auto *button = new QCommandLinkButton(visibleName(theId), description, theParent);
    // map() has several overloads, and QOverload<> picks the one without arguments, which
    // identifies the button by its sender. The mapping set next supplies the index that
    // setSelectedIndex() receives, so it must be the position in myProducts.
    connect(button, &QCommandLinkButton::clicked, mySignalMapper, QOverload<>::of(&QSignalMapper::map));
    mySignalMapper->setMapping(button, theIndex);
    return button;
}

QString RVSelectProductFromGroupDialog::createChoiceHeader() const
{
    // Only the first product decides the header. For wall decor it names the material, while
    // visibleName() puts just the size on the buttons; an empty list is looked up with an empty
    // id.
    const RVProductType type(myProducts.value(0));
    if (type.isDeko())
        return classificationOf(type).material().visibleDescription();
    return tr("Bitte wählen Sie eines der folgenden Produkte aus.");
}

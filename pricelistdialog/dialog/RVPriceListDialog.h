/*
 * Declares the window that keeps the order source buttons, the shipping group tabs and the two
 * pages in step. Choices made in the widgets come in through the private userChanged slots and go
 * out as signals, to which the dialog connects its pages itself. A product chosen on a page takes
 * the same way and is sent on to both pages. The constructor leaves the dialog fully set up;
 * setProduct and setKeyAccount can change it afterwards.
 */
#pragma once

#include "apm/prices/RVExpressType.h"
#include "apm/prices/RVOrderSource.h"
#include "pricelistdialog/config/RVAPMShippingGroupId.h"
#include "pricelistdialog/config/RVPriceListConfig.h"
#include "rvpricelistdialog_export.h"

#include <QDialog>
#include <QHash>
#include <QMap>

#include <memory>

class QAbstractButton;
class QPixmap;
class RVOrderingDetails;
class RVProductAbstract;
class Ui_RVPriceListDialog;

/*
 * The window of the retailer edition's prices: order way, currency, shipping group and
 * express type above two pages, the price list and the price calculator. The dialog keeps
 * the current choice and reports every change by signal; each page keeps its own copy.
 */
class RVPRICELISTDIALOG_EXPORT RVPriceListDialog : public QDialog
{
    Q_OBJECT
public:
    // Names for the pages, not their positions in the stack; myStackIndices translates.
    enum Widget { PriceList = 1, PriceCalculator = 2 };

    RVPriceListDialog(Widget theWidget, const RVOrderSource &theOrderSource, RVProductAbstract *theProduct,
                      bool theNonBindingPrices, QWidget *theParent = nullptr, Qt::WindowFlags theFlags = {});
    ~RVPriceListDialog() override;

    void setProduct(RVProductAbstract *theProduct);
    void setKeyAccount(const QPixmap &theLogo, const QString &thePlace, const QString &theName);
    void showAsUnconfiguredGeneric(bool theUnconfigured);

signals:
    // Sent in addition to orderSourceChanged, but not for the kiosk source.
    void globalOrderSourceChanged(const RVOrderSource &theOrderSource);
    void orderSourceChanged(const RVOrderSource &theOrderSource);
    void shippingGroupChanged(RVAPMShippingGroupId theShippingGroup);
    void currencyChanged(bool theShowSecondCurrency);
    // The pointer is null when a change of group has dropped the product.
    void productChanged(RVProductAbstract *theProduct);
    void expressTypeChanged(const RVExpressType &theExpressType);
    void collapseAll();
    void expandAll();

public slots:
    void updateView();
    // Selects the tab of the configured group and reports the group even if that tab was already
    // current; does nothing if the group has no tab.
    void selectShippingGroup();
    void toggleWidget();

private slots:
    void userChangedOrderSource(QAbstractButton *theButton);
    void userChangedCurrency(int theId);
    void userChangedShippingGroup(int theTabBarIndex);
    void userChangedExpressType(int theCurrentIndex);
    void userChangedProduct(RVProductAbstract *theProduct);

private:
    static RVOrderingDetails *orderingDetails();
    bool canCdPointOfSale() const;
    bool canCdMailOrder() const;
    bool canOnlinePointOfSale() const;
    bool canOnlineMailOrder() const;
    bool canKioskOnSite() const;
    bool canCd() const;
    bool canOnline() const;
    /// The width of theText (rich text) as the head line shows it on one line.
    int headlineWidth(const QString &theText) const;

    void setupOrderSources();
    void updateOrderWayButtons();
    void updateRadioButton(QAbstractButton *theButton, bool theAllowed, const RVOrderSource &theSource);
    void setupCurrencies();
    void setupTabBar();
    void deleteTabs();
    void setupStackWidget();
    void setupWidget(Widget theWidget);
    void showWidget(Widget theWidget);
    void setupButtonBox();
    void setupKeyAccountLogo();
    void setupHeadline();
    void setupCollapsExpandButtons();
    void updateExpandCollapsButtons();
    void setupExpressTypeComboBox();
    void updateExpressTypeComboBox();
    void selectKOTab();
    void jumpToNonKOTab();
    void changeOrderSource(const RVOrderSource &theSource);
    int tabOfShippingGroup(int theShippingGroupId) const;

    // The dialog's own copy; the pages learn of changes by signal only.
    RVPriceListConfig myConfig;
    Widget myWidget;
    bool myNonBindingPrices;
    QString myKeyAccountName;
    // The order source that each radio button stands for.
    QMap<QAbstractButton *, RVOrderSource> myOrderSourceButtons;
    // From tab index to shipping group id; valid only for the current tabs, so deleteTabs clears
    // it.
    QHash<int, int> myTabShippingGroups;
    QHash<Widget, int> myStackIndices;
    std::unique_ptr<Ui_RVPriceListDialog> myUi;
};

#pragma once

#include "pricelistdialog/widgets/RVPriceListWidgetAbstract.h"
#include "rvpricelistdialog_export.h"

#include <memory>

class Ui_RVPriceListWidget;

/*
 * The price list page: the product tree of the configuration's shipping group, the express
 * fees per delivery and the shipping costs per order, with the notes that explain them.
 * A change of group rebuilds the trees; the other changes let the rows redraw.
 */
class RVPRICELISTDIALOG_EXPORT RVPriceListWidget : public RVPriceListWidgetAbstract
{
    Q_OBJECT
public:
    RVPriceListWidget(const RVPriceListConfig &theConfig, QWidget *theParent);
    ~RVPriceListWidget() override;

    bool productTreeHasChildren() const override;

public slots:
    void changeOrderSource(const RVOrderSource &theOrderSource) override;
    void changeShippingGroup(RVAPMShippingGroupId theShippingGroupId) override;
    void changeCurrency(bool theShowSecondCurrency) override;
    void changeProduct(RVProductAbstract *theProduct) override;
    void collapseAll() override;
    void expandAll() override;
    void configureTrees() override;
    void expressColumnCountChanged(int theColumnCount);
    void transferColumnCountChanged(int theColumnCount);

private:
    void setupUi();
    void createExpressTree();
    void createTransferTree();
    void showAndHideWidgets();
    void updateUi();
    void resizeColumns();

    const std::unique_ptr<Ui_RVPriceListWidget> myUi;
    // A slot on updateGroupItems or a nested event loop may call updateUi again while it
    // runs; that call only asks for one more pass.
    bool myUpdating = false;
    bool myUpdateAgain = false;
};

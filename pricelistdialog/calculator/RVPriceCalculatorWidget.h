#pragma once

#include "pricelistdialog/widgets/RVPriceListWidgetAbstract.h"
#include "rvpricelistdialog_export.h"

#include <memory>

class Ui_RVPriceCalculatorWidget;

/*
 * The calculator page: the product tree of the configuration's shipping group beside the
 * calculator of the chosen product. Every change is handed on as configChanged, which the
 * calculator follows.
 */
class RVPRICELISTDIALOG_EXPORT RVPriceCalculatorWidget : public RVPriceListWidgetAbstract
{
    Q_OBJECT
public:
    RVPriceCalculatorWidget(const RVPriceListConfig &theConfig, QWidget *theParent);
    ~RVPriceCalculatorWidget() override;

    bool productTreeHasChildren() const override;

signals:
    void configChanged(const RVPriceListConfig &theConfig);

public slots:
    void changeOrderSource(const RVOrderSource &theOrderSource) override;
    void changeShippingGroup(RVAPMShippingGroupId theShippingGroupId) override;
    void changeCurrency(bool theShowSecondCurrency) override;
    void changeExpressType(const RVExpressType &theExpressType) override;
    void changeProduct(RVProductAbstract *theProduct) override;
    void collapseAll() override;
    void expandAll() override;
    void configureTrees() override;
    void updateUi();

private:
    std::unique_ptr<Ui_RVPriceCalculatorWidget> myUi;
};

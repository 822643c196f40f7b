#pragma once

#include "guiwidgets/dialogs/RVDialog.h"
#include "rvstartscreen_export.h"

#include <QString>
#include <QStringList>

class QCommandLinkButton;
class QSignalMapper;
class QVBoxLayout;
class RVProductAbstract;

/*
 * Lets the user pick one of several products offered under one start-screen button: one
 * command-link button per product with its name, lowest price and footnote marks. exec(),
 * then selectedProduct(), which is empty when the user cancelled.
 */
class RVSTARTSCREEN_EXPORT RVSelectProductFromGroupDialog : public RVDialog
{
    Q_OBJECT

public:
    /// theFrame, when given, adds the cheapest frame of each product to its price.
    RVSelectProductFromGroupDialog(const QStringList &theProducts, const QString &theFrame);
    ~RVSelectProductFromGroupDialog() override;

    QString selectedProduct() const;
    /// The rows of a column less one: n for up to four products, else the root of n.
    int idealRowCount() const;
    RVProductAbstract *product(const QString &theId) const;
    QString minPrice(const QString &theId) const;
    QString visibleName(const QString &theId) const;
    bool isMailOrderOnlyProduct(const QString &theId) const;
    bool containsAnyMailOrderOnlyProduct(const QStringList &theProducts) const;
    /// Whether both card-set families are among the products that can be offered.
    bool showEasyVarioHint(const QStringList &theProducts) const;
    QString varioHint() const;
    QString noShopDeliveryHint() const;

    static RVDialogConfig createConfig();

public Q_SLOTS:
    void setSelectedIndex(int theIndex);

private:
    void fillMainArea(bool theShowVarioHint, bool theShowNoShopDeliveryHint);
    QWidget *createChoicesWidget(QWidget *theParent);
    QCommandLinkButton *createButton(const QString &theId, int theIndex, QWidget *theParent);
    QString createChoiceHeader() const;
    static void addLabel(QVBoxLayout *theLayout, const QString &theText);
    void openAtNeededSize();

    const QStringList myProducts;
    QSignalMapper *const mySignalMapper;
    int mySelectedIndex;
    const QString myFrame;
};

/*
 * Turns a small form into requests to start a product. The constructor fills both combo boxes,
 * connects the buttons and ties the page's two signals to the shared controller, so the page
 * itself never switches modes. goPressed() takes the code from the product text, finds its product
 * group and chooses between the photo signal and the design signal. The five photo buttons skip
 * that lookup and send a fixed group.
 */
#include "startscreen/easy/RVStartScreenEasy.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/registry/RVProductRegistry.h"
#include "enums/RVProductTypeEnum.h"
#include "productproperties/themes/RVThemeFactory.h"
#include "startscreen/easy/RVStartScreenEasyController.h"
#include "startscreen/frame/RVStartScreenProductCodes.h"
#include "startscreen/log/RVStartScreenLog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Must stay the same as the separator in the "%1 - %2" entries of createProductEdit(), because
// product() cuts the text here.
const QString SEPARATOR = QStringLiteral(" - ");
// Books, calendars, gifts, cards and wall decor: what the design mode makes.
const RVProductClass DESIGNABLE_CLASSES = RVProductClass(31);

} // namespace

RVStartScreenEasy::RVStartScreenEasy(QWidget *theParent)
    : QWidget(theParent)
{
    auto *productLabel = new QLabel(tr("Produkt:"), this);
    auto *themeLabel = new QLabel(tr("Theme:"), this);
    // Both create methods set the member pointers that the grid below uses, so they have to run
    // before it is filled.
    createProductEdit();
    createThemeEdit();
    auto *go = new QPushButton(tr("Go!"), this);
    connect(go, &QPushButton::clicked, this, &RVStartScreenEasy::goPressed);
    auto *standard = new QPushButton(tr("Standardfotos"), this);
    connect(standard, &QPushButton::clicked, this, &RVStartScreenEasy::startStandardFoto);
    auto *premium = new QPushButton(tr("Premiumfotos"), this);
    connect(premium, &QPushButton::clicked, this, &RVStartScreenEasy::startPremiumFoto);
    auto *poster = new QPushButton(tr("Poster"), this);
    connect(poster, &QPushButton::clicked, this, &RVStartScreenEasy::startPoster);
    auto *professional = new QPushButton(tr("Professionalfotos"), this);
    connect(professional, &QPushButton::clicked, this, &RVStartScreenEasy::startProfessionalFoto);
    auto *direct = new QPushButton(tr("QKB Sofortdruck"), this);
    connect(direct, &QPushButton::clicked, this, &RVStartScreenEasy::startQKBDirectPrint);

    auto *grid = new QGridLayout(this);
    grid->addWidget(productLabel, 1, 1);
    grid->addWidget(myProductEdit, 1, 2, Qt::AlignLeft);
    grid->addWidget(themeLabel, 2, 1);
    grid->addWidget(myThemeEdit, 2, 2, Qt::AlignLeft);
    grid->addWidget(go, 3, 2, Qt::AlignLeft);
    grid->addWidget(premium, 5, 2);
    grid->addWidget(standard, 6, 2);
    grid->addWidget(poster, 7, 2);
    grid->addWidget(professional, 8, 2);
    grid->addWidget(direct, 9, 2);
    // The empty outer rows and columns take the spare space and keep the form centred; row 4
    // separates the product form from the photo buttons.
    for (int row : {0, 4, 10})
        grid->setRowStretch(row, 1);
    for (int column : {0, 3})
        grid->setColumnStretch(column, 1);

    // Connecting signal to signal forwards each request unchanged through the controller.
    RVStartScreenEasyController *controller = RVStartScreenEasyController::instance();
    connect(this, &RVStartScreenEasy::pleaseGotoFotoMode, controller, &RVStartScreenEasyController::pleaseGotoFotoMode);
    connect(this, &RVStartScreenEasy::pleaseGotoTavelloMode, controller,
            &RVStartScreenEasyController::pleaseGotoTavelloMode);
}

QString RVStartScreenEasy::product() const
{
    const QString text = myProductEdit->currentText();
    // Only the first separator counts: "ABC - Large - Matt" gives "ABC". Typed text without a
    // separator is taken whole, so a bare code works too.
    const int separator = text.indexOf(SEPARATOR);
    return separator < 0 ? text : text.left(separator);
}

QString RVStartScreenEasy::theme() const
{
    return myThemeEdit->currentText();
}

void RVStartScreenEasy::createProductEdit()
{
    myProductEdit = new QComboBox(this);
    // Editable, so the user can also type a code that is not in the list.
    myProductEdit->setEditable(true);
    QStringList texts;
    const QList<RVProductAbstract *> products = RVProductRegistry::instance()->productList();
    for (const RVProductAbstract *product : products) {
        if (product->isProductClass(DESIGNABLE_CLASSES))
            texts.append(QStringLiteral("%1 - %2").arg(product->orderTxtType(), product->name()));
    }
    // Sorted before it is added, so an index in texts is also the index in the combo box; the
    // preselection below relies on that.
    texts.sort();
    myProductEdit->addItems(texts);
    const QString bookPrefix = QString::fromLatin1(RVProductCode::BookPrefix);
    for (int i = 0; i < texts.size(); ++i) {
        // Preselects the first entry with the book prefix. If there is none, the selection made by
        // addItems() stays.
        if (texts.at(i).startsWith(bookPrefix)) {
            myProductEdit->setCurrentIndex(i);
            break;
        }
    }
}

void RVStartScreenEasy::createThemeEdit()
{
    myThemeEdit = new QComboBox(this);
    QStringList themes = RVThemeFactory::instance()->themeNames();
    themes.sort();
    myThemeEdit->addItems(themes);
    // If the default theme is not in the list, indexOf() gives -1, which clears the selection, and
    // theme() then returns an empty text.
    myThemeEdit->setCurrentIndex(themes.indexOf(RVThemeFactory::instance()->defaultTheme().id()));
}

void RVStartScreenEasy::goPressed()
{
    QString id = product();
    if (id.isEmpty())
        return;
    // A code that bookCode() can translate is replaced by the result, and everything below works
    // with the new id. An empty result keeps the id as entered.
    const QString book = RVStartScreenProductCodes::bookCode(id, false);
    if (!book.isEmpty())
        id = book;
    const RVProductAbstract *found = RVProductRegistry::instance()->product(id);
    RVProductGroup group(id);
    // The group is derived from the id first; the registered product is asked only when that gives
    // none. This way an id that names a group itself works without a registry entry.
    if (group.value() == PRODUCT_GROUP_NONE && found)
        group = found->productGroup();
    // Neither way gave a group, so the request is logged and dropped without telling the user.
    if (group.value() == PRODUCT_GROUP_NONE) {
        qCWarning(rvStartScreenLog) << "RVStartScreenEasy::execute Konnte Produkt nicht finden:" << id;
        return;
    }
    const int value = group.value();
    // These groups go to the photo mode, which gets the group only. Any other group goes to the
    // design mode with the id and the chosen theme, without the assistant.
    if (value == PRODUCT_GROUP_FOTO || value == PRODUCT_GROUP_PREMIUMFOTO || value == PRODUCT_GROUP_POSTER ||
        value == PRODUCT_GROUP_QKBFOTO)
        Q_EMIT pleaseGotoFotoMode(group);
    else
        Q_EMIT pleaseGotoTavelloMode(RVProductType(id), theme(), false, DLP_TYPE_UNKNOWN_DOWNLOAD);
}

void RVStartScreenEasy::startStandardFoto()
{
    Q_EMIT pleaseGotoFotoMode(RVProductGroup(PRODUCT_GROUP_FOTO));
}

void RVStartScreenEasy::startPremiumFoto()
{
    Q_EMIT pleaseGotoFotoMode(RVProductGroup(PRODUCT_GROUP_PREMIUMFOTO));
}

void RVStartScreenEasy::startPoster()
{
    Q_EMIT pleaseGotoFotoMode(RVProductGroup(PRODUCT_GROUP_POSTER));
}

void RVStartScreenEasy::startProfessionalFoto()
{
    Q_EMIT pleaseGotoFotoMode(RVProductGroup(PRODUCT_GROUP_PROFESSIONALFOTO));
}

void RVStartScreenEasy::startQKBDirectPrint()
{
    Q_EMIT pleaseGotoFotoMode(RVProductGroup(PRODUCT_GROUP_QKBFOTO));
}

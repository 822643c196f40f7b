/*
 * Builds the form for one address and moves its values between the screen and the RVCustomer
 * record. The constructor stacks a private and a company page, both grids of field frames whose
 * parts are tagged with a field id so that they can be looked up later. A click on a layout button
 * runs layoutChanged(), which fills the other page, carries over what was typed and then shows it;
 * the constructor and copyCustomerToScreen() choose the page through such a click too. Check
 * results from the record end in updateAddressElementErrorState(). The form writes its input to
 * the record only in copyScreenToCustomer().
 */
#include "customer/forms/RVCustomerAddressWidget.h"

#include "apm/ordering/RVOrderingDetails.h"
#include "customer/config/RVCustomerConfig.h"
#include "customer/forms/RVCustomerAddressCheckHintWidget.h"
#include "customer/forms/RVCustomerWidgetHandler.h"
#include "customer/record/RVAddressManager.h"
#include "customer/record/RVCustomer.h"
#include "guiwidgets/controls/RVPasswordQualityDisplayWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

#include <memory>

namespace {

// Asked anew at each call, but the answer during construction decides whether the check widgets
// exist at all.
bool requiresAddressCheck()
{
    return RVOrderingDetails::instance()->requiresAddressCheck();
}

// The field type and the ordering details must both want the check. buildFieldFrame() creates the
// hint and the correction list under this condition, and updateAddressElementErrorState() tests it
// before looking for them.
bool showsCheckResults(const RVCustomerFieldType &theType)
{
    return theType.addressCheckEnabled() && requiresAddressCheck();
}

QWidget *fieldWidget(QWidget *theRoot, const RVCustomerFieldType &theType, RVCustomerFieldType::WidgetType theKind)
{
    return RVCustomer::findWidget(theRoot, theType, theKind);
}

} // namespace

RVCustomerAddressWidget::RVCustomerAddressWidget(QWidget *theParent, const QString &theAddressId,
                                                 const QString &theAddressType, bool theWithStoredAddresses,
                                                 QObject *theIntegrityReceiver)
    : QWidget(theParent)
    , myAddressId(theAddressId)
    , myAddressType(theAddressType)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    RVAddressManager *manager = RVAddressManager::instance();
    // The flag also governs the save check box further down. Without it the form has no control
    // that sets mySaveAddressState, which then keeps its initial false.
    if (theWithStoredAddresses) {
        auto *recent = new QPushButton(tr("zuletzt gespeicherte Adressen..."), this);
        manager->switchShowRecentAddressesButton(recent);
        connect(recent, &QPushButton::clicked, manager, &RVAddressManager::showRecentAddressesButtonClicked);
        // Direct, so the record and the form are already up to date when the manager's emit
        // returns.
        connect(manager, &RVAddressManager::addressChanged, this, &RVCustomerAddressWidget::addressDataChanged,
                Qt::DirectConnection);
        layout->addWidget(recent, 0, Qt::AlignRight);
    }

    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("AddressScrollArea"));
    // Makes the content follow the width of the scroll area; otherwise it would keep its own size
    // and the size policy set below would have no effect.
    scrollArea->setWidgetResizable(true);
    auto *main = new QWidget(scrollArea);
    main->setObjectName(QStringLiteral("MainAddressWidget"));
    // Minimum-expanding across would keep the fields at their preferred width and scroll them
    // sideways in any form narrower than that; they shrink to the form's width instead.
    main->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    if (requiresAddressCheck()) {
        auto *hint = new RVCustomerAddressCheckHintWidget(main);
        connect(this, &RVCustomerAddressWidget::updateAddressCheckHint, hint,
                &RVCustomerAddressCheckHintWidget::update);
        connect(hint, &RVCustomerAddressCheckHintWidget::trustMeStateChanged, this,
                &RVCustomerAddressWidget::setTrustMeState);
        mainLayout->addWidget(hint, 0, Qt::AlignTop);
    }
    mainLayout->addWidget(buildLayoutStack(theIntegrityReceiver), 10, Qt::AlignTop);
    scrollArea->setWidget(main);
    layout->addWidget(scrollArea, 10);

    auto *required =
        new QLabel(tr("* Die mit einem Stern (*) gekennzeichneten Felder müssen ausgefüllt werden."), this);
    required->setObjectName(QStringLiteral("RequiredHintLabel"));
    // The label is not switched here; it follows the signal that setAddressId() emits once it
    // knows which page is shown.
    connect(this, &RVCustomerAddressWidget::showRequiredLabel, required, &QLabel::setVisible);
    layout->addWidget(required, 0, Qt::AlignLeft | Qt::AlignTop);
    if (theWithStoredAddresses) {
        auto *save = new QCheckBox(tr("persönliche Daten auf der Festplatte speichern"), this);
        connect(save, &QCheckBox::toggled, this, &RVCustomerAddressWidget::setSaveAddressState);
        layout->addWidget(save, 0, Qt::AlignLeft);
    }

    // The lambda is needed because the slot has a third parameter that the signal does not supply.
    // Leaving it at null directs the result to the current page. With this form as context, the
    // connection ends when the form is destroyed.
    connect(RVCustomer::instance(), &RVCustomer::addressCheckStateChanged, this,
            [this](RVCustomerAddressElement *theElement, RVCustomerFieldType theType) {
                updateAddressElementErrorState(theElement, theType);
            });

    // Must stay after the pages are built and connected. It is a click and not setChecked()
    // because idClicked is emitted for clicks only. For a private customer page 0 is already
    // current and layoutChanged() returns at once; for a company it goes from page 0 to 1 and
    // fills that page. A receiver with a checkIntegrity() slot is called during this click, before
    // the constructor has returned.
    QAbstractButton *first =
        myLayoutButtons.button(RVCustomerConfig::instance()->isBusinessCustomer() ? CUSTOMER_ADDRESS_LAYOUT_COMPANY
                                                                                  : CUSTOMER_ADDRESS_LAYOUT_PRIVATE);
    first->click();
}

// Returns the two radio buttons with the page stack below them, spanning both columns. The button
// ids are the layout type values, which lets idClicked(int) be cast back to a layout type in
// layoutChanged().
QWidget *RVCustomerAddressWidget::buildLayoutStack(QObject *theIntegrityReceiver)
{
    auto *stack = new QWidget(this);
    auto *grid = new QGridLayout(stack);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    auto *privateButton = new QRadioButton(tr("Privat"), stack);
    privateButton->setObjectName(QStringLiteral("PrivateRadioButton"));
    auto *companyButton = new QRadioButton(tr("Firma"), stack);
    companyButton->setObjectName(QStringLiteral("CompanyRadioButton"));
    myLayoutButtons.addButton(privateButton, CUSTOMER_ADDRESS_LAYOUT_PRIVATE);
    myLayoutButtons.addButton(companyButton, CUSTOMER_ADDRESS_LAYOUT_COMPANY);
    grid->addWidget(privateButton, 0, 0);
    grid->addWidget(companyButton, 0, 1);
    myLayoutStack = new QStackedWidget(stack);
    grid->addWidget(myLayoutStack, 1, 0, 1, 2);
    // The order fixes the indexes: private becomes 0, company 1. The stack makes the first page
    // added the current one, so index 0 is valid before any click.
    for (RVCustomerAddressLayoutType type : {CUSTOMER_ADDRESS_LAYOUT_PRIVATE, CUSTOMER_ADDRESS_LAYOUT_COMPANY})
        myStackIndexByLayout.insert(type, myLayoutStack->addWidget(buildPage(type, theIntegrityReceiver)));
    connect(&myLayoutButtons, &QButtonGroup::idClicked, this, &RVCustomerAddressWidget::layoutChanged);
    // The receiver's class is not known here, so the slot is looked up by name first; a
    // string-based connect to a missing slot would fail with a run-time warning. As this
    // connection is made after the one to layoutChanged(), the page has already been switched when
    // checkIntegrity() runs.
    if (theIntegrityReceiver && theIntegrityReceiver->metaObject()->indexOfSlot("checkIntegrity()") >= 0)
        connect(&myLayoutButtons, SIGNAL(idClicked(int)), theIntegrityReceiver, SLOT(checkIntegrity()));
    return stack;
}

// Places the configured items row by row. The start column is the sum of the spans before it:
// items spanning 1, 2 and 1 columns start at columns 0, 1 and 3.
QWidget *RVCustomerAddressWidget::buildPage(RVCustomerAddressLayoutType theType, QObject *theIntegrityReceiver)
{
    const RVCustomerAddressLayout layout = RVCustomerConfig::instance()->addressLayout(theType);
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("AddressWidget"));
    page->setProperty("Layout", int(layout.type()));
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int row = 0; row < layout.rowCount(); ++row) {
        int column = 0;
        for (const RVCustomerAddressLayoutItem &item : layout.layout(row)) {
            buildFieldFrame(page, grid, item, row, column, theType, theIntegrityReceiver);
            // Advances for a suppressed field too, which leaves its columns empty and keeps the
            // later fields in their configured place.
            column += item.columnCount();
        }
    }
    // An empty row below the last field takes the spare height, so the fields stay together at the
    // top.
    grid->setRowStretch(layout.rowCount(), 1);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    return page;
}

// Lays out one field in its own frame: description in row 0, input in row 1, check hint in row 2,
// correction list in row 3. Frame and parts carry the field id with a different widget kind each,
// which is how fieldWidget() tells them apart.
void RVCustomerAddressWidget::buildFieldFrame(QWidget *thePage, QGridLayout *theGrid,
                                              const RVCustomerAddressLayoutItem &theItem, int theRow, int theColumn,
                                              RVCustomerAddressLayoutType theType, QObject *theIntegrityReceiver)
{
    const RVCustomerFieldType field = theItem.type();
    // Suppressed fields get no handler, and so no frame.
    std::unique_ptr<RVCustomerWidgetHandler> handler(RVCustomer::getWidgetHandler(thePage, field));
    if (!handler)
        return;
    auto *frame = new QFrame(thePage);
    frame->setObjectName(QStringLiteral("AddressFrame"));
    field.setFieldIdProperty(frame, RVCustomerFieldType::WIDGET_FRAME);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    theGrid->addWidget(frame, theRow, theColumn, theItem.rowCount(), theItem.columnCount());

    // The input owns its handler from here on.
    QWidget *input = handler.release()->createEditWidget(theType, theIntegrityReceiver);
    // The handler creates the input for the page; it moves into the frame here and remains a
    // descendant of the page, where the lookup by field id starts.
    input->setParent(frame);
    grid->addWidget(input, 1, 0, 1, 2, Qt::AlignTop);

    auto *description = new QLabel(field.fullDescription(theType), frame);
    description->setObjectName(QStringLiteral("DescriptionLabel"));
    field.setFieldIdProperty(description, RVCustomerFieldType::WIDGET_DESCRIPTION);
    if (field == CUSTOMER_FIELD_PWD) {
        auto *box = new QHBoxLayout();
        box->setContentsMargins(0, 0, 7, 0);
        box->addWidget(description, 0, Qt::AlignLeft | Qt::AlignVCenter);
        box->addSpacing(50);
        auto *quality = new RVPasswordQualityDisplayWidget(frame);
        box->addWidget(quality, 1);
        grid->addLayout(box, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
        // The cast requires that the password handler creates a QLineEdit.
        connect(qobject_cast<QLineEdit *>(input), &QLineEdit::textChanged, quality,
                &RVPasswordQualityDisplayWidget::setPassword);
        // Finds the login only if its frame has already been built on this page, so the login has
        // to come before the password in the layout.
        if (auto *login = qobject_cast<QLineEdit *>(
                fieldWidget(thePage, CUSTOMER_FIELD_LOGIN, RVCustomerFieldType::WIDGET_EDIT))) {
            // textChanged reports later edits only, so the text already present is passed on by
            // hand.
            quality->setLogin(login->text());
            connect(login, &QLineEdit::textChanged, quality, &RVPasswordQualityDisplayWidget::setLogin);
        }
    } else {
        grid->addWidget(description, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    }

    if (showsCheckResults(field)) {
        auto *hint = new QLabel(frame);
        field.setFieldIdProperty(hint, RVCustomerFieldType::WIDGET_CHECK_HINT);
        // Hint and list stay hidden until updateAddressElementErrorState() has a result to show.
        hint->hide();
        grid->addWidget(hint, 2, 0, 1, 2, Qt::AlignTop | Qt::AlignHCenter);
        auto *corrections = new QComboBox(frame);
        field.setFieldIdProperty(corrections, RVCustomerFieldType::WIDGET_CORRECTION);
        corrections->hide();
        grid->addWidget(corrections, 3, 1);
        // textActivated fires only when the user picks an entry, so refilling the list never
        // overwrites the input. Inputs that are not line edits are not connected.
        if (auto *edit = qobject_cast<QLineEdit *>(input))
            connect(corrections, &QComboBox::textActivated, edit, &QLineEdit::setText);
    }
    // Row 4 is empty and takes the spare height, which keeps description and input together when a
    // neighbouring frame is taller.
    grid->setRowStretch(4, 5);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
}

QWidget *RVCustomerAddressWidget::currentPage() const
{
    return myLayoutStack->currentWidget();
}

// checkedId() is -1 while no button is checked, and that is turned into 0. After the constructor's
// click one button of the group is checked.
RVCustomerAddressLayoutType RVCustomerAddressWidget::checkedLayout() const
{
    return RVCustomerAddressLayoutType(myLayoutButtons.checkedId() < 0 ? 0 : myLayoutButtons.checkedId());
}

// Reverse lookup in the map filled by buildLayoutStack(); an index that belongs to no page gives
// CUSTOMER_ADDRESS_LAYOUT_NONE.
RVCustomerAddressLayoutType RVCustomerAddressWidget::layoutOfPage(int theIndex) const
{
    return myStackIndexByLayout.key(theIndex, CUSTOMER_ADDRESS_LAYOUT_NONE);
}

// Switches the form to another address and replaces what is on screen without storing it; call
// copyScreenToCustomer() first if the input is to be kept.
void RVCustomerAddressWidget::setAddressId(const QString &theAddressId)
{
    myAddressId = theAddressId;
    copyCustomerToScreen();
    emit updateAddressCheckHint(myAddressId);
    // Comes after the copy because that may have changed the page, and the two pages can differ in
    // their required fields.
    emit showRequiredLabel(RVCustomer::containsRequiredField(currentPage()));
}

// The layout is chosen first so that the values go to the page that will be visible. If the page
// changes, layoutChanged() carries over the old page's input, and copyToScreen() then puts the
// record's values in its place. A layout type without a button leaves the page as it is.
void RVCustomerAddressWidget::copyCustomerToScreen()
{
    RVCustomer *customer = RVCustomer::instance();
    if (QAbstractButton *button = myLayoutButtons.button(customer->layoutType(myAddressId)))
        button->click();
    customer->copyToScreen(currentPage(), myAddressId);
    emit updateAddressCheckHint(myAddressId);
}

// Only the visible page is read; input left on the other page is not stored.
void RVCustomerAddressWidget::copyScreenToCustomer()
{
    RVCustomer *customer = RVCustomer::instance();
    customer->copyFromScreen(currentPage(), requiresAddressCheck(), myAddressId);
    customer->set(CUSTOMER_FIELD_ADDRESS_TYPE, myAddressType, myAddressId);
    customer->setLayoutType(myAddressId, checkedLayout());
    // Written only when confirmed; an unconfirmed state does not touch the status here.
    if (myTrustMeState)
        customer->set(CUSTOMER_FIELD_STATUS, QStringLiteral("trusted"), myAddressId);
    // Comes last, when the record has already received the input from the screen.
    if (mySaveAddressState)
        customer->copyBillingAddressToAddressManager();
}

bool RVCustomerAddressWidget::checkIntegrity()
{
    return RVCustomer::requiredFieldsOnScreenAreFilled(currentPage(), checkedLayout());
}

// Can be true although nothing was typed: a different layout counts as a change, and with the
// address check required so does an address that still has errors or the status "unknown".
bool RVCustomerAddressWidget::hasChanges()
{
    RVCustomer *customer = RVCustomer::instance();
    if (!customer->isSameAsOnScreen(currentPage(), myAddressId) || checkedLayout() != customer->layoutType(myAddressId))
        return true;
    if (!requiresAddressCheck())
        return false;
    return customer->addressContainsErrors(myAddressId) ||
        customer->get(CUSTOMER_FIELD_STATUS, myAddressId) == QLatin1String("unknown");
}

// The order matters: the record takes over the address from the address manager first, then the
// form reloads from the record. Input not yet stored is replaced.
void RVCustomerAddressWidget::addressDataChanged()
{
    RVCustomer::instance()->copyAddressToCustomersBillingAddress();
    setAddressId(myAddressId);
}

void RVCustomerAddressWidget::layoutChanged(int theLayoutType)
{
    // An unknown id falls back to index 0, the private page.
    const int newIndex = myStackIndexByLayout.value(RVCustomerAddressLayoutType(theLayoutType), 0);
    const int oldIndex = myLayoutStack->currentIndex();
    if (newIndex == oldIndex)
        return;
    QWidget *oldPage = myLayoutStack->widget(oldIndex);
    QWidget *newPage = myLayoutStack->widget(newIndex);
    RVCustomer *customer = RVCustomer::instance();
    // Fills the new page from the record first. The loop then overwrites the fields of the old
    // page with their current input, so unsaved typing survives the switch, while fields found
    // only on the new page keep the record's value.
    customer->copyToScreen(newPage, myAddressId);
    const RVCustomerAddress *address = customer->findAddress(myAddressId);
    for (const RVCustomerAddressLayoutItem &item :
         RVCustomerConfig::instance()->addressLayout(layoutOfPage(oldIndex)).allItems()) {
        // Temporary handlers, created for one copy and deleted at the end of each pass.
        const std::unique_ptr<RVCustomerWidgetHandler> from(RVCustomer::getWidgetHandler(oldPage, item.type()));
        const std::unique_ptr<RVCustomerWidgetHandler> to(RVCustomer::getWidgetHandler(newPage, item.type()));
        if (!from || !to)
            continue;
        to->setTextToWidget(from->getValueFromWidget());
        // Looked up again: the record may have replaced the address since it was shown.
        if (const QSharedPointer<RVCustomerAddressElement> element = address ? address->element(item.type()) : nullptr)
            updateAddressElementErrorState(element.data(), item.type(), newPage);
    }
    // Only now does the new page become visible, with values and check results in place.
    myLayoutStack->setCurrentIndex(newIndex);
}

// Shows one field's check result on theWidget, or on the current page if that is null. It does
// nothing for a null element or a field without check results.
void RVCustomerAddressWidget::updateAddressElementErrorState(RVCustomerAddressElement *theAddressElement,
                                                             RVCustomerFieldType theFieldType, QWidget *theWidget)
{
    // The element is used only within this call; the form keeps nothing of it.
    if (!showsCheckResults(theFieldType) || !theAddressElement)
        return;
    QWidget *root = theWidget ? theWidget : currentPage();
    QWidget *frame = fieldWidget(root, theFieldType, RVCustomerFieldType::WIDGET_FRAME);
    QWidget *description = fieldWidget(root, theFieldType, RVCustomerFieldType::WIDGET_DESCRIPTION);
    QWidget *input = fieldWidget(root, theFieldType, RVCustomerFieldType::WIDGET_EDIT);
    auto *hint = qobject_cast<QLabel *>(fieldWidget(root, theFieldType, RVCustomerFieldType::WIDGET_CHECK_HINT));
    auto *corrections =
        qobject_cast<QComboBox *>(fieldWidget(root, theFieldType, RVCustomerFieldType::WIDGET_CORRECTION));
    // Reached with nulls when the page lacks the field or was built while no check was required.
    // Leaving before unpolish() keeps unpolish() and polish() paired.
    if (!frame || !description || !input || !hint || !corrections)
        return;
    // A style sheet rule that depends on the "status" property is evaluated when the widget is
    // polished, so changing the property alone would not alter the look.
    frame->style()->unpolish(frame);
    frame->setProperty("status", int(theAddressElement->getErrorState()));
    switch (theAddressElement->getErrorState()) {
    case RVCustomerAddressElement::ERROR_STATE_NONE:
        hint->hide();
        corrections->hide();
        break;
    case RVCustomerAddressElement::ERROR_STATE_CORRECTED:
        hint->setText(tr("Bitte überprüfen Sie diese Korrektur."));
        hint->show();
        corrections->hide();
        break;
    case RVCustomerAddressElement::ERROR_STATE_CORRECTIONS:
        hint->setText(tr("Bitte überprüfen Sie diese Eingabe oder<br>wählen Sie aus der folgenden Liste."));
        // Without clearing, the entries of an earlier result would remain above the new ones.
        corrections->clear();
        corrections->addItems(theAddressElement->corrections());
        corrections->show();
        hint->show();
        break;
    case RVCustomerAddressElement::ERROR_STATE_UNKNOWN:
        hint->setText(tr("Bitte überprüfen Sie diese Eingabe."));
        hint->show();
        corrections->hide();
        break;
    default:
        break;
    }
    frame->style()->polish(frame);
}

void RVCustomerAddressWidget::paintEvent(QPaintEvent *)
{
    // Lets the style sheet paint the form's background.
    QStyleOption option;
    // Gives the style the form's rectangle, palette and state to draw with.
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

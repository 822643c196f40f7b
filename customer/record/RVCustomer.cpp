/*
 * Holds the current customer: general fields in one map, addresses in another by id, and the photo
 * packs. Server answers enter through update(), forms through copyFromScreen(), and both end in
 * the same maps, which get() and set() reach by sorting address fields from general ones. For each
 * field a form needs, a short-lived handler from getWidgetHandler() moves the value between input
 * and map. The login and the last billing address are also kept between runs, through the
 * settings, the credential store and the address manager.
 */
#include "customer/record/RVCustomer.h"

#include "core/platform/RVCredentialStore.h"
#include "core/text/RVEncoder.h"
#include "customer/config/RVConfigAddress.h"
#include "customer/config/RVCountryList.h"
#include "customer/config/RVCustomerConfig.h"
#include "customer/forms/RVCustomerWidgetHandlerCheckBox.h"
#include "customer/forms/RVCustomerWidgetHandlerComboBox.h"
#include "customer/forms/RVCustomerWidgetHandlerDateEdit.h"
#include "customer/forms/RVCustomerWidgetHandlerLineEdit.h"
#include "customer/log/RVCustomerLog.h"
#include "customer/record/RVAddressManager.h"

#include <QCoreApplication>
#include <QStyle>
#include <QWidget>

#include <memory>

namespace {

const char *const CUSTOMER_LOGIN_KEY = "customer_data/login";
// Only read: older versions kept the obfuscated password here.
const char *const CUSTOMER_PASSWORD_KEY = "customer_data/password";
// Same text as the settings key above, but it names an entry in the credential store.
const char *const CREDENTIAL_ENTRY = "customer_data/password";
const char *const PAYBACK = "payback";
// update() cuts this off the front of a loyalty id, so the stored id is without it.
const char *const PAYBACK_PREFIX = "308342";
// What the partner processors put in place of a password; never a password to keep.
const char *const PARTNER_MARKERS[] = {"CORVANA", "NORDANA", "KESTO"};

// The comparison is exact, including case; saveLogin() relies on it to tell a marker from the
// customer's password.
bool isPartnerMarker(const QString &thePassword)
{
    for (const char *marker : PARTNER_MARKERS) {
        if (thePassword == QLatin1String(marker))
            return true;
    }
    return false;
}

// A handler made for one screen operation; one that creates no input is dropped after it.
using OneOperationHandler = std::unique_ptr<RVCustomerWidgetHandler>;

QString oneOrZero(bool theValue)
{
    return theValue ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

RVCustomer *RVCustomer::instance()
{
    static RVCustomer *const theInstance = new RVCustomer();
    return theInstance;
}

RVCustomer::RVCustomer()
{
    // Registration lets these types travel through QVariant and queued signals.
    qRegisterMetaType<RVCustomerFieldType>();
    qRegisterMetaType<RVCustomerAddressElement *>();
    myFields.insert(CUSTOMER_FIELD_DOI_ACTION, QStringLiteral("none"));
}

// Consents can be switched on here but not off: a stored "1" with theAcceptNewsLetter false stays
// "1", and only when both say no does the field become "0". A pending DOI action is reset to
// "none".
void RVCustomer::init(bool theAcceptNewsLetter, bool theAcceptDataUtilisation, bool theBritishSalutations)
{
    const QString one = QStringLiteral("1");
    set(CUSTOMER_FIELD_ACCEPT_NEWS_LETTER,
        oneOrZero(get(CUSTOMER_FIELD_ACCEPT_NEWS_LETTER) == one || theAcceptNewsLetter));
    set(CUSTOMER_FIELD_ACCEPT_DATA_UTILISATION,
        oneOrZero(get(CUSTOMER_FIELD_ACCEPT_DATA_UTILISATION) == one || theAcceptDataUtilisation));
    set(CUSTOMER_FIELD_DOI_ACTION, QStringLiteral("none"));
    myBritishSalutations = theBritishSalutations;
}

// Empties the maps in memory; the saved login and the recent addresses stay stored. Plain pointers
// got from findAddress() or getAddress() must not be used afterwards.
void RVCustomer::clearCustomer()
{
    myFields.clear();
    myAddresses.clear();
}

void RVCustomer::disconnectSignals()
{
    // Cuts the connections going out from this object to any receiver. Connections coming in, such
    // as those from the widget handlers, stay.
    disconnect(this, nullptr, nullptr, nullptr);
}

const RVCustomerAddress *RVCustomer::findAddress(const QString &theAddressId) const
{
    // value() does not insert, so asking for an unknown id gives null and leaves the map as it
    // was.
    return myAddresses.value(theAddressId).data();
}

QString RVCustomer::get(const RVCustomerFieldType &theType, const QString &theAddressId) const
{
    // The field type decides which map is asked; for a general field theAddressId is ignored.
    if (theType.isAddressField())
        return getAddressValue(theAddressId, theType);
    return myFields.value(theType);
}

void RVCustomer::set(const RVCustomerFieldType &theType, const QString &theValue, const QString &theAddressId)
{
    if (theType.isAddressField())
        setAddressValue(theAddressId, theType, theValue);
    else
        myFields.insert(theType, theValue);
}

QString RVCustomer::getAddressValue(const QString &theAddressId, const RVCustomerFieldType &theType) const
{
    const RVCustomerAddress *address = findAddress(theAddressId);
    // An unknown address reads like an empty field, so callers cannot tell the two apart from the
    // result.
    return address ? address->value(theType) : QString();
}

void RVCustomer::setAddressValue(const QString &theAddressId, const RVCustomerFieldType &theType,
                                 const QString &theValue)
{
    getAddress(theAddressId)->setValue(theType, theValue);
}

RVCustomerAddress *RVCustomer::getAddress(const QString &theAddressId)
{
    // operator[] inserts an empty entry for an unknown id, which is filled at once, so the result
    // is not null. Writing a field to a new id thereby creates the address. Use findAddress()
    // where a mere look must not add one.
    QSharedPointer<RVCustomerAddress> &address = myAddresses[theAddressId];
    if (!address)
        address = QSharedPointer<RVCustomerAddress>::create();
    return address.data();
}

bool RVCustomer::addressContainsErrors(const QString &theAddressId)
{
    // Goes through getAddress(), so checking an unknown id creates an empty address; that is why
    // the method is not const.
    return !getAddress(theAddressId)->getErrorCodes().isEmpty();
}

RVCustomerAddressLayoutType RVCustomer::layoutType(const QString &theAddressId) const
{
    const QString layout = getAddressValue(theAddressId, CUSTOMER_FIELD_LAYOUT);
    if (layout == QLatin1String("private"))
        return CUSTOMER_ADDRESS_LAYOUT_PRIVATE;
    if (layout == QLatin1String("company"))
        return CUSTOMER_ADDRESS_LAYOUT_COMPANY;
    // An unknown text and an address that does not exist both end here.
    return CUSTOMER_ADDRESS_LAYOUT_NONE;
}

void RVCustomer::setLayoutType(const QString &theAddressId, RVCustomerAddressLayoutType theType)
{
    const QString text = theType == CUSTOMER_ADDRESS_LAYOUT_PRIVATE ? QStringLiteral("private")
        : theType == CUSTOMER_ADDRESS_LAYOUT_COMPANY                ? QStringLiteral("company")
                                                                    : QString();
    // The reverse of layoutType(): the two words must match those compared there. No layout is
    // stored as an empty text, which reads back as CUSTOMER_ADDRESS_LAYOUT_NONE.
    setAddressValue(theAddressId, CUSTOMER_FIELD_LAYOUT, text);
}

// Merges the general fields but replaces the addresses: a field whose element is absent keeps its
// old value, while an element that is present but empty clears it.
void RVCustomer::update(const QDomElement &theUser)
{
    for (const RVCustomerFieldType &type : RVCustomerFieldType::types(FIELD_DATA_CUSTOMER | FIELD_DATA_LAST_CHOICE)) {
        const QDomElement element = theUser.firstChildElement(type.votxFieldName());
        if (!element.isNull())
            myFields.insert(type, element.text());
    }

    const QDomElement loyalty = theUser.firstChildElement(QStringLiteral("loyalty_partner_data"));
    if (!loyalty.isNull()) {
        const QString type = loyalty.attribute(QStringLiteral("type"));
        QString id = loyalty.attribute(QStringLiteral("loyalty_id"));
        const QString prefix = QString::fromLatin1(PAYBACK_PREFIX);
        // For the type "PAYBACK" the id "3083421234567890" becomes "1234567890". An id without the
        // prefix, or one of another loyalty type, is kept whole.
        if (type.toLower() == QLatin1String(PAYBACK) && id.startsWith(prefix))
            id = id.mid(prefix.size());
        myFields.insert(CUSTOMER_FIELD_LOYALTY_TYPE, type);
        myFields.insert(CUSTOMER_FIELD_LOYALTY_ID, id);
        myFields.insert(CUSTOMER_FIELD_PIN, loyalty.attribute(QStringLiteral("pin")));
    }

    updateAddresses(theUser);
    updateFotopacks(theUser);
    // Preselects the shipping address used last; it comes after the field loop, so that an id from
    // this answer counts.
    myFields.insert(CUSTOMER_FIELD_SHIPPING_ADDRESS, get(CUSTOMER_FIELD_LAST_SHIPPING_ADDRESS_ID));
}

void RVCustomer::updateAddresses(const QDomElement &theUser)
{
    // Forms may still hold elements of the old addresses; the elements are shared, so
    // they outlive the addresses dropped here.
    myAddresses.clear();
    // An answer without "addresses" leaves the customer with none. Of two addresses with the same
    // id the later one stays.
    const QDomElement addresses = theUser.firstChildElement(QStringLiteral("addresses"));
    for (QDomElement element = addresses.firstChildElement(QStringLiteral("address")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("address")))
        myAddresses.insert(element.attribute(QStringLiteral("id")),
                           QSharedPointer<RVCustomerAddress>(RVCustomerAddress::fromVOTX(element).release()));
    // Has to come before the signal, since a listener that asks for shippingAddressIds() finds
    // only addresses whose type is set.
    fixUnsetAddressType();
    emit shippingAddressesChanged(get(CUSTOMER_FIELD_LAST_SHIPPING_ADDRESS_ID));
}

void RVCustomer::updateFotopacks(const QDomElement &theUser)
{
    myFotopacks.update(theUser);
}

void RVCustomer::fixUnsetAddressType()
{
    // billingAddressId() always gives an id, so an untyped address becomes a shipping address.
    const QString type = billingAddressId().isEmpty() ? QStringLiteral("billing") : QStringLiteral("shipping");
    for (const QSharedPointer<RVCustomerAddress> &address : qAsConst(myAddresses)) {
        if (address->value(CUSTOMER_FIELD_ADDRESS_TYPE).isEmpty())
            address->setValue(CUSTOMER_FIELD_ADDRESS_TYPE, type);
    }
}

// Gives addresses the ids assigned by the server. The "no" attribute links an answer to the
// address that carries the same number.
void RVCustomer::updateAddressIds(const QDomElement &theAnswer)
{
    const QDomElement addresses = theAnswer.firstChildElement(QStringLiteral("addresses"));
    for (QDomElement element = addresses.firstChildElement(QStringLiteral("address")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("address"))) {
        const QString no = element.attribute(QStringLiteral("no"));
        const QString id = element.attribute(QStringLiteral("id"));
        // An empty number would match the first address that has none and give it a foreign id.
        if (no.isEmpty() || id.isEmpty())
            continue;
        for (const QSharedPointer<RVCustomerAddress> &address : qAsConst(myAddresses)) {
            if (address->value(CUSTOMER_FIELD_ADDRESS_NO) == no) {
                address->setValue(CUSTOMER_FIELD_ADDRESS_ID, id);
                // Numbers are taken as unique, so the search ends with the first match.
                break;
            }
        }
    }
}

// Hands each corrected address to the local one with the same number, which stores the corrections
// itself.
void RVCustomer::correctAddresses(const QDomElement &theAnswer)
{
    const QDomElement addresses = theAnswer.firstChildElement(QStringLiteral("addresses"));
    for (QDomElement element = addresses.firstChildElement(QStringLiteral("address")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("address"))) {
        // An answer without a number names no address we sent; matching it against the
        // unnumbered ones would correct an unrelated address.
        const QString no = element.attribute(QStringLiteral("no"));
        if (no.isEmpty())
            continue;
        for (const QSharedPointer<RVCustomerAddress> &address : qAsConst(myAddresses)) {
            if (address->value(CUSTOMER_FIELD_ADDRESS_NO) == no) {
                address->storeCorrections(element);
                break;
            }
        }
    }
}

// Afterwards an answer carrying the old numbers matches nothing until new ones are given out.
void RVCustomer::clearAllAddressNOs()
{
    for (const QSharedPointer<RVCustomerAddress> &address : qAsConst(myAddresses))
        address->setValue(CUSTOMER_FIELD_ADDRESS_NO, QString());
}

// Returns the id field, which updateAddressIds() may have filled, not the map key. Pass a number
// that is not empty, since an empty one matches the first address without a number.
QString RVCustomer::getAddressIdForAddressNo(const QString &theNo) const
{
    for (const QSharedPointer<RVCustomerAddress> &address : myAddresses) {
        if (address->value(CUSTOMER_FIELD_ADDRESS_NO) == theNo)
            return address->value(CUSTOMER_FIELD_ADDRESS_ID);
    }
    return QString();
}

QStringList RVCustomer::changedAddressIds() const
{
    QStringList ids;
    for (auto it = myAddresses.constBegin(); it != myAddresses.constEnd(); ++it) {
        // copyFromScreen() sets an action of "insert" or "update"; an address without one has
        // nothing to send.
        if (!it.value()->value(CUSTOMER_FIELD_ADDRESS_ACTION).isEmpty())
            ids.append(it.key());
    }
    return ids;
}

QStringList RVCustomer::shippingAddressIds() const
{
    QStringList ids;
    for (auto it = myAddresses.constBegin(); it != myAddresses.constEnd(); ++it) {
        if (it.value()->value(CUSTOMER_FIELD_ADDRESS_TYPE) == QLatin1String("shipping"))
            ids.append(it.key());
    }
    return ids;
}

QString RVCustomer::billingAddressId() const
{
    for (auto it = myAddresses.constBegin(); it != myAddresses.constEnd(); ++it) {
        if (it.value()->value(CUSTOMER_FIELD_ADDRESS_TYPE) == QLatin1String("billing"))
            return it.key();
    }
    // With no address of type "billing" the id names a local one, which need not exist yet:
    // reading from it gives empty values, writing to it creates it.
    return RVCustomerAddress::localBillingAddressId();
}

QList<RVCustomerComboBoxData> RVCustomer::getShippingAddressesData() const
{
    QList<RVCustomerComboBoxData> items;
    // The entry for a new address comes first and is there even when the customer has no shipping
    // address, so the list is not empty.
    items.append(RVCustomerComboBoxData(tr("Neue Versandadresse anlegen"), RVCustomerAddress::newShippingAddressId()));
    for (const QString &id : shippingAddressIds()) {
        items.append(RVCustomerComboBoxData(QStringLiteral("%1 %2, %3")
                                                .arg(getAddressValue(id, CUSTOMER_FIELD_FIRSTNAME),
                                                     getAddressValue(id, CUSTOMER_FIELD_LASTNAME),
                                                     getAddressValue(id, CUSTOMER_FIELD_CITY)),
                                            id));
    }
    return items;
}

void RVCustomer::setShippingAddressSelection(const QString &theAddressId)
{
    // Both fields move together, because update() derives the selection from the last shipping
    // address.
    myFields.insert(CUSTOMER_FIELD_SHIPPING_ADDRESS, theAddressId);
    myFields.insert(CUSTOMER_FIELD_LAST_SHIPPING_ADDRESS_ID, theAddressId);
}

void RVCustomer::clearShippingAddressSelection()
{
    setShippingAddressSelection(QString());
}

// Searches depth first: a child is tested before its own children, and the first match wins.
// theParent itself is not tested. Children that are no widgets are searched too, as inputs may sit
// below them.
QWidget *RVCustomer::findWidget(const QObject *theParent, const RVCustomerFieldType &theType,
                                RVCustomerFieldType::WidgetType theKind)
{
    if (!theParent)
        return nullptr;
    for (QObject *child : theParent->children()) {
        QWidget *widget = qobject_cast<QWidget *>(child);
        if (widget && theType.widgetHasWidgetType(widget, theKind))
            return widget;
        if (QWidget *found = findWidget(child, theType, theKind))
            return found;
    }
    return nullptr;
}

// The context "QObject" and the comment texts are part of the key under which Qt finds a
// translation; changing one here loses the translated title.
QStringList RVCustomer::salutations() const
{
    if (myBritishSalutations) {
        const char *const comment = "Note: used only if country==GREAT BRITAIN. Ignore otherwise";
        QStringList british;
        for (const char *text : {"Mr", "Mrs", "Miss", "Ms", "Dr", "Prof", "Rev", "Sir", "Lady"})
            british.append(QCoreApplication::translate("QObject", text, comment));
        return british;
    }
    const char *const german = "Note: unused if country==GREAT BRITAIN";
    QStringList titles {QCoreApplication::translate("QObject", "Herr", german),
                        QCoreApplication::translate("QObject", "Frau", german),
                        QCoreApplication::translate("QObject", "Prof.")};
    const QString doctor =
        QCoreApplication::translate("QObject", "Dr.", "Note: Translate as UNUSED to remove this option");
    // A language that translates "Dr." as "UNUSED" gets a list without it: "Herr", "Frau",
    // "Prof.", "Firma", in translation.
    if (doctor != QLatin1String("UNUSED"))
        titles.append(doctor);
    titles.append(QCoreApplication::translate("QObject", "Firma"));
    return titles;
}

// Chooses the kind of input that suits a field; fields without a case of their own get a line
// edit. The result can be null, so callers check it, and the methods here hold it in a
// OneOperationHandler, which deletes it after use.
RVCustomerWidgetHandler *RVCustomer::getWidgetHandler(QWidget *theScreen, const RVCustomerFieldType &theType)
{
    // A suppressed field is left out of every screen.
    if (theType.isSuppressedField())
        return nullptr;
    RVCountryList *countries = RVCountryList::instance();
    RVCustomerWidgetHandler *handler = nullptr;
    switch (theType.type()) {
    case CUSTOMER_FIELD_ADVERTISING_LOCK:
    case CUSTOMER_FIELD_ACCEPT_NEWS_LETTER:
    case CUSTOMER_FIELD_ACCEPT_REORDER_REMINDER:
    case CUSTOMER_FIELD_ACCEPT_SURVEY:
    case CUSTOMER_FIELD_ACCEPT_DATA_UTILISATION:
        handler = new RVCustomerWidgetHandlerCheckBox(theScreen, theType);
        break;
    case CUSTOMER_FIELD_SALUTATION:
        handler = new RVCustomerWidgetHandlerComboBox(theScreen, theType, instance()->salutations(), QString());
        break;
    case CUSTOMER_FIELD_BIRTHDATE:
        handler = new RVCustomerWidgetHandlerDateEdit(theScreen, theType);
        break;
    case CUSTOMER_FIELD_STATE_PROVINCE:
        // Where no provinces are listed, the field gets no handler and the screen operations pass
        // over it.
        if (!countries->hasListOfProvinces())
            return nullptr;
        Q_FALLTHROUGH();
    case CUSTOMER_FIELD_COUNTRY:
        handler = new RVCustomerWidgetHandlerComboBox(theScreen, theType, countries->toQStringList(),
                                                      countries->defaultCountry());
        break;
    case CUSTOMER_FIELD_SHIPPING_ADDRESS:
        // The selection is no plain input; it is set through setShippingAddressSelection().
        return nullptr;
    default:
        handler = new RVCustomerWidgetHandlerLineEdit(theScreen, theType);
        break;
    }
    // Handlers come and go with each operation, so they report to the one customer object, which
    // outlives them.
    connect(handler, &RVCustomerWidgetHandler::addressCheckStateChanged, instance(),
            &RVCustomer::addressCheckStateChanged);
    return handler;
}

bool RVCustomer::containsRequiredField(QWidget *theScreen)
{
    if (!theScreen)
        return false;
    for (const RVCustomerFieldType &type : RVCustomerFieldType::types()) {
        const OneOperationHandler handler(getWidgetHandler(theScreen, type));
        if (handler && type.isRequiredField(CUSTOMER_ADDRESS_LAYOUT_NONE))
            return true;
    }
    return false;
}

// Checks the inputs and marks them in the same pass. The loop does not stop at the first gap,
// because each required input on the screen must get its "requiredFilled" property for the style
// sheet.
bool RVCustomer::requiredFieldsOnScreenAreFilled(QWidget *theScreen, RVCustomerAddressLayoutType theLayout)
{
    if (!theScreen)
        return false;
    bool filled = true;
    for (const RVCustomerFieldType &type : RVCustomerFieldType::types()) {
        const OneOperationHandler handler(getWidgetHandler(theScreen, type));
        if (!handler)
            continue;
        const bool state = handler->isFilledIfRequired(theLayout);
        QWidget *input = handler->findWidget();
        if (input && type.isRequiredField(theLayout)) {
            // Style sheets see a changed property only after a new polish.
            theScreen->style()->unpolish(input);
            input->setProperty("requiredFilled", state);
            theScreen->style()->polish(input);
        }
        // One unfilled field makes the result false for good, while the loop goes on marking the
        // rest.
        filled = filled && state;
    }
    return filled;
}

// Compares without changing either side and stops at the first field that differs. A null screen
// counts as different.
bool RVCustomer::isSameAsOnScreen(QWidget *theScreen, const QString &theAddressId)
{
    if (!theScreen)
        return false;
    for (const RVCustomerFieldType &type : RVCustomerFieldType::types()) {
        const OneOperationHandler handler(getWidgetHandler(theScreen, type));
        if (handler && !handler->modelAndScreenAreIdentical(theAddressId))
            return false;
    }
    return true;
}

void RVCustomer::copyToScreen(QWidget *theScreen, const QString &theAddressId)
{
    if (!theScreen)
        return;
    for (const RVCustomerFieldType &type : RVCustomerFieldType::types()) {
        if (type == CUSTOMER_FIELD_ADDRESS_TYPE)
            continue;
        if (const OneOperationHandler handler {getWidgetHandler(theScreen, type)})
            handler->copyModel2Widget(theAddressId);
    }
}

// Takes the inputs over into the maps, then notes what the server has to do with the address. The
// action is set whether or not a value changed, so changedAddressIds() lists the address
// afterwards.
void RVCustomer::copyFromScreen(QWidget *theScreen, bool theVerified, const QString &theAddressId)
{
    if (!theScreen)
        return;
    for (const RVCustomerFieldType &type : RVCustomerFieldType::types()) {
        if (const OneOperationHandler handler {getWidgetHandler(theScreen, type)})
            handler->copyWidget2Model(theAddressId);
    }
    // Without an id there is no address to mark; the general fields are stored by now.
    if (theAddressId.isEmpty())
        return;
    // These three ids stand for addresses the server has not numbered yet, so they are inserted.
    // Any other id, such as "4711", is taken as known there and updated.
    const bool isNew = theAddressId == RVCustomerAddress::newShippingAddressId() ||
        theAddressId == RVCustomerAddress::localBillingAddressId() ||
        theAddressId == RVCustomerAddress::newBillingAddressId();
    set(CUSTOMER_FIELD_ADDRESS_ACTION, isNew ? QStringLiteral("insert") : QStringLiteral("update"), theAddressId);
    set(CUSTOMER_FIELD_STATUS, theVerified ? QStringLiteral("verified") : QStringLiteral("unknown"), theAddressId);
}

void RVCustomer::copyAddressToCustomersBillingAddress()
{
    const RVAddressManager::Address recent = RVAddressManager::instance()->currentAddress();
    set(CUSTOMER_FIELD_LOGIN, recent.value(CUSTOMER_FIELD_LOGIN));
    // getAddress() creates the billing address if the customer has none, under the id that
    // billingAddressId() falls back to.
    getAddress(billingAddressId())->storeLocalAddress(recent);
}

void RVCustomer::loadBillingAddress()
{
    // One missing part out of five is enough to take the recent address, while a complete billing
    // address is left alone.
    if (!hasValidBillingAddress())
        copyAddressToCustomersBillingAddress();
}

// Reads the same fields that the address manager stores. The login among them is a general field,
// for which get() ignores the id. The manager then moves the address to the front and saves it.
void RVCustomer::copyBillingAddressToAddressManager()
{
    const QString id = billingAddressId();
    RVAddressManager::Address address;
    for (const RVCustomerFieldType &type : RVAddressManager::addressKeys())
        address.insert(type, get(type, id));
    RVAddressManager::instance()->setCurrentAddress(address);
}

bool RVCustomer::hasValidBillingAddress() const
{
    // First name, last name, street, zip and city must be filled; other fields, such as salutation
    // or country, are not looked at. An address that does not exist fails at the first name.
    const QString id = billingAddressId();
    for (RVCustomerFieldTypeEnum type : {CUSTOMER_FIELD_FIRSTNAME, CUSTOMER_FIELD_LASTNAME, CUSTOMER_FIELD_STREET,
                                         CUSTOMER_FIELD_ZIP, CUSTOMER_FIELD_CITY}) {
        if (getAddressValue(id, type).isEmpty())
            return false;
    }
    return true;
}

QString RVCustomer::addressToRichText(const QString &theAddressId) const
{
    if (theAddressId.isEmpty())
        return QString();
    // The values come from the server and the user; the host shows the text as rich text.
    const RVCustomerAddressLayout layout = RVCustomerConfig::instance()->addressLayout(layoutType(theAddressId));
    QStringList lines;
    for (int row = 0; row < layout.rowCount(); ++row) {
        QString line;
        for (const RVCustomerAddressLayoutItem &item : layout.layout(row))
            line += getAddressValue(theAddressId, item.type()).toHtmlEscaped() + QLatin1Char(' ');
        lines.append(line);
    }
    return lines.join(QStringLiteral("<br>"));
}

QString RVCustomer::shippingAddressToRichText() const
{
    // With no shipping address selected the result is empty.
    return addressToRichText(get(CUSTOMER_FIELD_SHIPPING_ADDRESS));
}

QString RVCustomer::billingAddressToRichText() const
{
    return addressToRichText(billingAddressId());
}

// The login goes to the settings, the password to the credential store. With an empty login
// nothing is written and what was saved before stays.
void RVCustomer::saveLogin()
{
    const QString login = get(CUSTOMER_FIELD_LOGIN);
    if (login.isEmpty())
        return;
    RVConfigAddress *config = RVConfigAddress::instance();
    config->startSettings();
    config->writeEntry(QString::fromLatin1(CUSTOMER_LOGIN_KEY), login);
    const QString password = get(CUSTOMER_FIELD_PWD);
    // After a partner login the field holds the partner's marker, which must not replace
    // the customer's own saved password.
    if (!isPartnerMarker(password)) {
        // Once the store has the new password, the settings entry must go, or loadlogin() could
        // fall back to an outdated one.
        if (RVCredentialStore::instance()->writeSecret(QString::fromLatin1(CREDENTIAL_ENTRY), password))
            config->deleteEntry(QString::fromLatin1(CUSTOMER_PASSWORD_KEY));
        else
            qCWarning(rvCustomerLog) << "the credential store did not take the password; it is kept for this run only";
    }
    config->endSettings();
}

// Asks the credential store first and turns to the settings entry only if that gives no password.
// A password found there is moved into the store on the way, even when no login is saved, because
// the login is checked last.
void RVCustomer::loadlogin()
{
    RVConfigAddress *config = RVConfigAddress::instance();
    config->startSettings();
    const QString login = config->value(QString::fromLatin1(CUSTOMER_LOGIN_KEY));
    const QString entry = QString::fromLatin1(CREDENTIAL_ENTRY);
    const QString legacyKey = QString::fromLatin1(CUSTOMER_PASSWORD_KEY);
    QString password;
    const RVCredentialStore::ReadResult found = RVCredentialStore::instance()->readSecret(entry, &password);
    // Any result but Found leads here, not just a missing entry; then the settings entry must
    // exist as well.
    if (found != RVCredentialStore::ReadResult::Found && config->doesEntryExist(legacyKey)) {
        password = RVEncoder::decodeString(config->value(legacyKey));
        // The legacy value goes only once the store holds the password; otherwise it would be lost.
        if (RVCredentialStore::instance()->writeSecret(entry, password))
            config->deleteEntry(legacyKey);
        else
            qCWarning(rvCustomerLog) << "the credential store did not take the saved password; the old entry stays";
    }
    config->endSettings();
    // Without a saved login both fields keep what they hold, so a password alone does not reach
    // the customer.
    if (login.isEmpty())
        return;
    set(CUSTOMER_FIELD_LOGIN, login);
    set(CUSTOMER_FIELD_PWD, password);
}

// Clears the saved login in the settings and the password in both places. If the settings entry
// stayed, loadlogin() would bring the password back from it. The fields in memory are not touched,
// so the current session keeps its login.
void RVCustomer::clearLogin()
{
    RVConfigAddress *config = RVConfigAddress::instance();
    config->startSettings();
    config->deleteEntry(QString::fromLatin1(CUSTOMER_LOGIN_KEY));
    config->deleteEntry(QString::fromLatin1(CUSTOMER_PASSWORD_KEY));
    config->endSettings();
    if (!RVCredentialStore::instance()->writeSecret(QString::fromLatin1(CREDENTIAL_ENTRY), QString()))
        qCWarning(rvCustomerLog) << "the credential store did not remove the saved password";
}

/*
 * Shows the outcome of an address check as icon, introduction, findings, advice and a confirmation
 * box. update() drives it: it reduces the address's error codes to the highest warning level,
 * gathers texts from the codes and from the state of each checked field, and then fills the
 * labels. The static functions do the mapping from codes, states and levels to texts and pictures;
 * they need no widget and can be called on their own. The user's confirmation leaves the widget
 * only through trustMeStateChanged().
 */
#include "customer/forms/RVCustomerAddressCheckHintWidget.h"

#include "customer/record/RVCustomer.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// Has to equal the context written in the QT_TRANSLATE_NOOP entries below, because translations
// are looked up by context and source text together; with a different name the German source text
// would appear in each language.
const char *const CONTEXT = "RVCustomerAddressCheckHintWidget";

// Holds untranslated source texts. The macro only marks them for extraction, and the translation
// happens when a text is needed, so the table does not depend on a translator being installed at
// start-up.
struct FieldTexts
{
    RVCustomerFieldTypeEnum type;
    // Used when the element's state says that the value was corrected.
    const char *corrected;
    // Used when the value is unknown and also when the check only has corrections to offer.
    const char *unknown;
};

// The order here does not matter for display, but a field added to CHECKED_FIELDS needs an entry
// here too, or it yields no finding.
const FieldTexts FIELD_TEXTS[] = {
    {CUSTOMER_FIELD_STREET,
     QT_TRANSLATE_NOOP("RVCustomerAddressCheckHintWidget", "Die angegebene Straße wurde korrigiert."),
     QT_TRANSLATE_NOOP("RVCustomerAddressCheckHintWidget", "Die angegebene Straße ist unbekannt.")},
    {CUSTOMER_FIELD_COUNTRY,
     QT_TRANSLATE_NOOP("RVCustomerAddressCheckHintWidget", "Das angegebene Land wurde korrigiert."),
     QT_TRANSLATE_NOOP("RVCustomerAddressCheckHintWidget", "Das angegebene Land ist unbekannt.")},
    {CUSTOMER_FIELD_STATE_PROVINCE,
     QT_TRANSLATE_NOOP("RVCustomerAddressCheckHintWidget", "Das angegebene Bundesland wurde korrigiert."),
     QT_TRANSLATE_NOOP("RVCustomerAddressCheckHintWidget", "Das angegebene Bundesland ist unbekannt.")},
    {CUSTOMER_FIELD_ZIP,
     QT_TRANSLATE_NOOP("RVCustomerAddressCheckHintWidget", "Die angegebene Postleitzahl wurde korrigiert."),
     QT_TRANSLATE_NOOP("RVCustomerAddressCheckHintWidget", "Die angegebene Postleitzahl ist unbekannt.")},
    {CUSTOMER_FIELD_CITY, QT_TRANSLATE_NOOP("RVCustomerAddressCheckHintWidget", "Der angegebene Ort wurde korrigiert."),
     QT_TRANSLATE_NOOP("RVCustomerAddressCheckHintWidget", "Der angegebene Ort ist unbekannt.")},
    {CUSTOMER_FIELD_CITY_PART,
     QT_TRANSLATE_NOOP("RVCustomerAddressCheckHintWidget", "Der angegebene Stadtteil wurde korrigiert."),
     QT_TRANSLATE_NOOP("RVCustomerAddressCheckHintWidget", "Der angegebene Stadtteil ist unbekannt.")},
};

// The order in which the field findings are listed.
const RVCustomerFieldTypeEnum CHECKED_FIELDS[] = {CUSTOMER_FIELD_STREET,         CUSTOMER_FIELD_ZIP,
                                                  CUSTOMER_FIELD_CITY,           CUSTOMER_FIELD_COUNTRY,
                                                  CUSTOMER_FIELD_STATE_PROVINCE, CUSTOMER_FIELD_CITY_PART};

// The one code with a text of its own. It also silences the street's finding in update().
const int HOUSE_NUMBER_UNKNOWN = 13;
// With this code update() lists no findings for single fields.
const int WHOLE_ADDRESS_UNKNOWN = 95;

// The parent owns the label. The object name lets style sheets address it.
QLabel *label(const char *theName, QWidget *theParent)
{
    auto *label = new QLabel(theParent);
    label->setObjectName(QString::fromLatin1(theName));
    return label;
}

} // namespace

RVCustomerAddressCheckHintWidget::RVCustomerAddressCheckHintWidget(QWidget *theParent)
    : QFrame(theParent)
    , myIcon(label("AddressCheckIcon", this))
    , myIntro(label("AddressCheckIntro", this))
    , myWarnings(label("AddressCheckWarnings", this))
    , myExtro(label("AddressCheckExtro", this))
    , myTrustMeBox(new QCheckBox(tr("Ja, ich habe die Angaben geprüft und sie sind korrekt."), this))
{
    setObjectName(QStringLiteral("AddressCheckHintFrame"));
    myIcon->setFixedSize(70, 70);
    // Stretches whatever pixmap is set to the fixed 70 x 70 area.
    myIcon->setScaledContents(true);
    myExtro->setWordWrap(true);
    myTrustMeBox->setObjectName(QStringLiteral("AddressCheckTrustmeBox"));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The icon spans all four rows at the left. Column 1 stays empty, and the texts and the box
    // share column 2.
    layout->addWidget(myIcon, 0, 0, 4, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(myIntro, 0, 2);
    layout->addWidget(myWarnings, 1, 2, Qt::AlignTop);
    layout->addWidget(myExtro, 2, 2);
    layout->addWidget(myTrustMeBox, 3, 2);
    // Spare height goes to the findings and spare width to the text column, so the icon keeps its
    // place.
    layout->setRowStretch(1, 2);
    layout->setColumnStretch(2, 10);

    // toggled is also emitted for changes made by code, so the reset in update() reports false to
    // listeners when the box was checked before.
    connect(myTrustMeBox, &QCheckBox::toggled, this, &RVCustomerAddressCheckHintWidget::trustMeStateChanged);
    // Stays hidden until update() meets an address with error codes.
    hide();
}

RVCustomerAddressCheckHintWidget::AddressCheckWarnLevel
RVCustomerAddressCheckHintWidget::errorCode2WarnLevel(int theCode)
{
    // From 100 to 109 the even codes are information and the odd ones warnings; 12 to 18 and 95
    // are warnings as well. A code not listed has no level and leaves the result of the others
    // unchanged.
    switch (theCode) {
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 95:
    case 101:
    case 103:
    case 105:
    case 107:
    case 109:
        return WARN_LEVEL_WARNING;
    case 100:
    case 102:
    case 104:
    case 106:
    case 108:
        return WARN_LEVEL_INFO;
    default:
        return WARN_LEVEL_NONE;
    }
}

bool RVCustomerAddressCheckHintWidget::isTrustMeEnabledForErrorCode(int theCode)
{
    // A subset of the warning codes: 14, 16, 17, 18, 107 and 109 warn without offering the box. No
    // information code is listed, so an offered box implies the warning level; keep it so, since
    // the closing text that mentions the box belongs to that level.
    switch (theCode) {
    case 12:
    case 13:
    case 15:
    case 95:
    case 101:
    case 103:
    case 105:
        return true;
    default:
        return false;
    }
}

QString RVCustomerAddressCheckHintWidget::errorDescriptionForErrorCode(int theCode)
{
    return theCode == HOUSE_NUMBER_UNKNOWN ? tr("Die Hausnummer wurde in der angegebenen Straße nicht gefunden.")
                                           : QString();
}

QString
RVCustomerAddressCheckHintWidget::errorStateDescriptionForAddressElement(const RVCustomerAddressElement *theElement,
                                                                         const RVCustomerFieldType &theType)
{
    // An address may lack an element for a field; that counts as no finding.
    if (!theElement)
        return QString();
    for (const FieldTexts &texts : FIELD_TEXTS) {
        if (texts.type != theType.type())
            continue;
        switch (theElement->getErrorState()) {
        case RVCustomerAddressElement::ERROR_STATE_CORRECTED:
            return QCoreApplication::translate(CONTEXT, texts.corrected);
        // Offered corrections mean that the value itself was not accepted, so this state shares
        // the text for unknown values.
        case RVCustomerAddressElement::ERROR_STATE_CORRECTIONS:
        case RVCustomerAddressElement::ERROR_STATE_UNKNOWN:
            return QCoreApplication::translate(CONTEXT, texts.unknown);
        default:
            return QString();
        }
    }
    return QString();
}

QString RVCustomerAddressCheckHintWidget::introForWarnLevel(AddressCheckWarnLevel theLevel)
{
    return theLevel == WARN_LEVEL_INFO || theLevel == WARN_LEVEL_WARNING
        ? tr("Bitte überprüfen Sie Ihre Eingaben in den umrandeten Eingabefeldern:")
        : QString();
}

QString RVCustomerAddressCheckHintWidget::extroForWarnLevel(AddressCheckWarnLevel theLevel, bool theTrustMeEnabled)
{
    static const QHash<int, QString> theTexts {
        {WARN_LEVEL_NONE, QString()},
        {WARN_LEVEL_INFO, tr("Wenn die Angaben korrekt sind, klicken Sie erneut auf [Weiter].")},
        {WARN_LEVEL_WARNING,
         tr("Wenn Sie sicher sind, dass Ihre Eingaben trotz dieses Warnhinweises korrekt sind, "
            "markieren Sie das folgende Feld und klicken anschließend auf [Weiter].")}};
    // The warning text tells the user to mark the box. When no box is offered, the information
    // text is used, which only asks to click again.
    if (theLevel == WARN_LEVEL_WARNING && !theTrustMeEnabled)
        return theTexts.value(WARN_LEVEL_INFO);
    return theTexts.value(theLevel);
}

QPixmap RVCustomerAddressCheckHintWidget::pixmapForWarnLevel(AddressCheckWarnLevel theLevel)
{
    if (theLevel == WARN_LEVEL_INFO)
        return RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_info_RarerezAvav"), 'a');
    if (theLevel == WARN_LEVEL_WARNING)
        return RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_warning_RarerezAvav"), 'a');
    // A null pixmap clears an icon left from an earlier refresh.
    return QPixmap();
}

// Shares its name with QWidget::update() and hides it in this class, so a plain repaint request
// has to be written with the QWidget prefix.
void RVCustomerAddressCheckHintWidget::update(const QString &theAddressId)
{
    const RVCustomerAddress *address = RVCustomer::instance()->findAddress(theAddressId);
    // Done before anything else, so that a confirmation given for one address or check result does
    // not carry over to the next.
    myTrustMeBox->setChecked(false);
    // For an unknown id only the box is reset; texts and visibility stay as they were.
    if (!address)
        return;
    const QList<int> &codes = address->getErrorCodes();
    if (codes.isEmpty()) {
        hide();
        return;
    }
    AddressCheckWarnLevel level = WARN_LEVEL_NONE;
    bool trustMe = false;
    QStringList warnings;
    for (int code : codes) {
        // Works because the enum values rise with severity: codes 100 and 101 together give the
        // warning level.
        level = qMax(level, errorCode2WarnLevel(code));
        const QString text = errorDescriptionForErrorCode(code);
        // The check for an equal text keeps a repeated code from being listed twice.
        if (!text.isEmpty() && !warnings.contains(text))
            warnings.append(text);
        // A single code that allows confirmation is enough: 12 together with 14 still offers the
        // box.
        trustMe = trustMe || isTrustMeEnabledForErrorCode(code);
    }
    // When the whole address is unknown, findings for single fields would add nothing, so they are
    // left out.
    if (!codes.contains(WHOLE_ADDRESS_UNKNOWN)) {
        for (RVCustomerFieldTypeEnum type : CHECKED_FIELDS) {
            // The house number text already names the street line, so a second finding about the
            // street is skipped.
            if (type == CUSTOMER_FIELD_STREET && codes.contains(HOUSE_NUMBER_UNKNOWN))
                continue;
            // Looked up on each refresh: the record may have replaced the address since.
            const QSharedPointer<RVCustomerAddressElement> element = address->element(type);
            // The shared pointer held by the loop keeps the element alive while its state is read.
            const QString text = errorStateDescriptionForAddressElement(element.data(), type);
            if (!text.isEmpty() && !warnings.contains(text))
                warnings.append(text);
        }
    }
    myIcon->setPixmap(pixmapForWarnLevel(level));
    myIntro->setText(introForWarnLevel(level));
    // The break tag makes QLabel's automatic format detection treat several findings as rich text,
    // one per line.
    myWarnings->setText(warnings.join(QStringLiteral("<br>")));
    myExtro->setText(extroForWarnLevel(level, trustMe));
    myTrustMeBox->setVisible(trustMe);
    // Style sheet rules that select on a dynamic property are not applied again when it changes.
    // Removing the style, setting the property and polishing afterwards makes the frame follow the
    // new level; the property has to be set before polish().
    style()->unpolish(this);
    setProperty("warnlevel", int(level));
    style()->polish(this);
    show();
}

void RVCustomerAddressCheckHintWidget::paintEvent(QPaintEvent *)
{
    // Lets the style sheet paint the frame's background.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Passing the widget itself lets the style find the rules that match this frame, its object
    // name and its "warnlevel".
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

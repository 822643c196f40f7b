#pragma once

#include "apm/ordering/RVAPMShippingGroup.h"
#include "apm/ordering/RVAPMShippingGroupManager.h"
#include "apm/ordering/RVOrderingDetailItem.h"
#include "apm/ordering/RVOrderingDetails.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

/*
 * An edition's ordering details as the order client saves them: five pay_methods (one of an
 * unsupported type), two credit cards, one transfer method, order sources with and without
 * permitted methods, discount wording, a primary and a secondary currency, three shipping
 * groups, the "vexo-corvana" connect strategy and image exports.
 */
namespace RVOrderingDetailsFixture {

inline QByteArray orderingDetails(const QString &theCurrencies = QStringLiteral("<currencies><c id=\"CHF\"/>"
                                                                                "<c id=\"EUR\" factor=\"2\"/>"
                                                                                "</currencies>"),
                                  const QString &theStrategy = QStringLiteral("connect_strategy=\"vexo-corvana\""))
{
    return QStringLiteral(
               "<content timestamp=\"2026-03-01T10:00:00\">"
               "<pay_methods><m id=\"0\" name=\"Barzahlung\"/><m id=\"1\" name=\"Kreditkarte\"/>"
               "<m id=\"4\" name=\"Alt\"/><m id=\"9\" name=\"Sofort\"/><m id=\"2\" name=\"Nachnahme\" "
               "blockable=\"true\"/></pay_methods>"
               "<credit_cards><card id=\"77\" name=\"Visa\" brand=\"VISA\"/><card name=\"Master\" "
               "brand=\"MC\"/></credit_cards>"
               "<online_transfer_methods><t id=\"3\" name=\"Giro\" brand=\"GP\"/></online_transfer_methods>"
               "<doi>true</doi><address_check>Yes</address_check><sales_tax>vielleicht</sales_tax>"
               "<order_sources>"
               "<s input_source=\"0\" delivery_type=\"1\"/>"
               "<s input_source=\"0\" delivery_type=\"0\"/>"
               "<s input_source=\"1\" delivery_type=\"0\"><permitted_pay_method id=\"3\"/>"
               "<permitted_pay_method id=\"1\"/></s>"
               "<s input_source=\"4\" delivery_type=\"0\"/>"
               "<s input_source=\"0\" delivery_type=\"x\"/>"
               "<s input_source=\"0\"/>"
               "</order_sources>"
               "<discount_types><d id=\"U\" single_description=\"%1 St.\"/>"
               "<d id=\"I\" group_description=\"Paket zu %1\"/></discount_types>"
               "@CURRENCIES@"
               "<groups><group id=\"7\" name=\"Standard\" last_change=\"2026-02-01T08:00:00\"/>"
               "<group id=\"8\" name=\"Gesperrt\"/>"
               "<group id=\"9\" name=\"Marke\" brand_policy=\"true\" last_change=\"2026-02-10T08:00:00\"/>"
               "</groups>"
               "<client_strategy_exceptions><client_strategy_exception @STRATEGY@ dns_mail_suffix=\"v.example\"/>"
               "</client_strategy_exceptions>"
               "<image_exports><image_export type=\" gallery \"/><image_export type=\"x\"/></image_exports>"
               "<countries><c id=\"DE\" name=\"Deutschland\" zip_pattern=\"^[0-9]{5}$\"/></countries>"
               "<customer_card id=\"2\"/>"
               "</content>")
        .replace(QStringLiteral("@CURRENCIES@"), theCurrencies)
        .replace(QStringLiteral("@STRATEGY@"), theStrategy)
        .toUtf8();
}

/// The key account allowing the groups 7 and 9 (and 23, the kiosk's).
inline QByteArray keyAccount()
{
    return QByteArrayLiteral("<shippingGroups><allowedGroup>7</allowedGroup><allowedGroup>9</allowedGroup>"
                             "<allowedGroup>23</allowedGroup></shippingGroups>");
}

inline QByteArray iconFile()
{
    return QByteArrayLiteral("<methods><method name=\"Visa\" icon=\"old.png\"/><method name=\"Visa\" "
                             "icon=\"visa.png\"/><method name=\"Giro\" icon=\"giro.png\"/></methods>");
}

/// What a caller can see of the loaded state, for comparing two moments.
inline QStringList snapshot(const RVOrderingDetails *theDetails)
{
    QStringList state;
    for (const RVOrderingDetailItem *item : theDetails->orderingDetails())
        state.append(QStringLiteral("item %1 %2 %3").arg(item->id()).arg(item->name(), item->iconFilename()));
    for (const RVOrderSource &source : theDetails->availableOrderSources()) {
        QStringList types;
        for (RVPaymentType type : theDetails->availablePayments(source))
            types.append(QString::number(type));
        state.append(QStringLiteral("source %1/%2: %3")
                         .arg(source.inputSource())
                         .arg(source.deliveryType())
                         .arg(types.join(QLatin1Char(','))));
    }
    for (const RVAPMShippingGroup *group : *RVAPMShippingGroupManager::instance())
        state.append(
            QStringLiteral("group %1 %2 %3").arg(group->id()).arg(group->name()).arg(group->priceListTabPosition()));
    const RVClientStrategyException strategy = theDetails->clientStrategyException();
    state.append(QStringLiteral("strategy %1 %2 %3")
                     .arg(strategy.connectStrategy())
                     .arg(strategy.userInsertStrategy())
                     .arg(strategy.dnsMailSuffix()));
    state.append(QStringLiteral("currency %1 %2 %3")
                     .arg(theDetails->currency(), theDetails->secondaryCurrency())
                     .arg(theDetails->secondaryCurrencyFactor()));
    state.append(QStringLiteral("flags %1 %2 %3 exports %4")
                     .arg(theDetails->requiresDOI())
                     .arg(theDetails->requiresAddressCheck())
                     .arg(theDetails->requiresSalesTaxCheck())
                     .arg(theDetails->supportsImageExport(IMAGE_EXPORT_GALLERY)));
    return state;
}

} // namespace RVOrderingDetailsFixture

/*
 * Keeps the one status of the current order and reports a change of its order source by a signal.
 * The constructor takes the configured source through initOrderSource(), which may fall back to
 * another one, and then sets the starting payment.
 */
#include "apm/prices/RVAPMGlobalStatus.h"

#include "apm/log/RVAPMLog.h"
#include "apm/ordering/RVOrderingDetails.h"
#include "apm/prices/RVAPMConfig.h"

#include <QCoreApplication>

RVAPMGlobalStatus *RVAPMGlobalStatus::instance()
{
    // Never deleted: products of the never-deleted registry ask it while the process ends.
    static RVAPMGlobalStatus *const theStatus = new RVAPMGlobalStatus;
    return theStatus;
}

RVAPMGlobalStatus::RVAPMGlobalStatus()
{
    qRegisterMetaType<RVOrderSource>();
    // The first call of instance() may come from another thread. The move is made here because an
    // object can only be pushed away from the thread it lives in.
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
    initOrderSource(RVAPMConfig::instance()->defaultOrderSource());
    setReasonableStartingPayment();
}

RVAPMGlobalStatus::~RVAPMGlobalStatus()
{
    qCWarning(rvApmLog) << "RVAPMGlobalStatus::~RVAPMGlobalStatus()";
}

void RVAPMGlobalStatus::setOrderSource(const RVOrderSource &theNewOrderSource)
{
    // Setting the same source again sends no signal, so receivers react to real changes only.
    if (theNewOrderSource == myStatus.orderSource())
        return;
    // The status is changed before the signal, so a directly connected slot already reads the new
    // source.
    myStatus.setOrderSource(theNewOrderSource);
    emit orderSourceChanged();
}

void RVAPMGlobalStatus::initOrderSource(const RVOrderSource &theOrderSource)
{
    RVOrderingDetails *details = RVOrderingDetails::instance();
    if (details->orderSourceEnabled(theOrderSource)) {
        setOrderSource(theOrderSource);
        return;
    }
    const QList<RVOrderSource> sources = details->availableOrderSources();
    // Without a source to offer, the status keeps the one it had; first() must not be called on an
    // empty list.
    if (sources.isEmpty()) {
        qCWarning(rvApmLog).noquote() << "RVAPMGlobalStatus::initOrderSource() -- Wir haben keinen Bestellweg.";
        return;
    }
    qCWarning(rvApmLog).noquote() << QStringLiteral(
        "RVAPMGlobalStatus::initOrderSource() -- Konfiguriere auf den ersten verfügbaren "
        "Bestellweg um. Default- UND konfigurierter Bestellweg sind nicht verfügbar.");
    setOrderSource(sources.first());
}

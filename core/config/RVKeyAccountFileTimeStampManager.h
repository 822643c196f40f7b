#pragma once

#include "core/config/RVKeyAccount.h"
#include "core/config/RVKeyAccountFileTimeStamp.h"
#include "rvcore_export.h"

#include <QDateTime>
#include <QObject>

/*
 * The server time stamps of the price list, ordering details, terms and reloadable
 * resources of the current edition. All four are read again when the key account number
 * is set; one when the order-transfer client has saved a file of its kind
 * (reloadTimeStamp). The manager lives in the application's thread.
 */
class RVCORE_EXPORT RVKeyAccountFileTimeStampManager : public QObject
{
    Q_OBJECT

public:
    static RVKeyAccountFileTimeStampManager *instance();

    QDateTime pricelistTimeStamp() const;
    QDateTime orderingDetailsTimeStamp() const;
    QDateTime termsTimeStamp() const;
    QDateTime reloadableResourcesTimeStamp() const;

Q_SIGNALS:
    void reload();

public Q_SLOTS:
    /// Re-reads the time stamp of one kind (1, 2, 4 or 8); any other kind does nothing.
    void reloadTimeStamp(RVKeyAccount::FileType theFileType);
    /// Emits reload(), which re-reads all four.
    void reloadTimeStamps();

protected:
    RVKeyAccountFileTimeStampManager();

private:
    RVKeyAccountFileTimeStamp myOrderingDetails;
    RVKeyAccountFileTimeStamp myPricelist;
    RVKeyAccountFileTimeStamp myTerms;
    RVKeyAccountFileTimeStamp myReloadableResources;
};

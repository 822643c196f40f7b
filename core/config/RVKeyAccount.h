#pragma once

#include "core/config/RVCachedValue.h"
#include "core/config/RVXMLConfig.h"
#include "enums/RVStoreMagnitude.h"
#include "rvcore_export.h"

#include <QFileInfo>
#include <QList>

#include <mutex>

/*
 * The retailer edition of this installation, read from "config/keyaccount.xml", and
 * the names of the per-edition files the order servers send:
 * "<kind>-<key account number>-<protocol version>.xml", e.g. pricelist-12-2.3.xml.
 *
 * Each property is read once, on first use, under the object's mutex, so worker threads
 * may read them at any time. The first read of the number, and every
 * setKeyAccountNumber(), emits applicationKeyAccountChanged(); receivers in other
 * threads get it queued.
 */
class RVCORE_EXPORT RVKeyAccount : public RVXMLConfig
{
    Q_OBJECT

public:
    /// The kinds of per-edition files; always used singly.
    enum FileType : qint32 {
        PricelistFile = 1,
        OrderingDetailsFile = 2,
        TermsFile = 4,
        ResourcesFile = 8,
        GenericKeyAccountsFile = 16
    };
    Q_ENUM(FileType)

    static RVKeyAccount *instance();

    /// "keyAccount", default 0, unless set.
    int keyAccountNumber() const;
    /// Stores the number (also when unchanged) and emits applicationKeyAccountChanged().
    void setKeyAccountNumber(int theNumber);
    bool isGeneric() const;
    /// The OR of the comma-separated "outlets" words; a word that is no key counts as many.
    RVStoreMagnitude storesMagnitude() const;
    /// Empty means every shipping group is allowed.
    QList<int> allowedShippingGroupIDs() const;
    bool shippingGroupEnabled(int theId) const;

    QString resourceFileName(FileType theFileType) const;
    /// The file through RVDirectoryConfig::resource(): with theWritable the writable copy,
    /// otherwise the newer of the shipped and the writable copy.
    QFileInfo resourceXMLFileInfo(FileType theFileType, bool theWritable) const;
    QFileInfo pricelistXMLFileInfo(bool theWritable) const;
    QFileInfo orderingDetailsXMLFileInfo(bool theWritable) const;
    QFileInfo termsXMLFileInfo(bool theWritable) const;
    QFileInfo reloadableResourcesXMLFileInfo(bool theWritable) const;
    QFileInfo genericKeyAccountsXMLFileInfo(bool theWritable) const;

Q_SIGNALS:
    void applicationKeyAccountChanged() const;

protected:
    RVKeyAccount();

private:
    mutable std::mutex myMutex;
    RVCachedValue<int> myKeyAccountNumber;
    RVCachedValue<QList<int>> myAllowedShippingGroups;
    RVCachedValue<bool> myGeneric;
    RVCachedValue<RVStoreMagnitude> myStoreMagnitude;
};

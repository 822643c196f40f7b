/*
 * Reads the edition's properties from its XML configuration and names the files that belong to it.
 * Each getter caches its value under myMutex on first use, and setKeyAccountNumber() overwrites
 * the cached number. File names combine a kind word, that number and the protocol version, and
 * RVDirectoryConfig then chooses the shipped or the writable copy. RVDirectoryConfig in turn asks
 * this class for the number to build its per-edition folders.
 */
#include "core/config/RVKeyAccount.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVVersionConfig.h"

#include <mutex>

namespace {

QString kindWord(RVKeyAccount::FileType theFileType)
{
    switch (theFileType) {
    case RVKeyAccount::PricelistFile:
        return QStringLiteral("pricelist");
    case RVKeyAccount::OrderingDetailsFile:
        return QStringLiteral("orderingdetails");
    case RVKeyAccount::TermsFile:
        return QStringLiteral("terms");
    case RVKeyAccount::ResourcesFile:
        return QStringLiteral("resources");
    case RVKeyAccount::GenericKeyAccountsFile:
        return QStringLiteral("generickeyaccounts");
    }
    // Reached by values that match no case, such as two kinds combined; the file name then starts
    // with the hyphen.
    return QString();
}

// Fills theCache under theMutex on first use; the check before the fill is repeated
// under the lock so that concurrent first readers fill it once.
template <typename T, typename Read>
T cached(std::mutex &theMutex, const RVCachedValue<T> &theCache, Read theRead)
{
    // theRead runs with the lock held, so it must not call a getter that takes the same mutex. The
    // value is returned as a copy, made before the lock ends.
    const std::lock_guard<std::mutex> lock(theMutex);
    if (!theCache.isCached())
        theCache.setValue(theRead());
    return theCache.value();
}

} // namespace

RVKeyAccount *RVKeyAccount::instance()
{
    static RVKeyAccount *theInstance = new RVKeyAccount;
    return theInstance;
}

RVKeyAccount::RVKeyAccount()
    : RVXMLConfig(QStringLiteral("config/keyaccount.xml"))
{
}

int RVKeyAccount::keyAccountNumber() const
{
    std::unique_lock<std::mutex> lock(myMutex);
    if (myKeyAccountNumber.isCached())
        return myKeyAccountNumber.value();
    // A missing element gives 0, which is cached like any other number.
    const int number = getIntValueOfElement(QStringLiteral("keyAccount"), myDocumentElement, 0);
    myKeyAccountNumber.setValue(number);
    // The number is stored and the lock released before the signal: a directly connected receiver
    // that calls keyAccountNumber() would otherwise block on the mutex.
    lock.unlock();
    Q_EMIT applicationKeyAccountChanged();
    return number;
}

void RVKeyAccount::setKeyAccountNumber(int theNumber)
{
    {
        // The block ends the lock before the signal, for the same reason as in keyAccountNumber().
        // A number set before the first read keeps the configured one from being read.
        const std::lock_guard<std::mutex> lock(myMutex);
        myKeyAccountNumber.setValue(theNumber);
    }
    Q_EMIT applicationKeyAccountChanged();
}

bool RVKeyAccount::isGeneric() const
{
    return cached(myMutex, myGeneric,
                  [this] { return getBoolValueOfElement(QStringLiteral("generic"), myDocumentElement, false); });
}

RVStoreMagnitude RVKeyAccount::storesMagnitude() const
{
    return cached(myMutex, myStoreMagnitude, [this] {
        return EnumHelper::decodeStoreMagnitude(findNode(QStringLiteral("outlets"), QStringLiteral("many")));
    });
}

QList<int> RVKeyAccount::allowedShippingGroupIDs() const
{
    return cached(myMutex, myAllowedShippingGroups, [this] {
        return getIntValuesOfElements(QStringLiteral("allowedGroup"), findDomElement(QStringLiteral("shippingGroups")));
    });
}

bool RVKeyAccount::shippingGroupEnabled(int theId) const
{
    // With groups 3 and 5 listed, 4 is refused; with none listed, every id passes.
    const QList<int> allowed = allowedShippingGroupIDs();
    return allowed.isEmpty() || allowed.contains(theId);
}

QString RVKeyAccount::resourceFileName(FileType theFileType) const
{
    // The number is asked for at each call, so the name follows setKeyAccountNumber(): TermsFile
    // gives terms-12-2.3.xml for number 12 and protocol 2.3.
    return kindWord(theFileType) +
        QStringLiteral("-%1-%2.xml").arg(keyAccountNumber()).arg(RVVersionConfig::instance()->votxProtocolVersion());
}

QFileInfo RVKeyAccount::resourceXMLFileInfo(FileType theFileType, bool theWritable) const
{
    // The returned file need not exist, as resource() yields a path either way.
    return QFileInfo(RVDirectoryConfig::instance()->resource(resourceFileName(theFileType), theWritable));
}

QFileInfo RVKeyAccount::pricelistXMLFileInfo(bool theWritable) const
{
    return resourceXMLFileInfo(PricelistFile, theWritable);
}

QFileInfo RVKeyAccount::orderingDetailsXMLFileInfo(bool theWritable) const
{
    return resourceXMLFileInfo(OrderingDetailsFile, theWritable);
}

QFileInfo RVKeyAccount::termsXMLFileInfo(bool theWritable) const
{
    return resourceXMLFileInfo(TermsFile, theWritable);
}

QFileInfo RVKeyAccount::reloadableResourcesXMLFileInfo(bool theWritable) const
{
    return resourceXMLFileInfo(ResourcesFile, theWritable);
}

QFileInfo RVKeyAccount::genericKeyAccountsXMLFileInfo(bool theWritable) const
{
    return resourceXMLFileInfo(GenericKeyAccountsFile, theWritable);
}

/*
 * Turns one list element into a resource value and judges from its dates, its flag and its local
 * file whether to fetch or use it. The constructor derives the local file name from the address
 * once, and the later file questions go through localFile(), so an empty name switches off file
 * access, maintenance and validity alike. Nothing is cached: needsMaintenance() and isValid() look
 * at the disk on each call, and at the clock where a date decides.
 */
#include "networking/resources/RVReloadableResource.h"

#include "core/config/RVDirectoryConfig.h"
#include "xml/dom/RVXMLParser.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <limits>

namespace {

// A null date-time is earlier than any valid one.
bool earlier(const QDateTime &theFirst, const QDateTime &theSecond)
{
    // Two null times are not earlier than each other, so a missing last_change never makes a file
    // outdated.
    if (!theFirst.isValid())
        return theSecond.isValid();
    return theSecond.isValid() && theFirst < theSecond;
}

QUrl urlText(const QDomElement &theElement, const QString &theName)
{
    return QUrl(RVXMLParser::text(theElement, theName, QString()).trimmed(), QUrl::TolerantMode);
}

} // namespace

const QString RVReloadableResource::ourFolder = QStringLiteral("reloadable");

RVReloadableResource::RVReloadableResource() = default;

RVReloadableResource::RVReloadableResource(const QDomElement &theElement)
{
    if (theElement.tagName() != QLatin1String("reloadable_resource"))
        return;
    myType = EnumHelper::decodeReloadableResourceType(theElement.attribute(QStringLiteral("resource_type")));
    myRetrieveAlways = RVXMLParser::boolAttribute(theElement, QStringLiteral("retrieve_always"), false);
    myRemoteUrl = urlText(theElement, QStringLiteral("resource_url"));
    myLinkUrl = urlText(theElement, QStringLiteral("resource_link"));
    myValidUntil = RVXMLParser::dateTimeText(theElement, QStringLiteral("valid_until"), Qt::ISODate, QDateTime());
    myLastChange = RVXMLParser::dateTimeText(theElement, QStringLiteral("last_change"), Qt::ISODate, QDateTime());
    // Without a priority the entry gets the largest int and sorts behind those that name a smaller
    // one.
    myPriority = RVXMLParser::intText(theElement, QStringLiteral("priority"), std::numeric_limits<int>::max());
    myLocalFileName = createLocalFileName(myRemoteUrl);
}

RVReloadableResource::RVReloadableResource(const RVReloadableResource &theOther) = default;
RVReloadableResource &RVReloadableResource::operator=(const RVReloadableResource &theOther) = default;
RVReloadableResource::~RVReloadableResource() = default;

QUrl RVReloadableResource::linkUrl() const
{
    return myType == RELOADABLE_RESOURCE_LOGO ? myLinkUrl : QUrl();
}

QString RVReloadableResource::createLocalFileName(const QUrl &theUrl)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9._-]{1,100}$"));
    // The name is decoded before the check: "/a%20b.png" gives "a b.png", which fails on the
    // space.
    const QString name = theUrl.fileName(QUrl::FullyDecoded);
    // The pattern lets "." and ".." through, but they name folders, so they are refused
    // separately.
    if (!plainName.match(name).hasMatch() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

QFileInfo RVReloadableResource::localFile(bool theForWriting) const
{
    if (myLocalFileName.isEmpty())
        return QFileInfo();
    const QFileInfo file(
        RVDirectoryConfig::instance()->resource(ourFolder + QLatin1Char('/') + myLocalFileName, theForWriting));
    // Only writing creates the folder; a read leaves the disk as it is.
    if (theForWriting)
        QDir().mkpath(file.absolutePath());
    return file;
}

void RVReloadableResource::removeLocalFile() const
{
    // The writable path is asked for, so a shipped copy is never the target.
    const QFileInfo file = localFile(true);
    if (!file.filePath().isEmpty())
        QFile::remove(file.absoluteFilePath());
}

bool RVReloadableResource::needsMaintenance() const
{
    if (myLocalFileName.isEmpty())
        return false;
    const QFileInfo file = localFile(false);
    if (!(file.exists() && file.isFile()) && earlier(QDateTime::currentDateTime(), myValidUntil))
        return true;
    // A file written on 2024-05-30 with last_change 2024-06-01 is fetched again; one written on
    // 2024-06-02 is kept unless retrieve_always is set.
    return earlier(file.exists() ? file.lastModified() : QDateTime(), myLastChange) || myRetrieveAlways;
}

bool RVReloadableResource::isValid() const
{
    if (myType == RELOADABLE_RESOURCE_UNKNOWN || myLocalFileName.isEmpty() || !localFile(false).exists())
        return false;
    // A missing valid_until is null, thus earlier than now, and makes the resource invalid.
    return !earlier(myValidUntil, QDateTime::currentDateTime());
}

bool RVReloadableResource::operator<(const RVReloadableResource &theOther) const
{
    return myPriority < theOther.myPriority;
}

bool RVReloadableResource::operator==(const RVReloadableResource &theOther) const
{
    // The local name is left out because it follows from the remote address. A changed last_change
    // alone makes two entries unequal, which is how the manager notices an outdated file.
    return myType == theOther.myType && myRemoteUrl == theOther.myRemoteUrl && myLinkUrl == theOther.myLinkUrl &&
        myValidUntil == theOther.myValidUntil && myLastChange == theOther.myLastChange &&
        myPriority == theOther.myPriority && myRetrieveAlways == theOther.myRetrieveAlways;
}

/*
 * Turns the upload elements of a document into jobs, each pairing a local file with the address it
 * goes to. While the list is restricted, collectJobs() puts every element through fileAllowed()
 * and urlAllowed() until one fails, and keeps the value that failed. The file check measures
 * against the canonical order folder fixed in the constructor, the address check against the hosts
 * and domains given there.
 */
#include "networkingvotx/actions/RVUploadJobList.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

RVUploadJobList::RVUploadJobList() = default;

RVUploadJobList::RVUploadJobList(const QString &theOrderFolder, const QStringList &theHosts,
                                 const QStringList &theDomains)
    : myOrderFolder(QFileInfo(theOrderFolder).canonicalFilePath())
    , myHosts(theHosts)
    , myDomains(theDomains)
{
    // A folder that does not exist allows nothing rather than everything.
    if (myOrderFolder.isEmpty())
        myOrderFolder = QStringLiteral("/nonexistent-order-folder");
}

void RVUploadJobList::collectJobs(const QDomElement &theContent)
{
    myJobs.clear();
    for (QDomElement upload = theContent.firstChildElement(QStringLiteral("upload")); !upload.isNull();
         upload = upload.nextSiblingElement(QStringLiteral("upload"))) {
        // The first positive total counts for the whole list. Text that is no number reads as 0
        // and a negative total is raised to 0, so after "-5" the next upload is asked.
        if (myBytesTotal == 0)
            myBytesTotal =
                qMax(qint64(0), upload.firstChildElement(QStringLiteral("total_bytes")).text().trimmed().toLongLong());
        const QString file = upload.firstChildElement(QStringLiteral("filename")).text();
        const QString url = upload.firstChildElement(QStringLiteral("uplurl")).text();
        if (restricted() && myRefused.isEmpty()) {
            if (!fileAllowed(file))
                myRefused = file;
            else if (!urlAllowed(url))
                myRefused = url;
        }
        // Nothing is appended from the first refusal on, but jobs collected before it stay in the
        // list.
        if (!myRefused.isEmpty())
            continue;
        const RVUploadJob job(file, url, upload.firstChildElement(QStringLiteral("uplid")).text());
        if (job.isValid())
            myJobs.append(job);
    }
}

bool RVUploadJobList::fileAllowed(const QString &theFile) const
{
    if (!QDir::isAbsolutePath(theFile))
        return false;
    // A link inside the folder counts where it points to.
    const QFileInfo info(theFile);
    const QString path = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(theFile);
    // The slash keeps siblings out: with the folder /orders/12, /orders/12/a.pdf passes and
    // /orders/123/a.pdf does not.
    return path.startsWith(myOrderFolder + QLatin1Char('/'));
}

bool RVUploadJobList::urlAllowed(const QString &theUrl) const
{
    const QUrl url(theUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    return myHosts.contains(host, Qt::CaseInsensitive) ||
        std::any_of(myDomains.cbegin(), myDomains.cend(), [&host](const QString &theDomain) {
               // The dot demands a real subdomain: for the domain example.org, up.example.org
               // passes but badexample.org does not. The bare example.org passes only when it is
               // among the hosts.
               return host.endsWith(QLatin1Char('.') + theDomain.toLower());
           });
}

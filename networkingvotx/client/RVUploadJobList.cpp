/*
 * Turns the upload elements of an answer into jobs, passing each through the policy first and the
 * job's own validity test second. The jobs are replaced with each answer, while the total, the
 * refusal and the first-seen sizes last as long as the list.
 */
#include "networkingvotx/client/RVUploadJobList.h"

#include <QUrl>

RVUploadJobList::RVUploadJobList() = default;

RVUploadJobList::RVUploadJobList(const QString &theOrderFolder, const QStringList &theHosts,
                                 const QStringList &theDomains)
    : myPolicy(theOrderFolder, theHosts, theDomains)
{
}

RVUploadJobList::RVUploadJobList(const RVUploadPolicy &thePolicy)
    : myPolicy(thePolicy)
{
}

void RVUploadJobList::collectJobs(const QDomElement &theContent)
{
    myJobs.clear();
    for (QDomElement upload = theContent.firstChildElement(QStringLiteral("upload")); !upload.isNull();
         upload = upload.nextSiblingElement(QStringLiteral("upload"))) {
        // Zero means not yet known: a missing or unreadable number parses as 0 and a negative one
        // is raised to 0, so a later element may still supply the total.
        if (myBytesTotal == 0)
            myBytesTotal =
                qMax(qint64(0), upload.firstChildElement(QStringLiteral("total_bytes")).text().trimmed().toLongLong());
        const QString file = upload.firstChildElement(QStringLiteral("filename")).text();
        const QString url = upload.firstChildElement(QStringLiteral("uplurl")).text();
        if (myRefused.isEmpty()) {
            if (!myPolicy.allowsFile(file))
                myRefused = file;
            else if (!myPolicy.allowsUrl(QUrl(url, QUrl::StrictMode)))
                myRefused = url;
        }
        // A refusal is not cleared by the next answer, so from then on no element becomes a job;
        // those accepted earlier in the same answer stay.
        if (!myRefused.isEmpty())
            continue;
        RVUploadJob job(file, url, upload.firstChildElement(QStringLiteral("uplid")).text());
        if (!job.isValid())
            continue;
        const QString path = job.file().absoluteFilePath();
        if (!myListedSizes.contains(path))
            myListedSizes.insert(path, job.fileSize());
        job.setListedSize(myListedSizes.value(path));
        myJobs.append(job);
    }
}

#pragma once

#include "networkingvotx/client/RVUploadJob.h"
#include "networkingvotx/client/RVUploadPolicy.h"
#include "rvnetworkingvotx_export.h"

#include <QDomElement>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/*
 * The files an upload-control answer lists, with the upload's total bytes (taken from the
 * first answer that gives one). A server names local files and addresses, so a list made
 * for an order accepts only what its RVUploadPolicy allows; the first element that asks
 * for anything else is kept as refused() and never becomes a job. Upload answers are form texts of the lab:
 *
 *   <content>
 *     <upload>
 *       <filename>/…/order/0001.jpg</filename>   the local file
 *       <uplurl>https://…/upload</uplurl>        where to post it
 *       <uplid>17</uplid>                        the server's id for it
 *       <total_bytes>123456</total_bytes>        all files of the upload
 *     </upload>
 *   </content>
 */
class RVNETWORKINGVOTX_EXPORT RVUploadJobList
{
public:
    /// Empty, total 0, accepting any file and address.
    RVUploadJobList();
    /// Accepts files below theOrderFolder and https addresses whose host is one of
    /// theHosts or lies below one of theDomains.
    RVUploadJobList(const QString &theOrderFolder, const QStringList &theHosts, const QStringList &theDomains);
    explicit RVUploadJobList(const RVUploadPolicy &thePolicy);

    /// What later answers are checked against.
    void setPolicy(const RVUploadPolicy &thePolicy) { myPolicy = thePolicy; }

    qint64 bytesTotal() const { return myBytesTotal; }
    QList<RVUploadJob> jobs() const { return myJobs; }
    bool isEmpty() const { return myJobs.isEmpty(); }
    /// The file name or address of the first element refused; empty when none was.
    QString refused() const { return myRefused; }

    /// Replaces the jobs by the valid "upload" elements of an upload-control answer; each
    /// job carries the size its file had in the first answer of this list that named it.
    void collectJobs(const QDomElement &theContent);

private:
    QList<RVUploadJob> myJobs;
    qint64 myBytesTotal = 0;
    RVUploadPolicy myPolicy;
    QString myRefused;
    QHash<QString, qint64> myListedSizes;
};

#pragma once

#include "rvnetworkingvotx_export.h"

#include <QSharedDataPointer>
#include <QString>
#include <QUrl>

class RVVOTXServerImpl;

/*
 * One order server or load-balancing server: where requests are posted and the address
 * the document type line of each request names. A bare host H stands for
 * http://H/votx<protocol>/controller and …/dtd; an older "votxN.N" path segment is always
 * moved to the program's protocol version. Two servers are equal when their hosts are,
 * whatever scheme, port or path they use. Copies share until ensureProtocol() changes one.
 */
class RVNETWORKINGVOTX_EXPORT RVVOTXServer
{
public:
    RVVOTXServer();
    /// An empty theDtdUrl takes the DTD address from theUrl with the tail "dtd".
    RVVOTXServer(const QString &theUrl, const QString &theDtdUrl);
    RVVOTXServer(const RVVOTXServer &theOther);
    RVVOTXServer &operator=(const RVVOTXServer &theOther);
    ~RVVOTXServer();

    QUrl url() const;
    QUrl dtdUrl() const;
    /// Both addresses have scheme, host and path.
    bool isValid() const;
    bool operator==(const RVVOTXServer &theOther) const;
    /// Both addresses get "https" when theProtocol holds it, else "http".
    void ensureProtocol(const QString &theProtocol);

private:
    QSharedDataPointer<RVVOTXServerImpl> d;
};

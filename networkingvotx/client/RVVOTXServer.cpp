/*
 * Forwards each call to a shared implementation object, so copying a server is cheap. Copying and
 * destruction are defined here, where the implementation type is complete.
 */
#include "networkingvotx/client/RVVOTXServer.h"

#include "networkingvotx/client/RVVOTXServerImpl.h"

RVVOTXServer::RVVOTXServer()
    : d(new RVVOTXServerImpl)
{
}

RVVOTXServer::RVVOTXServer(const QString &theUrl, const QString &theDtdUrl)
    : d(new RVVOTXServerImpl(theUrl, theDtdUrl))
{
}

RVVOTXServer::RVVOTXServer(const RVVOTXServer &theOther) = default;
RVVOTXServer &RVVOTXServer::operator=(const RVVOTXServer &theOther) = default;
RVVOTXServer::~RVVOTXServer() = default;

QUrl RVVOTXServer::url() const
{
    return d->url();
}

QUrl RVVOTXServer::dtdUrl() const
{
    return d->dtdUrl();
}

bool RVVOTXServer::isValid() const
{
    return d->isValid();
}

bool RVVOTXServer::operator==(const RVVOTXServer &theOther) const
{
    // Comparing the pointers first settles copies that still share their data.
    return d == theOther.d || *d == *theOther.d;
}

void RVVOTXServer::ensureProtocol(const QString &theProtocol)
{
    // Non-const access detaches, so other copies keep their scheme.
    d->ensureProtocol(theProtocol);
}

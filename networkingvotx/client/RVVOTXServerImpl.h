/*
 * Shared data behind a server value: two addresses that are completed and version-corrected when
 * built from text, and whose scheme can be changed later. The QSharedData base carries the
 * reference count that copy-on-write needs.
 */
#pragma once

#include <QSharedData>
#include <QString>
#include <QUrl>

class RVVOTXServerImpl : public QSharedData
{
public:
    RVVOTXServerImpl() = default;
    RVVOTXServerImpl(const QString &theUrl, const QString &theDtdUrl);

    QUrl url() const { return myUrl; }
    QUrl dtdUrl() const { return myDtdUrl; }
    bool isValid() const;
    bool operator==(const RVVOTXServerImpl &theOther) const;
    void ensureProtocol(const QString &theProtocol);

private:
    QUrl makeUrl(const QString &theText, const QString &theTail) const;
    QUrl fixVOTXVersion(const QUrl &theUrl) const;
    void fixVOTXVersions();
    bool isValidUrl(const QUrl &theUrl) const;

    QUrl myUrl;
    QUrl myDtdUrl;
};

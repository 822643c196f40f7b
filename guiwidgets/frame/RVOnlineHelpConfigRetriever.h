#pragma once

#include "rvguiwidgets_export.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

/*
 * What the host knows about its online help: base addresses and query parameters of
 * help videos, product help, further product information and the content catalogue.
 * Every answer has a default; a retriever overrides what its edition offers.
 */
class RVGUIWIDGETS_EXPORT RVOnlineHelpConfigRetriever : public QObject
{
    Q_OBJECT

public:
    explicit RVOnlineHelpConfigRetriever(QObject *theParent);

    virtual bool hasVideoHelp(const QString &theVideoId) const;
    virtual QUrl videoHelpBaseUrl() const;
    virtual QMap<QString, QString> videoParameter(const QString &theVideoId) const;
    virtual bool hasProductHelp(const QString &theProductId) const;
    virtual QUrl productHelpBaseUrl() const;
    virtual QMap<QString, QString> productParameter(const QString &theProductId) const;
    virtual bool hasFurtherProductInformation(const QString &theProductId) const;
    virtual QUrl furtherProductInformationBaseUrl() const;
    virtual QMap<QString, QString> furtherProductInformationParameter(const QString &theProductId) const;
    virtual bool hasLuntUrl(const QString &theId) const;
    virtual QUrl luntUrl(const QString &theId) const;
    virtual QMap<QString, QString> commonParameter() const;
};

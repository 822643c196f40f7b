#pragma once

#include "rvguiwidgets_export.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QUrl>

class RVOnlineHelpConfigRetriever;

/*
 * The addresses of the online help, composed from what the host's retriever answers.
 * Without a retriever, or when it has nothing for an id, an address is empty (invalid),
 * which callers take as "no help available".
 *
 * The retriever is taken over, but it is a QObject that may also have a parent; when
 * that parent deletes it first, the configuration forgets it instead of keeping a
 * dangling pointer.
 */
class RVGUIWIDGETS_EXPORT RVOnlineHelpConfig
{
public:
    static RVOnlineHelpConfig *instance();
    virtual ~RVOnlineHelpConfig();

    /// Installs theRetriever; another pointer (null too) deletes the installed one first.
    void setRetriever(RVOnlineHelpConfigRetriever *theRetriever);

    QUrl videoIdToUrl(const QString &theVideoId) const;
    QUrl productIdToUrl(const QString &theProductId) const;
    QUrl productIdToFurtherInformationUrl(const QString &theProductId) const;
    bool hasLUNTContent(const QString &theId) const;
    QUrl luntContentUrl(const QString &theId) const;
    /// theUrl with the retriever's common parameters added.
    QUrl addCommonParameterToUrl(const QUrl &theUrl) const;

protected:
    RVOnlineHelpConfig() = default;
    /// theUrl with theParameters appended as query items, in ascending key order.
    QUrl addParameterToUrl(const QUrl &theUrl, const QMap<QString, QString> &theParameters) const;

private:
    Q_DISABLE_COPY(RVOnlineHelpConfig)
    QPointer<RVOnlineHelpConfigRetriever> myRetriever;
};

#pragma once

#include "apm/prices/RVOrderSource.h"
#include "rvcustomer_export.h"

#include <QDateTime>
#include <QDomElement>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QUrl>

/*
 * One partner of the edition, from an element of its partner key-account document. Its
 * logo is always logoSize(), transparent without a logo file; the logo URL is kept for
 * whoever downloads logos, never fetched here. GUI thread.
 */
class RVCUSTOMER_EXPORT RVGenericKeyAccount : public QObject
{
    Q_OBJECT

public:
    RVGenericKeyAccount() = default;
    explicit RVGenericKeyAccount(const QDomElement &theElement);

    int keyAccountNumber() const { return myKeyAccountNumber; }
    void setKeyAccountNumber(int theNumber) { myKeyAccountNumber = theNumber; }
    QString description() const { return myDescription; }
    void setDescription(const QString &theDescription) { myDescription = theDescription; }
    QString shortName() const { return myShortName; }
    void setShortName(const QString &theShortName) { myShortName = theShortName; }
    bool isDefault() const { return myIsDefault; }
    void setAsDefault(bool theDefault) { myIsDefault = theDefault; }
    QUrl logoUrl() const { return myLogoUrl; }
    void setLogoUrl(const QUrl &theUrl) { myLogoUrl = theUrl; }
    QDateTime logoLastChanged() const { return myLogoLastChanged; }
    void setLogoLastChanged(const QDateTime &theTime) { myLogoLastChanged = theTime; }
    bool hasOrderSource(const RVOrderSource &theSource) const { return myOrderSources.contains(theSource); }
    void setOrderSources(const QSet<RVOrderSource> &theSources) { myOrderSources = theSources; }

    QImage logo() const { return myLogo; }
    /// Fits theImage into logoSize(), centred on a transparent canvas.
    void setLogo(const QImage &theImage);
    bool hasLogo() const { return !myLogo.isNull(); }
    QString logoFileName() const;
    void tryToLoadLogoFromDisk();

    static QSize logoSize();

private:
    Q_DISABLE_COPY(RVGenericKeyAccount)

    int myKeyAccountNumber = 0;
    QString myDescription;
    QString myShortName;
    bool myIsDefault = false;
    QUrl myLogoUrl;
    QDateTime myLogoLastChanged;
    QSet<RVOrderSource> myOrderSources;
    QImage myLogo;
};

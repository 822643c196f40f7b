#pragma once

#include "enums/RVCustomerCardType.h"
#include "rvcustomer_export.h"

#include <QDomElement>
#include <QObject>
#include <QPixmap>
#include <QRegExp>
#include <QString>

/*
 * A retailer customer card: its name from the ordering details, the number format and its
 * check. Read-only after construction, so any thread may check numbers; pixmap() belongs
 * to the GUI thread.
 */
class RVCUSTOMER_EXPORT RVCustomerCardAbstract : public QObject
{
    Q_OBJECT

public:
    explicit RVCustomerCardAbstract(const QDomElement &theElement);

    QString name() const { return myName; }
    /// Exactly 13 digits whose last is the EAN-13 check digit of the others.
    bool isEAN13(const QString &theId) const;
    /// The card's picture, null when the resource is missing.
    QPixmap pixmap() const;

public Q_SLOTS:
    virtual bool isIdValid(const QString &theId) const = 0;
    /// Anchored at both ends: the whole number must match.
    virtual QRegExp regExp() const = 0;
    virtual RVCustomerCardType type() const = 0;
    virtual QString idName() const = 0;

protected:
    bool matchesRegExp(const QString &theId) const;

private:
    const QString myName;
};

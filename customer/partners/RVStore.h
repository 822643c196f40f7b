#pragma once

#include "rvcustomer_export.h"

#include <QDomElement>
#include <QObject>
#include <QString>

/*
 * A partner store from the order server's location list. The chosen store is kept as its
 * display text, so it is found again after the list was refilled. GUI thread.
 */
class RVCUSTOMER_EXPORT RVStore : public QObject
{
    Q_OBJECT

public:
    /// A "location" element; a "loc_id" that is no decimal number leaves every field empty.
    explicit RVStore(const QDomElement &theElement);

    int locationId() const { return myLocationId; }
    int keyAccountId() const { return myKeyAccountId; }
    /// "zip city, name, street", simplified.
    QString toString() const;
    /// Name, street, and zip with city on three lines, each value escaped.
    QString toRichText() const;
    bool compare(const QString &theText) const { return toString() == theText; }

    static void setCurrentStore(const QString &theText);
    static QString currentStore();
    /// The first store of the list becomes the current one, when there is one.
    static void setCurrentStoreSoleStore();
    /// The rich text of the current store; empty when the list has none of that text.
    static QString storePrettyPrinted();

private:
    static QString ourStore;

    int myLocationId = 0;
    int myKeyAccountId = 0;
    QString myName;
    QString myStreet;
    QString myZip;
    QString myCity;
};

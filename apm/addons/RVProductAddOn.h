#pragma once

#include "apm/catalogue/RVProductAbstract.h"
#include "rvapm_export.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <limits>

/*
 * An add-on article of the price list: an extra item ordered with the articles it is
 * linked to (a frame, a page package, a video or map area, a wall holder, a design). Its
 * product class decides its group in addons.xml, whose settings it receives when filed.
 *
 * Every reading of the record reads the linked ids again, so that a changed price list
 * offers the add-on only where it now fits; product class and settings stay as first read.
 */
class RVAPM_EXPORT RVProductAddOn : public RVProductAbstract
{
public:
    explicit RVProductAddOn(const QDomElement &theElement);
    ~RVProductAddOn() override;

    QList<int> articleIDs() const { return myArticleIds; }
    bool isCompatibleWithArticleId(int theArticleId) const { return myArticleIds.contains(theArticleId); }
    /// Compatible and still in the price list: what the look-ups by article offer.
    bool isOfferedWith(int theArticleId) const { return !isDeprecated() && isCompatibleWithArticleId(theArticleId); }
    QString productClass() const { return myProductClass; }
    /// Compatible with the article, and exactly of theProductClass.
    bool matches(int theArticleId, const QString &theProductClass) const;

    int maxAmount() const { return myMaxAmount; }
    void setMaxAmount(int theMaxAmount) { myMaxAmount = theMaxAmount; }
    bool isGroupDefault() const { return myGroupDefault; }
    void setGroupDefault(bool theDefault) { myGroupDefault = theDefault; }
    bool isSelectableInShoppingCart() const { return mySelectableInShoppingCart; }
    void setSelectableInShoppingCart(bool theSelectable) { mySelectableInShoppingCart = theSelectable; }

    /// The order.txt head, for instance "[VIDEO]".
    QString productAddOnGroupId() const { return orderTxtHead(); }
    bool isFreeTheme() const;
    bool isOrderableByUser() const;
    /// 1 for the requirement code, 2 for a video code, 0 otherwise.
    int requirement() const;

    static QStringList videoNames();
    static QString locrMapName();

private:
    friend class RVProductAbstract;
    /// The ids of linked_articles/linked_article; a missing, empty or -1 id adds nothing.
    void readLinkedArticles(const QDomElement &theElement);

    QList<int> myArticleIds;
    const QString myProductClass;
    int myMaxAmount = std::numeric_limits<int>::max();
    bool myGroupDefault = false;
    bool mySelectableInShoppingCart = false;
};

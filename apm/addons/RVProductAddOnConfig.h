#pragma once

#include "rvapm_export.h"

#include <QDomElement>
#include <QRegularExpression>

#include <limits>

/*
 * One addOn entry of addons.xml: a pattern of add-on product classes and the settings the
 * matching add-ons receive. An invalid entry (empty or malformed pattern) stands for no
 * entry.
 *
 * The pattern is searched for anywhere in the product class, case-sensitively; anchors in
 * the pattern anchor it. Matching is const and keeps no state, so threads may share an
 * entry; the file may be a writable copy, so each match is bounded in the steps it takes.
 */
class RVAPM_EXPORT RVProductAddOnConfig
{
public:
    RVProductAddOnConfig() = default;
    explicit RVProductAddOnConfig(const QDomElement &theElement);

    int maxAmount() const { return myMaxAmount; }
    bool isGroupDefault() const { return myGroupDefault; }
    bool isSelectableInShoppingCart() const { return mySelectableInShoppingCart; }
    bool isValid() const { return myValid; }
    bool matches(const QString &theProductClass) const;

private:
    QRegularExpression myPattern;
    int myMaxAmount = std::numeric_limits<int>::max();
    bool myGroupDefault = false;
    bool mySelectableInShoppingCart = false;
    bool myValid = false;
};

#pragma once

#include "productproperties/pages/RVPageType.h"
#include "rvproductproperties_export.h"

#include <QList>
#include <QString>

/*
 * The page types of a product in their order, duplicates allowed: the text of a product
 * type description's "pages" element.
 */
class RVPRODUCTPROPERTIES_EXPORT RVPageTypeList : public QList<RVPageType>
{
public:
    RVPageTypeList() = default;
    RVPageTypeList(const QList<RVPageType> &thePageTypes);
    explicit RVPageTypeList(const QList<RVPageTypeEnum> &theValues);
    /// One page type per comma-separated part, in text order: a part that is no key (an
    /// empty one too) is 0, and a key of several flags ("cover") stays one element.
    explicit RVPageTypeList(const QString &theKeys);
    RVPageTypeList(const RVPageTypeList &) = default;
    RVPageTypeList &operator=(const RVPageTypeList &) = default;
    virtual ~RVPageTypeList();

    void appendEnum(const QList<RVPageTypeEnum> &theValues);
};

#pragma once

#include "productproperties/description/RVProductionExtraPageGroup.h"
#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QList>

/// The production extra pages of a product type description: one group per "item" child
/// of its "extra_production_pages" element, in document order.
class RVPRODUCTPROPERTIES_EXPORT RVProductionExtraPageGroupList : public QList<RVProductionExtraPageGroup>
{
public:
    RVProductionExtraPageGroupList() = default;
    explicit RVProductionExtraPageGroupList(const QDomElement &theExtraProductionPages);
    RVProductionExtraPageGroupList(const RVProductionExtraPageGroupList &) = default;
    RVProductionExtraPageGroupList &operator=(const RVProductionExtraPageGroupList &) = default;
    virtual ~RVProductionExtraPageGroupList();
};

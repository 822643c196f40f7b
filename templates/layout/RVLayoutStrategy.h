#pragma once

#include "productproperties/themes/RVThematicCategorySet.h"
#include "rvtemplates_export.h"
#include "templates/layout/RVLayoutFlags.h"

#include <QHash>

/// Which page layouts automatic layout may use: layout flags and layout variants (subcategories).
class RVTEMPLATES_EXPORT RVLayoutStrategy
{
public:
    RVLayoutStrategy() = default;
    RVLayoutStrategy(RVLayoutFlags theFlags);
    RVLayoutStrategy(RVLayoutFlags theFlags, const RVThematicCategorySet &theVariants);
    RVLayoutStrategy(const RVLayoutStrategy &) = default;
    RVLayoutStrategy &operator=(const RVLayoutStrategy &) = default;

    RVLayoutFlags layoutFlags() const { return myFlags; }
    void setLayoutFlags(RVLayoutFlags theFlags) { myFlags = theFlags; }
    RVThematicCategorySet layoutVariants() const { return myVariants; }
    void setLayoutVariants(const RVThematicCategorySet &theVariants) { myVariants = theVariants; }

    /// Asks for something: some flag or some variant.
    bool isUseful() const;

    bool operator==(const RVLayoutStrategy &theOther) const;
    bool operator!=(const RVLayoutStrategy &theOther) const { return !(*this == theOther); }

private:
    RVLayoutFlags myFlags = LAYOUT_NONE;
    RVThematicCategorySet myVariants;
};

/// Flags plus the number of variants: equal strategies hash equally.
RVTEMPLATES_EXPORT uint qHash(const RVLayoutStrategy &theStrategy, uint theSeed = 0);

#pragma once

#include "enums/RVPageAlignment.h"
#include "productbase/types/RVEmptyMeansAllSet.h"
#include "productproperties/pages/RVPageContext.h"
#include "productproperties/pages/RVPageType.h"
#include "rvproductproperties_export.h"

#include <QDomElement>

/*
 * The pages a template may be placed on: a set of page types and a set of intended
 * alignments, each empty for all. The constructors and set operations store single flags;
 * only addPageType keeps several flags as one element, which isPageType then never finds.
 *
 * Template files hold a constraint as one "pagetype" element per page type (its upper-case
 * key list) followed by one "intendetAlignment" element (spelled so) per alignment; the
 * elements are written in ascending value order, so that a file does not change from one
 * run to the next.
 */
class RVPRODUCTPROPERTIES_EXPORT RVPageConstraint
{
public:
    using PageTypeSet = RVEmptyMeansAllSet<RVPageType>;
    using AlignmentSet = RVEmptyMeansAllSet<RVPageAlignment>;

    /// Every page.
    RVPageConstraint() = default;
    RVPageConstraint(const RVPageType &thePageType, const RVPageAlignment &theAlignment);
    explicit RVPageConstraint(const RVPageContext &theContext);
    RVPageConstraint(const RVPageConstraint &) = default;
    RVPageConstraint &operator=(const RVPageConstraint &) = default;
    virtual ~RVPageConstraint();

    /// The single flags of thePageType; 0 leaves the set empty, which allows all.
    void setPageTypes(const RVPageType &thePageType);
    /// thePageType as one element, however many flags it has.
    void addPageType(const RVPageType &thePageType);
    void setIntendetAlignment(const RVPageAlignment &theAlignment);
    void addIntendetAlignment(const RVPageAlignment &theAlignment);

    PageTypeSet pageTypes() const { return myPageTypes; }
    AlignmentSet intendetAlignments() const { return myIntendetAlignments; }

    /// Whether both sets share a key with theOther's (an empty set shares with every set).
    bool matches(const RVPageConstraint &theOther) const;
    /// Whether one single flag of thePageType is in the set; always when the set is empty.
    bool isPageType(const RVPageType &thePageType) const;

    /// Appends the elements described above to theParent; an empty set writes nothing.
    void toXml(QDomElement &theParent) const;

private:
    PageTypeSet myPageTypes;
    AlignmentSet myIntendetAlignments;
};

/*
 * Checks a constraint made of two sets, page types and alignments, and the XML form it is stored
 * in. Two constraints match when they share an element in both sets, with an empty set standing
 * for no restriction. Writing is checked by reading the elements back through a small reader of
 * the test's own, so both directions have to agree. The last tests require one fixed output
 * whatever the input order or hash seed.
 */
#include "productproperties/pages/RVPageConstraint.h"

#include "productproperties/tests/RVDomFixture.h"
#include "testsupport/RVHashSeedDeterminism.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

/// What a template reader makes of the elements toXml wrote: any order, any key alias.
RVPageConstraint readBack(const QDomElement &theParent)
{
    // Starts without restrictions and only adds, so repeated elements and their order do not
    // matter. Page types and alignments are read in separate passes and may be mixed in the XML.
    RVPageConstraint constraint;
    for (QDomElement pageType = theParent.firstChildElement(QStringLiteral("pagetype")); !pageType.isNull();
         pageType = pageType.nextSiblingElement(QStringLiteral("pagetype")))
        constraint.addPageType(RVPageType(pageType.text()));
    for (QDomElement alignment = theParent.firstChildElement(QStringLiteral("intendetAlignment")); !alignment.isNull();
         alignment = alignment.nextSiblingElement(QStringLiteral("intendetAlignment")))
        constraint.addIntendetAlignment(EnumHelper::decodePageAlignment(alignment.text()));
    return constraint;
}

/// The constraint's elements written under a "constraint" element, indented by theIndent
/// (-1: on one line).
QString written(const RVPageConstraint &theConstraint, int theIndent = -1)
{
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("constraint"));
    document.appendChild(parent);
    theConstraint.toXml(parent);
    return document.toString(theIndent);
}

// Compares the sets themselves, because matches() would also accept constraints that merely
// overlap.
void expectSameSets(const RVPageConstraint &theActual, const RVPageConstraint &theExpected)
{
    EXPECT_EQ(theActual.pageTypes(), theExpected.pageTypes());
    EXPECT_EQ(theActual.intendetAlignments(), theExpected.intendetAlignments());
}

TEST(RVPageConstraint, HoldsSingleFlagsOfItsPageTypeAndAlignment)
{
    // 17 is 16 + 1, normal and spine, and 3 is 2 + 1, right and left. The constructor splits such
    // sums into single flags.
    const RVPageConstraint constraint(RVPageTypeEnum(17), RVPageAlignment(3));
    EXPECT_EQ(constraint.pageTypes(), RVPageConstraint::PageTypeSet({PAGE_TYPE_SPINE, PAGE_TYPE_NORMAL}));
    EXPECT_EQ(constraint.intendetAlignments(),
              RVPageConstraint::AlignmentSet({PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_RIGHT}));

    struct Row
    {
        qint32 pageType;
        bool allowed;
    };
    // 48 is 32 + 16 and is allowed because one shared flag is enough. 0 has no flag to share and
    // is refused.
    for (const Row &row : {Row {16, true}, Row {48, true}, Row {1, true}, Row {32, false}, Row {0, false}})
        EXPECT_EQ(constraint.isPageType(RVPageType(RVPageTypeEnum(row.pageType))), row.allowed) << row.pageType;

    expectSameSets(RVPageConstraint(RVPageContext(RVPageTypeEnum(17), RVPageAlignment(3))), constraint);
}

TEST(RVPageConstraint, EmptySetsAllowEveryPage)
{
    const RVPageConstraint all;
    // With an empty set even 0 is allowed, which the constraint with page types in the test before
    // refuses.
    for (qint32 pageType : {0, 1, 16, 69503})
        EXPECT_TRUE(all.isPageType(RVPageType(RVPageTypeEnum(pageType)))) << pageType;
    EXPECT_TRUE(all.matches(RVPageConstraint(PAGE_TYPE_EMPTY, PAGE_ALIGNMENT_CENTER)));
    EXPECT_TRUE(RVPageConstraint(PAGE_TYPE_EMPTY, PAGE_ALIGNMENT_CENTER).matches(all));

    // Zero flags add no element, so this constraint restricts nothing and writes no child
    // elements.
    const RVPageConstraint zero(RVPageType(), RVPageAlignment(0));
    expectSameSets(zero, all);
    EXPECT_EQ(written(zero), QStringLiteral("<constraint/>"));
}

TEST(RVPageConstraint, KeepsAnAddedPageTypeAsOneElement)
{
    RVPageConstraint constraint;
    // addPageType keeps the combined value as one element and does not split it. Adding it twice
    // leaves one, as in any set.
    constraint.addPageType(RVPageType(PAGE_TYPE_COVER));
    constraint.addPageType(RVPageType(PAGE_TYPE_COVER));
    EXPECT_EQ(constraint.pageTypes().size(), 1);
    // The unsplit element is found neither by one of its flags nor by the combined value itself.
    EXPECT_FALSE(constraint.isPageType(RVPageType(PAGE_TYPE_CLAMP_COVER_FRONT)));
    EXPECT_FALSE(constraint.isPageType(RVPageType(PAGE_TYPE_COVER)));

    // setPageTypes replaces the content and does split: the same value becomes ten single flags,
    // and the lookup by one flag now succeeds.
    constraint.setPageTypes(RVPageType(PAGE_TYPE_COVER));
    EXPECT_EQ(constraint.pageTypes().size(), 10);
    EXPECT_TRUE(constraint.isPageType(RVPageType(PAGE_TYPE_CLAMP_COVER_FRONT)));

    constraint.setIntendetAlignment(PAGE_ALIGNMENT_LEFT);
    // Unlike addPageType, this one splits its argument. LEFT is already present, so only TOP is
    // new.
    constraint.addIntendetAlignment(RVPageAlignment(PAGE_ALIGNMENT_LEFT | PAGE_ALIGNMENT_TOP));
    EXPECT_EQ(constraint.intendetAlignments(),
              RVPageConstraint::AlignmentSet({PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_TOP}));
}

TEST(RVPageConstraint, MatchesWhenBothSetsShare)
{
    struct Row
    {
        qint32 pageType;
        qint32 alignment;
        qint32 otherPageType;
        qint32 otherAlignment;
        bool matches;
    };
    // The third row shares page type 16 but no alignment, 3 & 4 being 0, so it fails. In the last
    // two rows a 0 gives an empty set, which leaves only the other set to decide.
    for (const Row &row : {
             Row {17, 3, 16, 2, true},
             Row {17, 3, 32, 2, false},
             Row {17, 3, 16, 4, false},
             Row {0, 3, 32, 2, true},
             Row {17, 0, 16, 64, true},
         }) {
        const RVPageConstraint a(RVPageTypeEnum(row.pageType), RVPageAlignment(row.alignment));
        const RVPageConstraint b(RVPageTypeEnum(row.otherPageType), RVPageAlignment(row.otherAlignment));
        EXPECT_EQ(a.matches(b), row.matches) << row.pageType << "/" << row.alignment;
        // Matching must be symmetric, so every row is asked from both sides.
        EXPECT_EQ(b.matches(a), row.matches) << row.pageType << "/" << row.alignment;
    }
}

TEST(RVPageConstraint, ReadsBackWhatItWrites)
{
    RVPageConstraint withCover(RVPageTypeEnum(17), RVPageAlignment(3));
    // The combined element has to survive as one. If it were written as its single flags, reading
    // it back would give a different set.
    withCover.addPageType(RVPageType(PAGE_TYPE_COVER));
    for (const RVPageConstraint &constraint :
         {RVPageConstraint(RVPageTypeEnum(17), RVPageAlignment(3)), RVPageConstraint(), withCover,
          RVPageConstraint(PAGE_TYPE_ALL, RVPageAlignment(127))}) {
        const QDomDocument document = parseFixture(written(constraint));
        expectSameSets(readBack(document.documentElement()), constraint);
    }
}

TEST(RVPageConstraint, ReadsAliasesInAnyOrderAndWritesOneForm)
{
    // "Content" and "normalpage" both mean NORMAL, so three page type elements give two flags. The
    // alignments, too, appear under other names than the ones written.
    const QDomDocument document = parseFixture(QStringLiteral("<constraint>"
                                                              "<intendetAlignment>rightpage</intendetAlignment>"
                                                              "<pagetype>Content</pagetype>"
                                                              "<intendetAlignment>Cover</intendetAlignment>"
                                                              "<pagetype>spine</pagetype>"
                                                              "<pagetype>normalpage</pagetype>"
                                                              "</constraint>"));
    const RVPageConstraint read = readBack(document.documentElement());
    expectSameSets(read, RVPageConstraint(RVPageTypeEnum(17), RVPageAlignment(3)));
    // The output has page types before alignments, each in ascending order of value, and uses one
    // name per flag however it was spelled in the input.
    EXPECT_EQ(written(read),
              QStringLiteral("<constraint><pagetype>SPINE</pagetype><pagetype>NORMAL</pagetype>"
                             "<intendetAlignment>LEFT</intendetAlignment>"
                             "<intendetAlignment>RIGHT</intendetAlignment></constraint>"));
}

TEST(RVPageConstraint, WritesTheSameFragmentUnderEveryHashSeed)
{
    // The iteration order of Qt's hash containers can change with the seed; none of that may reach
    // the written XML.
    RVHashSeedDeterminism::expectSameUnderEveryHashSeed([] {
        // Full sets plus the combined element give many entries, so an order that depends on the
        // seed would hardly go unnoticed.
        RVPageConstraint constraint(PAGE_TYPE_ALL, RVPageAlignment(127));
        constraint.addPageType(RVPageType(PAGE_TYPE_COVER));
        return written(constraint, 1);
    });
}

} // namespace

/*
 * Checks the queries of a template list: filtering, categories, background, text areas, page
 * count, names, conversion to jigs and deletion. The fixture's four templates differ in just the
 * properties these queries look at. Answers collects the result of each query for one list, so
 * that a list with null entries can be compared with the same list without them in a single step.
 * The list holds plain pointers and frees its templates only through deleteEntriesAndClear().
 */
#include "templates/model/RVTemplateList.h"

#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateFilterAbstract.h"
#include "templates/tests/areas/RVTestAreaDefinition.h"

#include <gtest/gtest.h>

namespace {

RVThematicCategorySet categories(const QStringList &theNames)
{
    return RVThematicCategorySet(theNames);
}

/// Accepts the templates whose name begins with "a".
class RVNameFilter : public RVTemplateFilterAbstract
{
public:
    RVNameFilter()
        : RVTemplateFilterAbstract(RVCategorization({}, {}, {}), RVTemplateConstraints())
    {
    }
    // Rejects null itself, so it can be called for any entry of a list. The comparison is
    // case-sensitive.
    bool accept(RVTemplate *theTemplate) const override
    {
        return theTemplate && theTemplate->name().startsWith(QLatin1Char('a'));
    }
};

/*
 * Four templates: a text-only layout "a1" in two bundle pages, a background "b", a user
 * layout "a2" with a photo, and a theme content layer "c" without areas.
 */
class RVTemplateListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myText.setName(QStringLiteral("a1"));
        myText.setJigType(JIG_TYPE_LAYOUT);
        myText.addAreaDefinition(area(TEXTAREA));
        myText.enableAreaDefinitions();
        myText.setThematicCategories(categories({QStringLiteral("Hochzeit")}), CATEGORY_TYPE_THEMATIC);
        // A second kind of category on the same template, used to show that the list's queries
        // look at the thematic kind only.
        myText.setThematicCategories(categories({QStringLiteral("Pfad")}), CATEGORY_TYPE_PATH);
        // Chains the second page to a1, which makes usedPages() count two for each a1 entry.
        myText.concatinate(&mySecondPage);

        myBackground.setName(QStringLiteral("b"));
        myBackground.setJigType(JIG_TYPE_BACKGROUND);
        myBackground.setThematicCategories(categories({QStringLiteral("Natur")}), CATEGORY_TYPE_THEMATIC);
        myBackground.setThematicCategories(categories({QStringLiteral("1")}), CATEGORY_TYPE_EXAMPLE_TEMPLATE);

        myUserLayout.setName(QStringLiteral("a2"));
        myUserLayout.setJigType(JIG_TYPE_LAYOUT);
        myUserLayout.addAreaDefinition(area(IMAGEAREA));
        myUserLayout.setUserLayout(true);

        myContent.setName(QStringLiteral("c"));
        myContent.setTemplateLayerType(TEMPLATE_CONTENT_2);
    }

    // The new definition has no owner until it is passed to addAreaDefinition(); from then on the
    // template frees it, as the living count in the deletion test shows.
    static RVTemplateAreaDefinition *area(RVAreaTypeEnum theType)
    {
        return new RVTestAreaDefinition(theType, QRectF(0.1, 0.1, 0.3, 0.2));
    }

    // Declared before myText so that it is destroyed after it, since members go in reverse order
    // and myText is chained to this page.
    RVTemplate mySecondPage;
    RVTemplate myText;
    RVTemplate myBackground;
    RVTemplate myUserLayout;
    RVTemplate myContent;
};

/// The answers of every query, so that two lists can be compared at once.
struct Answers
{
    RVTemplateList byFilter;
    RVTemplateList byCategory;
    RVTemplateList userLayouts;
    RVThematicCategorySet categories;
    RVTemplate *background;
    bool onlyText;
    bool someLayout;
    bool someThemeContent;
    int pages;
    QStringList names;

    // The temporary name filter lives until its initializer is finished, which is long enough
    // because filter() returns a finished list. The category query uses a lower-case "natur" and
    // the path category "Pfad" on purpose, so both special cases are part of each comparison.
    explicit Answers(const RVTemplateList &theList)
        : byFilter(theList.filter(std::make_unique<RVNameFilter>().get()))
        , byCategory(
              theList.filter(RVThematicCategorySet(QStringList {QStringLiteral("natur"), QStringLiteral("Pfad")})))
        , userLayouts(theList.filterUserLayout())
        , categories(theList.thematicCategories())
        , background(theList.findBackground())
        , onlyText(theList.hasOnlyTextAreas())
        , someLayout(theList.hasSomeTemplateLayout())
        , someThemeContent(theList.isSomeTemplateThemeContent())
        , pages(theList.usedPages())
        , names(theList.toStringList())
    {
    }

    // Compares field by field. A query added to the struct has to be added here too, or
    // differences in it go unnoticed.
    bool operator==(const Answers &theOther) const
    {
        return byFilter == theOther.byFilter && byCategory == theOther.byCategory &&
            userLayouts == theOther.userLayouts && categories == theOther.categories &&
            background == theOther.background && onlyText == theOther.onlyText && someLayout == theOther.someLayout &&
            someThemeContent == theOther.someThemeContent && pages == theOther.pages && names == theOther.names;
    }
};

} // namespace

TEST_F(RVTemplateListTest, EmptyListAnswers)
{
    const RVTemplateList empty;
    const Answers answers(empty);
    EXPECT_TRUE(answers.byFilter.isEmpty());
    EXPECT_TRUE(answers.byCategory.isEmpty());
    EXPECT_TRUE(answers.categories.isEmpty());
    EXPECT_EQ(answers.background, nullptr);
    // With no entries nothing contradicts "only text", so the answer is true, while the two "some"
    // queries need at least one match and answer false.
    EXPECT_TRUE(answers.onlyText);
    EXPECT_FALSE(answers.someLayout);
    EXPECT_FALSE(answers.someThemeContent);
    EXPECT_EQ(answers.pages, 0);
    EXPECT_TRUE(answers.names.isEmpty());
    // A missing filter lets nothing through; it does not mean "accept everything".
    EXPECT_TRUE(RVTemplateList({&myText}).filter(nullptr).isEmpty());
}

TEST_F(RVTemplateListTest, QueriesKeepOrderAndDuplicates)
{
    // a1 appears twice and not side by side, so a query that sorted or removed duplicates would
    // give a different result.
    const RVTemplateList list({&myUserLayout, &myText, &myBackground, &myText, &myContent});
    const Answers answers(list);
    EXPECT_EQ(answers.byFilter, RVTemplateList({&myUserLayout, &myText, &myText}));
    EXPECT_EQ(answers.userLayouts, RVTemplateList({&myUserLayout}));
    EXPECT_EQ(answers.background, &myBackground);
    EXPECT_FALSE(answers.onlyText);
    EXPECT_TRUE(answers.someLayout);
    EXPECT_TRUE(answers.someThemeContent);
    // each of a1's two bundle pages counts, once per entry
    EXPECT_EQ(answers.pages, 1 + 2 + 1 + 2 + 1);
    EXPECT_EQ(answers.names, QStringList({"a2", "a1", "b", "a1", "c"}));
    EXPECT_TRUE(RVTemplateList({&myText, &myText}).hasOnlyTextAreas());
    EXPECT_TRUE(RVTemplateList({&myText, &myContent}).isSomeTemplateThemeContent());

    const QList<RVJig *> jigs = list.toJigList();
    ASSERT_EQ(jigs.size(), list.size());
    // The cast compares both pointers as RVJig, the type the jig list holds, entry by entry.
    for (int i = 0; i < list.size(); ++i)
        EXPECT_EQ(jigs.at(i), static_cast<RVJig *>(list.at(i)));
    EXPECT_EQ(RVTemplateList(&myBackground), RVTemplateList({&myBackground}));
}

TEST_F(RVTemplateListTest, CategoriesComeFromTheThematicKindOnly)
{
    const RVTemplateList list({&myUserLayout, &myText, &myBackground});
    // "Pfad" is a path category of a1 and "1" the example template of b: neither counts
    EXPECT_EQ(list.filter(categories({QStringLiteral("Pfad"), QStringLiteral("1")})), RVTemplateList());
    // One shared category is enough, and case does not matter: "natur" finds b by its "Natur". The
    // result keeps the list's order, a1 before b, although the category of b is named first.
    EXPECT_EQ(list.filter(categories({QStringLiteral("natur"), QStringLiteral("Hochzeit")})),
              RVTemplateList({&myText, &myBackground}));
    // An empty category set matches no template, not even a2, which was given no categories.
    EXPECT_EQ(list.filter(RVThematicCategorySet()), RVTemplateList());
    // The expected set starts with whatever a2 reports by itself, so the test does not depend on
    // the categories of a fresh template.
    RVThematicCategorySet all = myUserLayout.thematicCategories(CATEGORY_TYPE_THEMATIC);
    all.unite(categories({QStringLiteral("Hochzeit"), QStringLiteral("Natur")}));
    EXPECT_EQ(list.thematicCategories(), all);
}

TEST_F(RVTemplateListTest, NullEntriesAreSkipped)
{
    const QList<RVTemplate *> plain {&myUserLayout, &myText, &myBackground, &myContent};
    // The end position is included, so the null entry is tried in front, between each pair and
    // behind the last template.
    for (int position = 0; position <= plain.size(); ++position) {
        SCOPED_TRACE(position);
        RVTemplateList withNull(plain);
        withNull.insert(position, nullptr);
        EXPECT_TRUE(Answers(withNull) == Answers(RVTemplateList(plain)));
    }
    EXPECT_TRUE(RVTemplateList({nullptr, &myText}).hasOnlyTextAreas());
    EXPECT_EQ(RVTemplateList({nullptr, &myBackground}).findBackground(), &myBackground);
    // The jig list is the exception: it keeps null entries, so its indexes still match those of
    // the template list.
    EXPECT_EQ(RVTemplateList(QList<RVTemplate *> {nullptr}).toJigList(), QList<RVJig *>({nullptr}));
}

TEST_F(RVTemplateListTest, DeleteEntriesFreesEachTemplateOnce)
{
    // The fixture has already created area definitions of its own, so the test compares with this
    // starting count and not with zero.
    const int living = RVTestAreaDefinition::theLiving;
    auto *first = new RVTemplate;
    first->addAreaDefinition(area(IMAGEAREA));
    auto *second = new RVTemplate;
    second->addAreaDefinition(area(TEXTAREA));
    // The same template stands in the list twice with a null between. Deleting entry by entry
    // without noticing the repetition would free it twice.
    RVTemplateList list({first, nullptr, first, second});
    // the list alone owns nothing
    {
        // The copy is destroyed at the end of this block. Both area definitions must still be
        // alive afterwards, which the count of living + 2 confirms.
        const RVTemplateList copy = list;
    }
    EXPECT_EQ(RVTestAreaDefinition::theLiving, living + 2);
    list.deleteEntriesAndClear();
    EXPECT_TRUE(list.isEmpty());
    // Back at the starting count: deleting a template also freed the area definition added to it.
    EXPECT_EQ(RVTestAreaDefinition::theLiving, living);
}

TEST_F(RVTemplateListTest, DebugStreamQuotesTheNames)
{
    QString text;
    // The temporary QDebug is destroyed at the end of the statement, so the text is complete when
    // it is compared. trimmed() removes the space QDebug may leave at the end; the null entry adds
    // neither a name nor an extra space.
    QDebug(&text) << RVTemplateList({&myText, nullptr, &myBackground});
    EXPECT_EQ(text.trimmed(), QStringLiteral("\"a1\" \"b\""));
}

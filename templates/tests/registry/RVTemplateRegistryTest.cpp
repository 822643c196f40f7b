/*
 * Checks the registry's own bookkeeping with templates built in memory, without reading files.
 * Tests insert templates, look them up by name, key, background id or design element id, and
 * remove or clear them, watching the signal where it matters. Name look-up gets the most
 * attention: answers are cached, old spellings are reduced to a nice form, and the earliest
 * registered match wins. The registry is a singleton that holds plain pointers, so it must be
 * emptied after a test before the templates themselves are destroyed.
 */
#include "templates/registry/RVTemplateRegistry.h"

#include "modelbase/jigs/RVJigRegistry.h"
#include "productproperties/context/RVProductContext.h"
#include "productproperties/pages/RVPageType.h"
#include "templates/model/RVMultiColorConfig.h"
#include "templates/model/RVTemplate.h"
#include "testsupport/RVTestWatchdog.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace {
// Templates made here and registered; the registry never deletes them, so the test does.
class RVTemplateRegistryTest : public ::testing::Test
{
protected:
    // Runs before the members are destroyed. Without it the registry would keep pointers to
    // deleted templates into the next test.
    void TearDown() override { RVTemplateRegistry::instance()->clear(); }

    // The test keeps ownership and hands out a plain pointer. Two templates with the same name and
    // no PDF file count as duplicates; a different PDF file gives them different unique names, so
    // both can be registered.
    RVTemplate *make(const QString &theName, const QString &thePdf = QString())
    {
        myTemplates.emplace_back(new RVTemplate);
        RVTemplate *created = myTemplates.back().get();
        created->setName(theName);
        if (!thePdf.isEmpty())
            created->setPDFFile(thePdf);
        return created;
    }
    RVTemplate *background(int theId)
    {
        // The size is read before make() adds the new entry, so the names run bg0, bg1, bg2 and no
        // background is refused as a duplicate.
        RVTemplate *created = make(QStringLiteral("bg%1").arg(myTemplates.size()));
        created->setJigType(JIG_TYPE_BACKGROUND);
        created->setLayerDefinitionBackground(
            RVTemplateBackgroundDefinition(false, theId, RVMultiColorConfig::anyMultiColorConfig()));
        return created;
    }

    RVTemplateRegistry *myRegistry = RVTemplateRegistry::instance();
    // Growing the vector moves the owners, not the templates, so pointers handed out earlier stay
    // valid.
    std::vector<std::unique_ptr<RVTemplate>> myTemplates;
};

} // namespace

TEST_F(RVTemplateRegistryTest, RefusesDuplicatesSilentlyAndPutsInFrontWhenNotAppending)
{
    QSignalSpy reloaded(myRegistry, &RVTemplateRegistry::templatesReloaded);
    RVTemplate *first = make(QStringLiteral("Herbst"));
    RVTemplate *twin = make(QStringLiteral("Herbst"));
    RVTemplate *front = make(QStringLiteral("Winter"));
    // The second argument appends when true and puts in front when false; the third decides
    // whether an insertion is told by the signal.
    EXPECT_TRUE(myRegistry->insertTemplate(first, true, true));
    EXPECT_EQ(reloaded.count(), 1);
    // A refusal leaves ownership untouched: the twin is still usable and is registered further
    // down, after clear().
    EXPECT_FALSE(myRegistry->insertTemplate(twin, true, true));
    EXPECT_FALSE(myRegistry->insertTemplate(nullptr, true, true));
    EXPECT_EQ(reloaded.count(), 1) << "a refusal is not told";
    EXPECT_TRUE(myRegistry->insertTemplate(front, false, false));
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_EQ(myRegistry->getTemplates(), RVTemplateList({front, first}));
    myRegistry->clear();
    EXPECT_TRUE(myRegistry->getTemplates().isEmpty());
    EXPECT_TRUE(myRegistry->insertTemplate(twin, true, false)) << "clear() forgets the unique names";
}

TEST_F(RVTemplateRegistryTest, FindsRegisteredTemplatesByNameOrUniqueName)
{
    RVTemplate *first = make(QStringLiteral("Herbst"));
    RVTemplate *second = make(QStringLiteral("Herbst"), QStringLiteral("b.pdf"));
    // Asked before anything is registered, so a remembered miss for this name exists when the
    // first insertion comes.
    EXPECT_EQ(myRegistry->findTemplateByName(QStringLiteral("Herbst")), nullptr);
    myRegistry->insertTemplate(first, true, false);
    myRegistry->insertTemplate(second, true, false);
    EXPECT_EQ(myRegistry->findTemplateByName(QStringLiteral("Herbst")), first) << "the first registered wins";
    EXPECT_EQ(myRegistry->findTemplateByName(second->uniqueName()), second);
    // Names are compared with their case.
    EXPECT_EQ(myRegistry->findTemplateByName(QStringLiteral("herbst")), nullptr);
}

TEST_F(RVTemplateRegistryTest, NameLookUpCachesMissesUntilTheNextInsertion)
{
    RVTemplate *autumn = make(QStringLiteral("Herbst"), QStringLiteral("a.pdf"));
    EXPECT_EQ(myRegistry->findTemplateByName(QStringLiteral("Herbst")), nullptr);
    myRegistry->insertTemplate(autumn, true, false);
    EXPECT_EQ(myRegistry->findTemplateByName(QStringLiteral("Herbst")), autumn) << "the cached miss is gone";
    EXPECT_EQ(myRegistry->findTemplateByName(autumn->uniqueName()), autumn);
    // An empty name must not match as a prefix of whatever is registered.
    EXPECT_EQ(myRegistry->findTemplateByName(QString()), nullptr);
    EXPECT_EQ(myRegistry->findTemplateByName(QStringLiteral("herbst")), nullptr);
    // An old name with two coordinates finds the template through its nice form.
    const QString old = autumn->uniqueName().section(QLatin1Char(','), 0, 0) + QStringLiteral(",12,-4,") +
        autumn->uniqueName().section(QLatin1Char(','), 1);
    EXPECT_EQ(myRegistry->findTemplateByName(old), autumn) << old.toStdString();
}

// Among thousands of names, every name and unique name registered is found by its text, its
// prefix and its old form, and texts never registered are not, also after clear().
TEST_F(RVTemplateRegistryTest, EveryNameAmongThousandsIsFoundAndNoOtherIs)
{
    // The seed is fixed, so a failure comes back with the same names in the next run.
    std::mt19937 random(20261230);
    const auto randomName = [&] {
        QString name;
        // Gives 4 to 15 lower-case letters, short enough to build thousands of them quickly and
        // long enough that they mostly differ.
        for (int n = 4 + int(random() % 12); n > 0; --n)
            name += QLatin1Char(char('a' + random() % 26));
        return name;
    };
    QHash<QString, RVTemplate *> first;
    QStringList names;
    for (int i = 0; i < 6000; ++i) {
        // Every seventh a name taken before: the first registered must still win.
        const QString name = i % 7 == 0 && !names.isEmpty() ? names.at(int(random() % names.size())) : randomName();
        // The number in the PDF name keeps the unique names apart, so a template with a repeated
        // name is registered too and not refused.
        RVTemplate *made = make(name, QStringLiteral("%1.pdf").arg(i));
        myRegistry->insertTemplate(made, true, false);
        // Remembers only the first template of a name, which is the one the search must return;
        // later ones are registered just to compete with it.
        if (!first.contains(name)) {
            first.insert(name, made);
            names.append(name);
        }
    }
    for (auto it = first.cbegin(); it != first.cend(); ++it) {
        // Assertions that stop the test are used in these loops, so one broken rule gives one
        // message instead of thousands.
        ASSERT_EQ(myRegistry->searchForTemplate(it.key()), it.value()) << it.key().toStdString();
        const QString unique = it.value()->uniqueName();
        ASSERT_EQ(myRegistry->searchForTemplate(unique), it.value()) << unique.toStdString();
        // Puts two coordinates behind the first part of the unique name, as in X,3,-4,Y for X,Y;
        // the search has to see through them.
        const QString old =
            unique.section(QLatin1Char(','), 0, 0) + QStringLiteral(",3,-4,") + unique.section(QLatin1Char(','), 1);
        ASSERT_EQ(myRegistry->searchForTemplate(old), it.value()) << old.toStdString();
    }
    for (int i = 0; i < 6000; ++i) {
        // Upper case never starts a registered name, so no prefix rule can find these.
        const QString other = QStringLiteral("Z") + randomName();
        ASSERT_EQ(myRegistry->searchForTemplate(other), nullptr) << other.toStdString();
    }
    // The texts are still held here, so the same names can be asked again and must now all miss.
    myRegistry->clear();
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        ASSERT_EQ(myRegistry->searchForTemplate(it.key()), nullptr) << it.key().toStdString();
}

// The search answers from names gathered as templates come and go: each change must reach
// them, and the first template in registration order must win, not the first name in sort order.
TEST_F(RVTemplateRegistryTest, NameSearchFollowsRegistrationOrderThroughEveryChange)
{
    // Sorted by name, Herbsta comes before Herbstz, but Herbstz is registered first. An answer
    // taken straight from a sorted list of names would return the wrong template for the prefix.
    RVTemplate *late = make(QStringLiteral("Herbstz"));
    RVTemplate *early = make(QStringLiteral("Herbsta"));
    RVTemplate *twin = make(QStringLiteral("Herbstz"), QStringLiteral("z.pdf"));
    RVTemplate *front = make(QStringLiteral("Herbstz"), QStringLiteral("f.pdf"));
    // Needed for the removal below, since the registry removes nothing but user layouts.
    front->setUserLayout(true);
    const QString prefix = QStringLiteral("Herbst");
    myRegistry->insertTemplate(late, true, false);
    myRegistry->insertTemplate(early, true, false);
    myRegistry->insertTemplate(twin, true, false);
    EXPECT_EQ(myRegistry->searchForTemplate(prefix), late) << "registered first, though sorted last";
    EXPECT_EQ(myRegistry->searchForTemplate(QStringLiteral("Herbstz")), late);
    EXPECT_EQ(myRegistry->searchForTemplate(twin->uniqueName()), twin);

    // Not appended, so it goes to the front and counts as the earliest, ahead of the three
    // registered before it.
    myRegistry->insertTemplate(front, false, false);
    EXPECT_EQ(myRegistry->searchForTemplate(prefix), front);
    EXPECT_EQ(myRegistry->searchForTemplate(QStringLiteral("Herbstz")), front);

    // With the front one gone, two templates named Herbstz remain, and the earlier of them must
    // answer again.
    myRegistry->removeUserLayout(front);
    EXPECT_EQ(myRegistry->searchForTemplate(QStringLiteral("Herbstz")), late);

    myRegistry->clear();
    EXPECT_EQ(myRegistry->searchForTemplate(prefix), nullptr);
    // The twin lost to another template before; after clear() it is the only one, so a leftover
    // order or name would show here.
    myRegistry->insertTemplate(twin, true, false);
    EXPECT_EQ(myRegistry->searchForTemplate(QStringLiteral("Herbstz")), twin);
}

TEST_F(RVTemplateRegistryTest, NiceAndMinimalNameForms)
{
    // Pairs of an old name and its expected nice form. In the second one the coordinates 0 and +0
    // go, while 30 and 40 stay as hue and fading. In "a,-1,-1/b.pdf,rest" the text is first cut
    // behind .pdf and then loses ",-1,-1", which leaves "a/b.pdf".
    const struct
    {
        const char *myOld;
        const char *myNice;
    } CASES[] = {
        {"Herbst,12,-3,normal,x,Deko:Blatt", "Herbst,normal,Deko:Blatt"},
        {"Wiese,0,+0,30,40,normal", "Wiese,hue=30,fading=40,normal"},
        {"Rahmen,5,6,normal,,unknown type", "Rahmen,normal,"},
        {"a,unknown type,unknown type", "a"},
        {"/a/./b/./c", "/a/b/c"},
        {"/home/u/tavello/categories/cards/a.xml,normal", "categories/cards/a.xml,normal"},
        {"x/categories/y/categories/z", "categories/z"},
        {"a,-1,-1/b.pdf,rest", "a/b.pdf"},
        {"x/a.pdf,-1,-1,normal", "x/a.pdf"},
        {"plain", "plain"},
    };
    for (const auto &c : CASES)
        EXPECT_EQ(myRegistry->makeTemplateNameNice(QString::fromLatin1(c.myOld)), QString::fromLatin1(c.myNice))
            << c.myOld;
    // The minimal form keeps the text up to the second comma. For ",,x" both kept parts are empty,
    // so only the comma between them is left.
    EXPECT_EQ(myRegistry->makeTemplateNameMinimal(QStringLiteral("a,b")), QStringLiteral("a,b"));
    EXPECT_EQ(myRegistry->makeTemplateNameMinimal(QStringLiteral("a,b,c,d")), QStringLiteral("a,b"));
    EXPECT_EQ(myRegistry->makeTemplateNameMinimal(QStringLiteral(",,x")), QStringLiteral(","));
}

// The name forms are read by hand; these regular expressions say what they must match.
TEST_F(RVTemplateRegistryTest, NiceNameFormAgreesWithItsRegularExpressionsOnRandomNames)
{
    // Takes the text by value because each step works on the result of the one before; the order
    // of the steps is part of what is being compared.
    const auto byExpressions = [](QString theText) {
        // The anchored patterns must match the whole text, and a dot does not match a newline. A
        // name with a line break in the wrong place is therefore left as it is, and the code under
        // test has to do the same.
        const QRegularExpression deko(
            QRegularExpression::anchoredPattern(QStringLiteral("(.+),[+-]?[0-9]+,[+-]?[0-9]+,normal,.*,(Deko:.*)")));
        const QRegularExpression multiColor(
            QRegularExpression::anchoredPattern(QStringLiteral("(.+),[+-]?[0-9]+,[+-]?[0-9]+,([0-9]+),([0-9]+,.*)")));
        const QRegularExpression position(
            QRegularExpression::anchoredPattern(QStringLiteral("(.+),[+-]?[0-9]+,[+-]?[0-9]+,(.*)")));
        // The first group is greedy and reaches to the last "categories/", so
        // "x/categories/y/categories/z" becomes "categories/z".
        const QRegularExpression folders(QStringLiteral("^(.*/)(categories/.*)"));
        theText.remove(QStringLiteral(",unknown type"));
        QRegularExpressionMatch match = deko.match(theText);
        if (match.hasMatch())
            theText = match.captured(1) + QStringLiteral(",normal,") + match.captured(2);
        // Has to come before the plain position step, which would match as well: in
        // "Wiese,0,+0,30,40,normal" its greedy start would take 30 and 40 for the coordinates and
        // lose the colours.
        match = multiColor.match(theText);
        if (match.hasMatch())
            theText = match.captured(1) + QStringLiteral(",hue=") + match.captured(2) + QStringLiteral(",fading=") +
                match.captured(3);
        match = position.match(theText);
        if (match.hasMatch())
            theText = match.captured(1) + QLatin1Char(',') + match.captured(2);
        // One pass that does not look again at what it wrote: "/././a" becomes "/./a", not "/a".
        theText.replace(QStringLiteral("/./"), QStringLiteral("/"));
        match = folders.match(theText);
        if (match.hasMatch())
            theText.remove(match.captured(1));
        const int pdf = theText.indexOf(QStringLiteral(".pdf"));
        // The 4 keeps the ending itself: "a.pdf,rest" has it at position 1 and is cut to 5
        // characters. The pair ",-1,-1" is removed only in names that contain .pdf; elsewhere it
        // stays unless an earlier step took it.
        if (pdf >= 0) {
            theText.truncate(pdf + 4);
            theText.remove(QStringLiteral(",-1,-1"));
        }
        return theText;
    };
    // Pieces of the name syntax instead of random letters, so that patterns, and near misses of
    // them, come up often. Joined pieces can form new ones, such as "/" and "./", and the line
    // breaks try the limits of the dot.
    const QStringList pieces {QStringLiteral("a"),     QStringLiteral(","),      QStringLiteral("7"),
                              QStringLiteral("12"),    QStringLiteral("+"),      QStringLiteral("-"),
                              QStringLiteral("/"),     QStringLiteral("./"),     QStringLiteral("normal,"),
                              QStringLiteral("Deko:"), QStringLiteral(",Deko:"), QStringLiteral("categories/"),
                              QStringLiteral("\n"),    QStringLiteral("\r"),     QStringLiteral(",unknown type"),
                              QStringLiteral(".pdf"),  QStringLiteral(",-1,-1"), QStringLiteral(",3,-4,")};
    std::mt19937 random(20261229);
    for (int round = 0; round < 20000; ++round) {
        QString name;
        // Takes 0 to 11 pieces, so the empty name is tried too.
        for (int n = int(random() % 12); n > 0; --n)
            name += pieces.at(int(random() % pieces.size()));
        ASSERT_EQ(myRegistry->makeTemplateNameNice(name), byExpressions(name)) << name.toStdString();
    }
}

TEST_F(RVTemplateRegistryTest, BackgroundByIdFallsBackToTheLastWhiteOne)
{
    const RVPageType normal(PAGE_TYPE_NORMAL);
    // With nothing registered there is no white background to fall back to either.
    EXPECT_EQ(myRegistry->findBackgroundByID(7, normal), nullptr);
    RVTemplate *firstWhite = background(201);
    RVTemplate *seven = background(7);
    RVTemplate *lastWhite = background(201);
    for (RVTemplate *each : {firstWhite, seven, lastWhite})
        ASSERT_TRUE(myRegistry->insertTemplate(each, true, false));
    // The search also asks for a page type, so this makes sure that a miss below could only come
    // from the id.
    ASSERT_TRUE(seven->isPageType(normal));
    // An exact id wins although a white background was registered after it; the fallback is used
    // only for an id that nobody has, such as 8.
    EXPECT_EQ(myRegistry->findBackgroundByID(7, normal), seven);
    EXPECT_EQ(myRegistry->findBackgroundByID(8, normal), lastWhite);
}

TEST_F(RVTemplateRegistryTest, OnlyUserLayoutsAreRemovedAndTheirNameForgotten)
{
    QSignalSpy reloaded(myRegistry, &RVTemplateRegistry::templatesReloaded);
    RVTemplate *layout = make(QStringLiteral("Mein"));
    RVTemplate *shipped = make(QStringLiteral("Fest"));
    myRegistry->insertTemplate(layout, true, false);
    myRegistry->insertTemplate(shipped, true, false);
    // Not marked as a user layout, so the call changes nothing and sends no signal.
    myRegistry->removeUserLayout(shipped);
    EXPECT_EQ(myRegistry->getTemplates().size(), 2);
    EXPECT_EQ(reloaded.count(), 0);

    // Marked only after it was registered: what counts is the state at the time of the removal.
    layout->setUserLayout(true);
    // Fills the name cache on purpose, so that the look-up after the removal would find the stale
    // entry if it were kept.
    EXPECT_EQ(myRegistry->findTemplateByName(QStringLiteral("Mein")), layout);
    myRegistry->removeUserLayout(layout);
    EXPECT_EQ(myRegistry->getTemplates(), RVTemplateList(shipped));
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_EQ(myRegistry->findTemplateByName(QStringLiteral("Mein")), nullptr) << "the cache is emptied";
    // A new object with the old name. It would be refused as a duplicate if the removal had left
    // the unique name behind.
    RVTemplate *savedAgain = make(QStringLiteral("Mein"));
    savedAgain->setUserLayout(true);
    EXPECT_TRUE(myRegistry->insertTemplate(savedAgain, true, false)) << "a layout saved again is taken";
}

// GUI code reacts to the signal on the same thread; the registry holds no lock while it tells.
TEST_F(RVTemplateRegistryTest, ASlotCalledDirectlyMayRemoveALayoutAndReload)
{
    // If the registry held its lock while sending the signal, the calls from the slot could block
    // forever, so the test's time is bounded.
    const RVTestWatchdog watchdog(5);
    RVTemplate *layout = make(QStringLiteral("Mein"));
    layout->setUserLayout(true);
    myRegistry->insertTemplate(layout, true, false);
    int calls = 0;
    const QMetaObject::Connection connection = QObject::connect(
        myRegistry, &RVTemplateRegistry::templatesReloaded, myRegistry,
        [&] {
            // Only the first call acts, otherwise the reload in the slot would call it without
            // end. The outer reload makes call 1, the removal inside it call 2 and the inner
            // reload call 3.
            if (++calls == 1) {
                myRegistry->removeUserLayout(layout);
                myRegistry->reloadTemplates();
                EXPECT_EQ(myRegistry->findTemplateByName(QStringLiteral("Mein")), nullptr);
            }
        },
        Qt::DirectConnection);
    myRegistry->reloadTemplates();
    // The slot refers to local variables and the registry outlives them, so the connection must
    // not survive the test.
    QObject::disconnect(connection);
    EXPECT_EQ(calls, 3);
}

TEST_F(RVTemplateRegistryTest, ServesTheTemplateTypesByKey)
{
    RVTemplate *content = make(QStringLiteral("Stern"));
    content->setJigType(JIG_TYPE_CONTENT);
    content->setDesignElementID(42);
    myRegistry->insertTemplate(content, true, false);
    EXPECT_EQ(myRegistry->find(content->createKey()), content);
    // The general jig registry must lead to the same template, not only the template registry
    // asked directly.
    EXPECT_EQ(RVJigRegistry::instance()->find(content->createKey()), content);
    // Type and design element id agree with the registered template and only the name differs, so
    // the name has to count in the comparison.
    EXPECT_EQ(myRegistry->find(RVJigKey(QString(), QStringLiteral("Mond"), JIG_TYPE_CONTENT, 42)), nullptr);
    EXPECT_EQ(
        myRegistry->supportedJigs(),
        QList<RVJigType>({JIG_TYPE_BACKGROUND, JIG_TYPE_CONTENT, JIG_TYPE_LAYOUT, JIG_TYPE_THEME, JIG_TYPE_FRAME}));
    EXPECT_EQ(myRegistry->findTemplateByDesignElementId(42), content);
    EXPECT_EQ(myRegistry->collectAllDesignElementIds(), QSet<int>({42}));
}

TEST_F(RVTemplateRegistryTest, ExampleTemplatesOfAGroupAreTheLastCandidatePerCategory)
{
    const RVThematicCategory group(QStringLiteral("Hochzeit"), QString());
    // Builds and registers a template that belongs to the group through its path category; the
    // example categories say for which entries of the group it may serve as an example.
    const auto categorized = [&](const QString &theName, RVJigType theType, const QStringList &theExamples) {
        RVTemplate *created = make(theName);
        created->setJigType(theType);
        created->setThematicCategories(RVThematicCategorySet(group), CATEGORY_TYPE_PATH);
        created->setThematicCategories(RVThematicCategorySet(theExamples), CATEGORY_TYPE_EXAMPLE_TEMPLATE);
        myRegistry->insertTemplate(created, true, false);
        return created;
    };
    RVTemplate *layout = categorized(QStringLiteral("l"), JIG_TYPE_LAYOUT, {QStringLiteral("2")});
    categorized(QStringLiteral("c1"), JIG_TYPE_CONTENT, {QStringLiteral("1")});
    RVTemplate *second =
        categorized(QStringLiteral("c2"), JIG_TYPE_CONTENT, {QStringLiteral("1"), QStringLiteral("2")});
    categorized(QStringLiteral("other"), JIG_TYPE_CONTENT, {QStringLiteral("9")});
    const RVProductContext context;
    const RVTemplateList all = myRegistry->findAllTemplatesForTemplateGroup(context, group);
    // The template called other counts here as well, since being in the group depends on the path
    // category and not on the examples.
    ASSERT_EQ(all.size(), 4) << "layouts first, then contents";
    EXPECT_EQ(all.first(), layout);
    const QMap<RVThematicCategory, RVTemplate *> examples =
        myRegistry->findExampleTemplatesForTemplateGroup(context, group);
    // Both contents offer themselves for category 1, c1 before c2, and the later one replaces the
    // earlier.
    EXPECT_EQ(examples.value(RVThematicCategory(QStringLiteral("1"), QString())), second);
    // Here c2 and the layout compete. The layout was registered first and also leads the list
    // above, but it still wins, so the examples are not gathered in the order of that list.
    EXPECT_EQ(examples.value(RVThematicCategory(QStringLiteral("2"), QString())), layout)
        << "layouts come after the contents";
    EXPECT_FALSE(examples.contains(RVThematicCategory(QStringLiteral("9"), QString())));
}

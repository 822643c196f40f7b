/*
 * Pins down the behaviour of a single template and of templates chained into a bundle: start
 * values, derived names and keys, mirrored copies, the cached analysis, removal, categories and
 * page sharing. The tests build small templates from the helpers below, change one property at a
 * time and read the derived value again. Two pieces of state outlive a template: the status
 * repository, which RVStatusScope resets, and the counter of living test areas, which is compared
 * with a value noted earlier in the same test. That counter shows who owns an area and when it is
 * freed.
 */
#include "templates/model/RVTemplate.h"

#include "modelbase/jigs/RVJigStatusRepository.h"
#include "templates/model/RVTemplateAnalysis.h"
#include "templates/model/RVTemplateBundle.h"
#include "templates/tests/areas/RVTestAreaDefinition.h"
#include "templates/tests/model/RVTestTheme.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives out a new area by raw pointer. addAreaDefinition() takes it over, and the living counter
// falls again when the template drops its areas.
RVTemplateAreaDefinition *area(RVAreaTypeEnum theType, double theX = 0.1, double theY = 0.1, double theW = 0.3,
                               double theH = 0.2)
{
    return new RVTestAreaDefinition(theType, QRectF(theX, theY, theW, theH), 0, true, AREA_POSITION_ANYWHERE,
                                    QSizeF(1, 1));
}

/// A background named Blau of the theme "normal", with an optional multicolour variant.
std::unique_ptr<RVTemplate> blau(const RVMultiColorConfig &theConfig = RVMultiColorConfig())
{
    auto result = std::make_unique<RVTemplate>();
    result->setJigType(JIG_TYPE_BACKGROUND);
    result->setName(QStringLiteral("Blau"));
    result->setThemes(RVThemeList({rvTestTheme(QStringLiteral("normal"))}));
    // The inner definition is the plain background with id 7; the outer one derives the variant
    // from it. With the default config the result stays single-coloured, so both kinds come from
    // one helper.
    result->setLayerDefinitionBackground(
        RVTemplateBackgroundDefinition(RVTemplateBackgroundDefinition(false, 7, RVMultiColorConfig()), theConfig));
    return result;
}

/// Puts the status back, since the repository outlives the test.
struct RVStatusScope
{
    explicit RVStatusScope(const RVTemplate *theTemplate, RVJigStatusEnum theStatus)
        : myTemplate(theTemplate)
    {
        RVJigStatusRepository::instance()->setStatus(theTemplate, RVJigStatus(theStatus));
    }
    // Sets the status to none, not to an earlier value, so a scope suits templates that had no
    // status before. The template must still exist here.
    ~RVStatusScope() { RVJigStatusRepository::instance()->setStatus(myTemplate, RVJigStatus(JIG_STATUS_NONE)); }
    const RVTemplate *myTemplate;
};

} // namespace

TEST(RVTemplate, StartsWithTheInitialValues)
{
    const RVTemplate t;
    EXPECT_TRUE(t.name().isEmpty());
    EXPECT_EQ(t.templateLayerType(), TEMPLATE_CONTENT_BACKGROUND);
    EXPECT_EQ(t.templateImageSize(), TEMPLATE_IMAGE_DOUBLE_PAGE);
    EXPECT_EQ(int(t.autoThumbSetting()), 3);
    EXPECT_TRUE(t.usableByAssistant());
    EXPECT_TRUE(t.allowHolidays());
    EXPECT_TRUE(t.centerBackgroundIfOnSinglePage());
    EXPECT_FALSE(t.isUserLayout());
    EXPECT_EQ(t.revision(), 0);
    EXPECT_EQ(t.jigType(), JIG_TYPE_NONE);
    EXPECT_EQ(t.designElementID(), 0);
    ASSERT_NE(t.templateBundle(), nullptr);
    // The bundle lists non-const pointers, hence the cast. A new template is already the sole
    // member of a bundle of its own, so templateBundle() needs no null check.
    EXPECT_EQ(t.templateBundle()->templates(), RVTemplateList({const_cast<RVTemplate *>(&t)}));
    EXPECT_EQ(t.countNeededPages(), 1);
    EXPECT_FALSE(t.hasLayout());
    EXPECT_TRUE(t.hasOnlyTexts()) << "no areas count as texts only";
}

TEST(RVTemplate, NamesFoldUmlautsAndEmptyNeedsLowerCase)
{
    RVTemplate t;
    // Umlauts and ß become two letters, so "Grüße" is stored as "Gruesse", while the capital "Ä"
    // turns into a small "ae". The last three rows show that isEmpty() goes by the name and its
    // case: "emptyPage" is empty, "EmptyPage" and the shorter "empt" are not.
    const struct
    {
        QString given, stored;
        bool empty;
    } rows[] = {{QStringLiteral("Grüße"), QStringLiteral("Gruesse"), false},
                {QStringLiteral("Äpfel"), QStringLiteral("aepfel"), false},
                {QStringLiteral("emptyPage"), QStringLiteral("emptyPage"), true},
                {QStringLiteral("EmptyPage"), QStringLiteral("EmptyPage"), false},
                {QStringLiteral("empt"), QStringLiteral("empt"), false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.given.toStdString());
        t.setName(row.given);
        EXPECT_EQ(t.name(), row.stored);
        EXPECT_EQ(t.isEmpty(), row.empty);
    }
}

TEST(RVTemplate, BackgroundNamesAndKeysCarryTheVariant)
{
    const auto plain = blau();
    // The theme id follows the name, and the closing comma belongs to the expected text.
    EXPECT_EQ(plain->uniqueName(), QStringLiteral("Blau,normal,"));
    EXPECT_EQ(plain->createKey().name(), QStringLiteral("Blau"));
    EXPECT_EQ(plain->toolTipName(), plain->uniqueName());

    const auto variant = blau(RVMultiColorConfig(120, 1));
    ASSERT_TRUE(variant->isMultiColor());
    EXPECT_EQ(variant->uniqueName(), QStringLiteral("Blau,hue=120,fading=1,normal,"));
    // The key appends hue and fading straight to the name, so "Blau" with 120 and 1 becomes
    // "Blau120,1". Variants of one background thus get different keys.
    EXPECT_EQ(variant->createKey().name(), QStringLiteral("Blau120,1"));
    // Being brothers takes two variants: the plain background is none, while hue 30 with fading 2
    // is a brother of hue 120 with fading 1.
    EXPECT_FALSE(variant->isMultiColorBrother(plain.get()));
    const auto brother = blau(RVMultiColorConfig(30, 2));
    EXPECT_TRUE(variant->isMultiColorBrother(brother.get()));
}

TEST(RVTemplate, LayoutNamesCarryFilesAndTheBundlePredecessor)
{
    RVTemplate first;
    first.setJigType(JIG_TYPE_LAYOUT);
    first.setName(QStringLiteral("P1"));
    first.setThemes(RVThemeList({rvTestTheme(QStringLiteral("normal"))}));
    // The "./" shows which names clean the path: uniqueName() shortens it to "a/bild.jpg", while
    // the key and the tool tip keep it as given.
    first.fileParts().setImageFile(QStringLiteral("a/./bild.jpg"));
    first.setPDFFile(QStringLiteral("p.pdf"));
    EXPECT_EQ(first.uniqueName(), QStringLiteral("P1,normal,a/bild.jpg,p.pdf"));
    EXPECT_EQ(first.createKey().sourceFile(), QStringLiteral("a/./bild.jpg;p.pdf"));
    EXPECT_EQ(first.toolTipName(), QStringLiteral("P1\nnormal\na/./bild.jpg\np.pdf"));
    // Both the short name and the full unique name are accepted.
    EXPECT_TRUE(first.matchesName(QStringLiteral("P1")));
    EXPECT_TRUE(first.matchesName(first.uniqueName()));

    // the file parts' setters empty the cache
    first.setPDFFile(QString());
    EXPECT_EQ(first.uniqueName(), QStringLiteral("P1,normal,a/bild.jpg"));

    auto *second = new RVTemplate;
    second->setJigType(JIG_TYPE_LAYOUT);
    second->setName(QStringLiteral("P2"));
    // Links the second template behind the first. Its unique name then ends with the whole unique
    // name of its predecessor, so it depends on a template other than itself.
    first.concatinate(second);
    ASSERT_EQ(second->previousBundleTemplate(), &first);
    EXPECT_TRUE(second->uniqueName().endsWith(QStringLiteral(",childOf=") + first.uniqueName()))
        << second->uniqueName().toStdString();
    // Deleting a bundle member takes it out of the bundle, which leaves the first template alone
    // in its list.
    delete second;
    EXPECT_EQ(first.templateBundle()->templates(), RVTemplateList({&first}));
}

TEST(RVTemplate, NameVariantsCoverEveryThemeAndLatin1ReadAsUtf8)
{
    RVTemplate t;
    t.setJigType(JIG_TYPE_LAYOUT);
    t.setName(QStringLiteral("Mohn"));
    t.setThemes(RVThemeList({rvTestTheme(QStringLiteral("Blüte")), rvTestTheme(QStringLiteral("normal"))}));
    const QStringList variants = t.nameVariants();
    // Two themes give two variants. The misread Latin-1 form is matched below without being listed
    // as a third.
    EXPECT_EQ(variants.size(), 2);
    EXPECT_TRUE(variants.contains(QStringLiteral("Mohn,normal")));
    EXPECT_TRUE(t.matchesNameVariants(QStringLiteral("Mohn,Blüte")));
    // UTF-8 bytes that were taken for Latin-1
    EXPECT_TRUE(t.matchesNameVariants(QString::fromLatin1(QStringLiteral("Mohn,Blüte").toUtf8())));
    // The bare name is no variant, as the theme is missing, although matchesName() accepts a bare
    // name.
    EXPECT_FALSE(t.matchesNameVariants(QStringLiteral("Mohn")));
}

TEST(RVTemplate, MirroredCopiesAreNamedByTheirRule)
{
    RVTemplate source;
    source.setJigType(JIG_TYPE_LAYOUT);
    source.setDesignElementID(12);
    source.setName(QStringLiteral("L1"));
    source.setStayOnPage(true);
    source.addAreaDefinition(area(IMAGEAREA, 0.1, 0.2, 0.3, 0.4));
    const QString sourceName = source.uniqueName();
    // Taken after the source has its area, so that area is part of the base count.
    const int living = RVTestAreaDefinition::theLiving;

    const struct
    {
        RVTemplateMirrorRule rule;
        QString name;
    } rows[] = {{MIRROR_NONE, QStringLiteral("L1")},
                {MIRROR_X_AXIS, QStringLiteral("L1_X-AXIS")},
                {MIRROR_BOTH, QStringLiteral("L1_X-AXIS,Y-AXIS")},
                {MIRROR_BOTH_NO_ROTATE, QStringLiteral("L1_X-AXIS-NO-ROTATE,Y-AXIS-NO-ROTATE")}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        // The copy lives for one round of the loop; its destructor must free its area before the
        // next round counts again.
        RVTemplate copy(&source, row.rule);
        EXPECT_EQ(copy.name(), row.name);
        EXPECT_EQ(copy.designElementID(), 12);
        EXPECT_TRUE(copy.stayOnPage());
        EXPECT_EQ(copy.revision(), source.revision());
        // A copy does not join the bundle of its source but starts one of its own.
        EXPECT_NE(copy.templateBundle(), source.templateBundle());
        EXPECT_EQ(copy.templateBundle()->templates(), RVTemplateList({&copy}));
        ASSERT_EQ(copy.areaDefinitions().size(), 1);
        // One more than before: the copy owns a clone of the area and does not share the source's.
        EXPECT_EQ(RVTestAreaDefinition::theLiving, living + 1);
        // Reading the unique name here, before the image file is set, also fills the cache. The
        // check after the setter therefore shows that the copy empties its own cached name.
        if (row.rule == MIRROR_NONE)
            EXPECT_EQ(copy.uniqueName(), sourceName);
        else
            EXPECT_EQ(copy.uniqueName(), row.name + QLatin1Char(',') + source.themeName());
        // the copy's file parts tell the copy, not the source
        copy.fileParts().setImageFile(QStringLiteral("x.jpg"));
        EXPECT_TRUE(copy.uniqueName().contains(QStringLiteral("x.jpg")));
    }
    EXPECT_EQ(RVTestAreaDefinition::theLiving, living);
    EXPECT_EQ(source.uniqueName(), sourceName);
    // The rectangle is taken by value in the same statement, since the temporary template and its
    // areas are gone after it. The source area starts at 0.2 and is 0.4 high, so mirrored it
    // starts at 1 - 0.2 - 0.4 = 0.4.
    const QRectF mirrored = RVTemplate(&source, MIRROR_X_AXIS).areaDefinitions().first()->rotatedRect().rectF();
    EXPECT_NEAR(mirrored.top(), 0.4, 1e-9);
}

TEST(RVTemplate, AnalysisIsKeptUntilTheAreasChange)
{
    RVTemplate t;
    t.addAreaDefinition(area(IMAGEAREA));
    const RVTemplateAnalysis *first = t.analysis();
    ASSERT_NE(first, nullptr);
    // Comparing pointers shows that the second call returns the kept object and does not analyse
    // again.
    EXPECT_EQ(t.analysis(), first);
    EXPECT_EQ(first->getTemplate(), &t);
    t.addAreaDefinition(nullptr);
    EXPECT_EQ(t.analysis(), first) << "a null area changes nothing";

    // The count includes the first area, so two areas make living + 1 and none makes living - 1.
    const int living = RVTestAreaDefinition::theLiving;
    t.addAreaDefinition(area(TEXTAREA));
    // The kept analysis knew one image area only; the text area shows up because adding it made
    // the analysis stale.
    EXPECT_EQ(t.countFotos(), 1);
    EXPECT_EQ(t.countTexts(), 1);
    EXPECT_FALSE(t.hasOnlyTexts());
    t.analysis();
    // The template gets its own areas back. They must not be freed as the old content, so the
    // count stays at living + 1.
    t.setAreaDefinitions(t.areaDefinitions());
    EXPECT_EQ(RVTestAreaDefinition::theLiving, living + 1);
    // Gives the following removal an analysis to drop.
    t.analysis();
    t.removeAreaDefinitions();
    EXPECT_FALSE(t.hasLayout());
    EXPECT_EQ(RVTestAreaDefinition::theLiving, living - 1);
    // hasLayout() turns true although the template holds no area at this point.
    t.enableAreaDefinitions();
    EXPECT_TRUE(t.hasLayout());
    t.analysis(); // freed with the template, under LSan
}

TEST(RVTemplate, MayNotBeRemovedForId201OrCoverPages)
{
    RVTemplate t;
    EXPECT_FALSE(t.mayBeRemoved()) << "without page types it is meant for every page, covers too";
    t.setPageConstraint(RVPageConstraint(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_LEFT));
    EXPECT_TRUE(t.mayBeRemoved());
    // Id 201 alone forbids removal, even on a normal page. Going back to id 5 makes sure that the
    // refusals in the loop come from the page type.
    t.setDesignElementID(201);
    EXPECT_FALSE(t.mayBeRemoved());
    t.setDesignElementID(5);
    for (const RVPageTypeEnum type :
         {PAGE_TYPE_CLAMP_COVER_FRONT, PAGE_TYPE_CLAMP_COVER_BACK, PAGE_TYPE_CROMOLINEN, PAGE_TYPE_LEATHER}) {
        t.setPageConstraint(RVPageConstraint(RVPageType(type), PAGE_ALIGNMENT_LEFT));
        EXPECT_FALSE(t.mayBeRemoved()) << int(type);
    }
    t.setPageConstraint(RVPageConstraint(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_LEFT));
    // Shows that the refusals above were not sticky: the answer follows the present constraint.
    EXPECT_TRUE(t.mayBeRemoved());
}

TEST(RVTemplate, CategoriesFollowTheUserStatus)
{
    RVTemplate t;
    t.setName(QStringLiteral("Status"));
    const RVThematicCategorySet animals(QStringList {QStringLiteral("Tiere")});
    t.setThematicCategories(animals, CATEGORY_TYPE_THEMATIC);
    t.setThematicCategories(animals, CATEGORY_TYPE_PATH);
    EXPECT_EQ(t.thematicCategories(CATEGORY_TYPE_THEMATIC), animals);
    {
        // The braces end each scope before the next status is set, and the last one before the
        // held sets are compared.
        const RVStatusScope scope(&t, JIG_STATUS_FAVOURITE);
        EXPECT_EQ(t.thematicCategories(CATEGORY_TYPE_THEMATIC), animals.plusFavourites());
    }
    {
        const RVStatusScope scope(&t, JIG_STATUS_RECYCLE_BIN);
        // The recycle bin replaces the thematic categories and empties the path categories,
        // whereas a favourite keeps its own and gains one kind more.
        EXPECT_EQ(t.thematicCategories(CATEGORY_TYPE_THEMATIC), RVThematicCategorySet::createRecycleBinCategory());
        EXPECT_TRUE(t.thematicCategories(CATEGORY_TYPE_PATH).isEmpty());
    }
    {
        const RVStatusScope scope(&t, JIG_STATUS_HIDDEN);
        EXPECT_TRUE(t.thematicCategories(CATEGORY_TYPE_THEMATIC).isEmpty());
    }
    EXPECT_EQ(t.categorization().categories(CATEGORY_TYPE_THEMATIC), animals) << "the held sets stay";
}

TEST(RVTemplate, UserLayoutAddsMyLayoutsOnce)
{
    RVTemplate t;
    const RVThematicCategory mine(QStringLiteral("Meine Layouts"), QString());
    t.setUserLayout(true);
    // Setting the flag again must not add the category a second time.
    t.setUserLayout(true);
    EXPECT_TRUE(t.isUserLayout());
    EXPECT_EQ(t.thematicCategories(CATEGORY_TYPE_THEMATIC), RVThematicCategorySet(mine));
    t.setUserLayout(false);
    EXPECT_FALSE(t.isUserLayout());
    // Clearing the flag leaves the category in place, so the two do not go hand in hand.
    EXPECT_EQ(t.thematicCategories(CATEGORY_TYPE_THEMATIC), RVThematicCategorySet(mine));
}

TEST(RVTemplate, LayoutOnThisPageLooksAcrossSharedPages)
{
    // T1 stays on its page with T2; only T2 has areas. T3 has its own page.
    auto *t1 = new RVTemplate;
    auto *t2 = new RVTemplate;
    auto *t3 = new RVTemplate;
    t1->setStayOnPage(true);
    t2->addAreaDefinition(area(IMAGEAREA));
    t1->concatinate(t2);
    // Called on the first template again, it still puts the third at the end, behind the second,
    // as the order in effectiveJigs() shows.
    t1->concatinate(t3);
    EXPECT_TRUE(t1->hasLayoutOnThisPage());
    EXPECT_TRUE(t2->hasLayoutOnThisPage());
    EXPECT_FALSE(t3->hasLayoutOnThisPage());
    // The first two share one page and the third needs its own, which makes 2.
    EXPECT_EQ(t1->countNeededPages(), 2);
    // Asked at the last member, the list still covers the whole bundle from its start.
    EXPECT_EQ(t3->effectiveJigs(), QList<RVJig *>({t1, t2, t3}));
    EXPECT_TRUE(t3->inSameBundle(t1));
    // Removes the middle member, then the first. The bundle has to close the gap each time, so the
    // remaining template ends up as its own first.
    delete t2;
    delete t1;
    EXPECT_EQ(t3->firstBundleTemplate(), t3);
    delete t3;
}

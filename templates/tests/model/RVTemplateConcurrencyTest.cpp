/*
 * Runs 32 threads that build, copy, analyse and destroy their own templates while reading one
 * common set of constraints and one common background. What is under test is the implicit sharing
 * beneath these objects: copies made on many threads must not disturb each other or the originals.
 * A counter of living area definitions shows at the end that nothing was left behind.
 */
#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateAnalysis.h"
#include "templates/model/RVTemplateBundle.h"
#include "templates/tests/areas/RVTestAreaDefinition.h"
#include "testsupport/RVThreadsTogether.h"

#include <atomic>
#include <gtest/gtest.h>

// Loading jobs build their own templates on pool threads while the constraints and the
// background definition they start from are shared.
TEST(RVTemplateConcurrency, EachThreadBuildsNamesAnalysesAndDestroysItsOwn)
{
    const RVTemplateConstraints sharedConstraints(RVProductContext(RVProductType(QStringLiteral("SF20"))),
                                                  RVPageType(PAGE_TYPE_NORMAL));
    const RVTemplateBackgroundDefinition sharedBackground(false, 7, RVMultiColorConfig());
    delete new RVTemplate; // the theme factory is made once at start, as in the program
    // Taken after the first template has come and gone and before the threads start, so it is a
    // steady baseline for the last check.
    const int living = RVTestAreaDefinition::theLiving;
    std::atomic<int> failures {0};
    rvRunTogether(32, [&](int theIndex) {
        for (int i = 0; i < 20; ++i) {
            auto *first = new RVTemplate;
            first->setJigType(JIG_TYPE_LAYOUT);
            first->setName(QStringLiteral("Grüße%1").arg(theIndex));
            first->setPageConstraint(RVPageConstraint(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_LEFT));
            // Deriving a variant must detach from the shared background; the condition below
            // checks that the original still has no colour.
            first->setLayerDefinitionBackground(
                RVTemplateBackgroundDefinition(sharedBackground, RVMultiColorConfig(30 * (theIndex % 12), i % 3)));
            // Gives one to five areas, depending on the pass, with the index serving as position
            // and rotation.
            for (int a = 0; a <= i % 5; ++a)
                first->addAreaDefinition(new RVTestAreaDefinition(IMAGEAREA, QRectF(0.1 * a, 0.1, 0.1, 0.2), a, true,
                                                                  AREA_POSITION_ANYWHERE, QSizeF(1, 1)));
            auto *second = new RVTemplate(first, MIRROR_Y_AXIS);
            first->concatinate(second);
            const RVTemplateConstraints copy = sharedConstraints;
            if (!first->analysis() || !second->analysis() || first->uniqueName().isEmpty() ||
                !second->uniqueName().endsWith(QStringLiteral("childOf=") + first->uniqueName()) ||
                second->name() != first->name() + QStringLiteral("_Y-AXIS") || first->countNeededPages() != 2 ||
                !copy.isPageType(RVPageType(PAGE_TYPE_NORMAL)) || sharedBackground.isMultiColor())
                ++failures;
            // On odd passes the mirrored copy is destroyed before its source, on even passes after
            // it.
            if (i % 2)
                std::swap(first, second);
            delete first;
            delete second;
        }
    });
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(RVTestAreaDefinition::theLiving, living);
}

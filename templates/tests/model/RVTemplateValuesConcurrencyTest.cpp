/*
 * Runs the template's value types in 32 threads at once and counts wrong results. The threads copy
 * from two shared constants, change only their copies and check that the constants kept their
 * values. Each thread also parses an id and normalises a rotation that depend on its index, so
 * results mixed up between threads would show.
 */
#include "templates/model/RVTemplateBackgroundDefinition.h"
#include "templates/model/RVTemplateConstraints.h"
#include "templates/model/RVTemplateDefaultRotation.h"
#include "testsupport/RVThreadsTogether.h"

#include <QDomDocument>

#include <atomic>
#include <gtest/gtest.h>

// Shared values are copied and detached from many threads; the id detection is serialised.
TEST(RVTemplateValuesConcurrency, CopiesAndDetectionFromManyThreads)
{
    const RVTemplateConstraints shared(RVProductContext(RVProductType(QStringLiteral("SF20"))),
                                       RVPageType(PAGE_TYPE_NORMAL));
    const RVTemplateBackgroundDefinition sharedBackground(false, 7, RVMultiColorConfig());
    // Atomic, because the threads all add to it; the one expectation comes after the run.
    std::atomic<int> failures {0};
    rvRunTogether(32, [&](int theIndex) {
        for (int i = 0; i < 50; ++i) {
            RVTemplateConstraints copy = shared;
            // The change must detach the copy: it becomes a spine page while the shared value
            // stays a normal one.
            copy.setPageConstraint(RVPageConstraint(RVPageType(PAGE_TYPE_SPINE), PAGE_ALIGNMENT_LEFT));
            if (!copy.isPageType(RVPageType(PAGE_TYPE_SPINE)) || !shared.isPageType(RVPageType(PAGE_TYPE_NORMAL)))
                ++failures;
            // Hues run from 0 to 330 in steps of 30; index 13, for instance, gives 30 * 1 = 30.
            const RVTemplateBackgroundDefinition variant(sharedBackground, RVMultiColorConfig(30 * (theIndex % 12), 1));
            if (variant.backgroundID() != 7 || sharedBackground.isMultiColor())
                ++failures;
            QDomDocument document;
            QDomElement element = document.createElement(QStringLiteral("template"));
            // The id comes from the digits in the file name, so "bg7.png" must give 7.
            element.setAttribute(QStringLiteral("filename"), QStringLiteral("bg%1.png").arg(theIndex));
            if (RVTemplateBackgroundDefinition(element.attributes()).backgroundID() != theIndex)
                ++failures;
            // Negative angles wrap into 0 to 359: -5 becomes 355, and the outer modulo turns the
            // 360 of index 0 into 0.
            if (RVTemplateDefaultRotation(true, -theIndex).rotation() != (360 - theIndex) % 360)
                ++failures;
        }
    });
    EXPECT_EQ(failures.load(), 0);
}

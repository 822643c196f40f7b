/*
 * Eight workers look up distributors in the one registry and draw from them, while a further
 * thread keeps asking the shared cache for thumbnails and invalidating some. The backgrounds are
 * registered before the first thread starts, and the workers differ in flags, hues and
 * distribution, so that several distributors are built at the same time.
 */
#include "templates/layout/RVBackgroundDistributorAbstract.h"
#include "templates/layout/RVBackgroundDistributorRegistry.h"
#include "templates/tests/layout/RVBackgroundFixture.h"
#include "testsupport/RVTestWatchdog.h"
#include "testsupport/RVThreadsTogether.h"

#include <atomic>
#include <thread>

using RVBackgroundDistributorConcurrency = RVBackgroundFixture;

TEST_F(RVBackgroundDistributorConcurrency, BuiltOnManyThreadsWhileTheGuiAsksAndInvalidates)
{
    RVTestWatchdog watchdog(300);
    background(QStringLiteral("Weiss"), 201, Qt::white);
    background(QStringLiteral("Schwarz"), 212, Qt::black);
    RVTemplateList flat;
    // Hues 0 to 315 in steps of 45 give eight backgrounds with the ids 300 to 615, one for each
    // worker.
    for (int hue = 0; hue < 360; hue += 45)
        flat.append(background(QStringLiteral("flat%1").arg(hue), 300 + hue, QColor::fromHsv(hue, 255, 230),
                               QStringLiteral("Einfarbig")));
    const RVTemplateList variants = multiColorBackgrounds();

    std::atomic<bool> building {true};
    std::thread gui([&] {
        int round = 0;
        while (building) {
            RVTemplate *each = variants.at(round % variants.count());
            cache()->thumbnail(RVTemplateThumbnailContext::createQuadraticExample(each, 200),
                               RVBackgroundJobPriorityNormal);
            // Rounds 0, 7 and 14 hit entries 0, 7 and 6; as 7 and 8 share no factor, all eight get
            // their turn.
            if (round % 7 == 0)
                cache()->invalidate(flat.at(round % flat.count()));
            ++round;
        }
    });
    std::atomic<int> filled {0};
    rvRunTogether(8, [&](int theIndex) {
        RVBackgroundStrategy strategy;
        strategy.setBackgroundFlags(RVBackgroundFlags(BACKGROUND_COLORFUL | BACKGROUND_FLAT_COLOR |
                                                      (theIndex % 2 ? BACKGROUND_WHITE : BACKGROUND_BLACK)));
        strategy.setBackgroundHues({0, 30 * theIndex, 330});
        // Workers 0, 3 and 6 ask for round robin, the others for nearest neighbour.
        strategy.setExplicitDistributionStrategy(theIndex % 3 ? DISTRIBUTION_NEAREST_NEIGHBOUR
                                                              : DISTRIBUTION_ROUND_ROBIN);
        strategy.registerTemplate(flat.at(theIndex % flat.count()));
        RVBackgroundDistributorAbstract *distributor =
            RVBackgroundDistributorRegistry::instance()->findManager(product(), strategy);
        if (distributor->countBackgrounds() > 0)
            ++filled;
        for (int pick = 0; pick < 10; ++pick)
            distributor->selectTemplate(RVFotoList());
        distributor->anyTemplate();
        distributor->allBackgrounds();
    });
    // The flag has to fall before the join, or the loop would never end; a thread destroyed
    // without a join would terminate the process.
    building = false;
    gui.join();
    EXPECT_EQ(filled, 8);
}

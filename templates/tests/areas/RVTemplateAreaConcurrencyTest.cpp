/*
 * Eight threads parse the same six-area layout, make a mirrored copy of the areas and write that
 * copy as XML, ten times each. Lists and documents are local to a round, so the threads meet in
 * the registries behind the areas, the registered template and two atomics. A pass with a wrong
 * image, template or number of elements raises a counter, which is checked once the threads have
 * run.
 */
#include "templates/areas/RVTemplateAreaDefinitionList.h"
#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/tests/areas/RVAreaKindsFixture.h"
#include "testsupport/RVThreadsTogether.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {
using RVTemplateAreaConcurrency = RVAreaKindsFixture;
} // namespace

// Loading jobs read the areas of their templates on pool threads at once: the photo, SVG image,
// relationship and template registries and the calendar schemas behind them are shared.
TEST_F(RVTemplateAreaConcurrency, EachThreadReadsWritesAndMirrorsItsOwnAreas)
{
    RVTemplate background;
    background.setName(QStringLiteral("Wiese"));
    // Registered templates are complete, their unique name made, before jobs name them.
    background.uniqueName();
    // The registry hands out the address of this local object, so clear() below has to run before
    // the object goes out of scope.
    RVTemplateRegistry::instance()->insertTemplate(&background, true, false);
    const QString layout = withPhoto(QStringLiteral(
        R"(<layout width="1000" height="500"><imagearea left="1" top="2" right="300" bottom="200">)"
        R"(<image fileName="$PHOTO" zoomFactor="2" fading="m"/></imagearea>)"
        R"(<svgarea left="0" top="0" right="500" bottom="500"><svg_image fileName="categories/motive/stern.svg"/></svgarea>)"
        R"(<textarea left="10" top="10" right="210" bottom="60" defaulttext="x"/>)"
        R"(<calendararea left="0" top="250" right="1000" bottom="500" colorschema="Rot" layoutschema="Monat"/>)"
        R"(<backgroundarea><templateref type="TEMPLATE_CONTENT_BACKGROUND">Wiese</templateref></backgroundarea>)"
        R"(<qrcodearea video="/videos/a.mp4"/></layout>)"));
    std::atomic<int> failures {0};
    std::atomic<RVSVGImageAbstract *> firstImage {nullptr};
    rvRunTogether(8, [&](int) {
        for (int round = 0; round < 10; ++round) {
            RVTemplateAreaDefinitionList list;
            for (auto &area : readAll(layout))
                list.append(area.release());
            const RVTemplateAreaDefinitionList mirrored(list, MIRROR_Y_AXIS);
            QDomDocument document;
            QDomElement root = document.createElement(QStringLiteral("template"));
            mirrored.buildXML(root, QSize(1000, 500));
            // The casts by index rely on the order in the layout text: 1 is the svgarea, 4 the
            // backgroundarea.
            RVSVGImageAbstract *image = static_cast<RVTemplateAreaDefinitionSVG *>(list.at(1))->svg();
            RVSVGImageAbstract *expected = nullptr;
            // The first pass to arrive swaps its pointer in for null; later swaps fail and leave
            // it there, so all passes must see one image object. A failed swap overwrites
            // expected, hence a new null per round.
            firstImage.compare_exchange_strong(expected, image);
            const auto *backgroundArea = static_cast<RVTemplateAreaDefinitionBackground *>(list.at(4));
            if (list.size() != 6 || !image || image != firstImage.load() ||
                backgroundArea->templates().value(TEMPLATE_CONTENT_BACKGROUND) != &background ||
                root.firstChildElement().childNodes().count() != 6)
                ++failures;
        }
    });
    RVTemplateRegistry::instance()->clear();
    EXPECT_EQ(failures.load(), 0);
}

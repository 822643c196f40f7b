/*
 * Checks how distributors sort backgrounds into lists keyed by hue and how they pick from them.
 * Several tests start from the strategy of nothing() and insert marker addresses by hand, which
 * shows the search order without any pictures. The others register backgrounds through the fixture
 * and let the distributor fill its own lists from flags, hues or explicit names. A colour is
 * looked up under its hue rounded to a multiple of 30, while 12 and 13 are the keys of two extra
 * lists that serve grey. The turn between those two is shared by the whole process, so the order
 * of draws matters even across distributors.
 */
#include "templates/layout/RVBackgroundDistributorNearestNeighbour.h"
#include "templates/layout/RVBackgroundDistributorRegistry.h"
#include "templates/layout/RVBackgroundDistributorRoundRobin.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"
#include "templates/tests/layout/RVBackgroundFixture.h"

using RVBackgroundDistributorTest = RVBackgroundFixture;

namespace {

/// A strategy that admits nothing, for distributors filled by hand.
RVBackgroundStrategy nothing()
{
    RVBackgroundStrategy strategy;
    // A new strategy starts with the twelve hues 0 to 330 and no flags, so the hues have to be
    // emptied explicitly.
    strategy.setBackgroundHues({});
    return strategy;
}

/// Stand-ins put into the hue lists by hand; only their addresses count.
struct Markers
{
    // Sixteen entries, so that the special keys 12 and 13 can serve as indices too. The markers
    // are declared ahead of the distributors in each test and therefore outlive the pointers
    // stored there.
    RVTemplate each[16];
    RVTemplate *at(int theIndex) { return &each[theIndex]; }
};

/// The hue of thePixel rounded to a multiple of 30 below 360.
int hueOf(QRgb thePixel)
{
    // hsvHue() is -1 for a colour without hue, which max turns into 0. Hue 20 gives 35 / 30 * 30 =
    // 30; hue 350 gives 365 / 30 * 30 = 360, and the remainder makes it 0.
    return (std::max(0, QColor(thePixel).hsvHue()) + 15) / 30 * 30 % 360;
}

} // namespace

TEST_F(RVBackgroundDistributorTest, PictureColours)
{
    QImage picture(9, 9, QImage::Format_RGB32);
    picture.fill(Qt::black);
    EXPECT_EQ(RVBackgroundDistributorAbstract::calculatePredominantColor(picture), QColor(Qt::black));
    picture.fill(Qt::white);
    EXPECT_EQ(RVBackgroundDistributorAbstract::calculatePredominantColor(picture), QColor(Qt::white));
    QImage tiny(3, 3, QImage::Format_RGB32);
    tiny.fill(Qt::black);
    // Both pixels have the value 200. Row by row the red one at (2, 1) would be met first, column
    // by column the blue one at (1, 2); a later pixel that is merely equal must not replace it.
    tiny.setPixel(2, 1, qRgb(200, 0, 0));
    tiny.setPixel(1, 2, qRgb(0, 0, 200));
    EXPECT_EQ(RVBackgroundDistributorAbstract::calculatePredominantColor(tiny), QColor(0, 0, 200))
        << "equal brightness: the first column by column";
    // Without any photo there is nothing to average, and a neutral grey is the answer.
    EXPECT_EQ(RVBackgroundDistributorAbstract::calculatePredominantColor(RVFotoList()), QColor(Qt::gray));
    const RVFotoList photos({photoOf(QColor(200, 0, 0)), photoOf(QColor(0, 100, 50))});
    // The mean of each channel over both photos: (200 + 0) / 2 = 100, (0 + 100) / 2 = 50 and (0 +
    // 50) / 2 = 25.
    EXPECT_EQ(RVBackgroundDistributorAbstract::calculatePredominantColor(photos), QColor(100, 50, 25));
}

TEST_F(RVBackgroundDistributorTest, SearchOrderFromTheRoundedHue)
{
    Markers markers;
    // from hue 100: 90, then 120 and 60, 150 and 30, the special lists, 180 and 0, 210 and 330
    const int order[] = {90, 120, 60, 150, 30, 12, 180, 0, 210, 330};
    const int count = int(sizeof(order) / sizeof(order[0]));
    // Each round leaves out the lists before first, so the next one in the order has to win. With
    // first = 3 the lists 90, 120 and 60 are missing and 150 is the best that remains.
    for (int first = 0; first < count; ++first) {
        SCOPED_TRACE(order[first]);
        RVBackgroundDistributorNearestNeighbour distributor(nothing(), product());
        for (int i = first; i < count; ++i)
            distributor.insertIntoTemplateList(markers.at(i), order[i]);
        EXPECT_EQ(distributor.findBestTemplate(QColor::fromHsv(100, 200, 200)), markers.at(first));
    }
    RVBackgroundDistributorNearestNeighbour empty(nothing(), product());
    EXPECT_EQ(empty.findBestTemplate(QColor::fromHsv(100, 200, 200)), nullptr);

    RVBackgroundDistributorNearestNeighbour wrap(nothing(), product());
    wrap.insertIntoTemplateList(markers.at(0), 0);
    wrap.insertIntoTemplateList(markers.at(1), 330);
    EXPECT_EQ(wrap.findBestTemplate(QColor::fromHsv(350, 200, 200)), markers.at(0)) << "350 rounds to 360, that is 0";
    // Keys run from 0 to 330, so a step past either end must come back into the circle, or the
    // lookup would miss the neighbouring list.
    EXPECT_EQ(wrap.normalizeHue(360), 0);
    EXPECT_EQ(wrap.normalizeHue(-30), 330);
}

TEST_F(RVBackgroundDistributorTest, SpecialListsAlternate)
{
    Markers markers;
    // Equal channels mean no saturation and no hue, which sends the search to the lists 12 and 13.
    const QColor grey(128, 128, 128);
    // the turn is one flag for the process: a list of 13 alone leaves 12 next
    RVBackgroundDistributorNearestNeighbour sepiaOnly(nothing(), product());
    // This draw also fixes the starting turn, whatever earlier tests in the same process left
    // behind.
    sepiaOnly.insertIntoTemplateList(markers.at(13), 13);
    EXPECT_EQ(sepiaOnly.findBestTemplate(grey), markers.at(13));

    RVBackgroundDistributorNearestNeighbour distributor(nothing(), product());
    distributor.insertIntoTemplateList(markers.at(12), 12);
    distributor.insertIntoTemplateList(markers.at(13), 13);
    EXPECT_EQ(distributor.findBestTemplate(grey), markers.at(12));
    EXPECT_EQ(distributor.findBestTemplate(grey), markers.at(13));
    EXPECT_EQ(distributor.findBestTemplate(grey), markers.at(12));

    // and a list of 12 alone leaves 13 next, for every distributor
    RVBackgroundDistributorNearestNeighbour greyOnly(nothing(), product());
    greyOnly.insertIntoTemplateList(markers.at(12), 12);
    EXPECT_EQ(greyOnly.findBestTemplate(grey), markers.at(12));
    // The turn stood at 13 before greyOnly had to serve 12 instead. A flag flipped on each draw
    // would now ask for 12; the expected 13 shows that it follows the list last served.
    EXPECT_EQ(distributor.findBestTemplate(grey), markers.at(13));
}

TEST_F(RVBackgroundDistributorTest, RoundRobinWrapsFromPositionOne)
{
    Markers markers;
    RVBackgroundDistributorRoundRobin distributor(nothing(), product());
    // An empty distributor must answer null instead of taking a remainder by zero.
    EXPECT_EQ(distributor.selectTemplate(RVFotoList()), nullptr);
    distributor.insertIntoTemplateList(markers.at(0), 0);
    distributor.insertIntoTemplateList(markers.at(1), 0);
    distributor.insertIntoTemplateList(markers.at(2), 30);
    distributor.insertIntoTemplateList(markers.at(3), 30);
    distributor.insertIntoTemplateList(markers.at(4), 30);
    EXPECT_EQ(distributor.countBackgrounds(), 5);
    // The five entries are numbered through the lists in the order of their hues: 0 and 1 under
    // hue 0, 2 to 4 under hue 30. The first draw gives position 1, and position 0 comes up only
    // after the wrap.
    for (const int position : {1, 2, 3, 4, 0, 1})
        EXPECT_EQ(distributor.selectTemplate(RVFotoList()), markers.at(position)) << position;
    // An index beyond the end wraps as well: 12 % 5 = 2.
    EXPECT_EQ(distributor.exampleTemplate(12), markers.at(2));
    EXPECT_EQ(distributor.allBackgrounds().count(), 5);
}

TEST_F(RVBackgroundDistributorTest, AnyTemplateDrawsOnlyFromFilledLists)
{
    Markers markers;
    RVBackgroundDistributorNearestNeighbour distributor(nothing(), product());
    // Merely asking for a list leaves an empty one behind, so the number of lists says nothing
    // about the number of backgrounds.
    distributor.templateList(0);
    distributor.templateList(30);
    EXPECT_EQ(distributor.anyTemplate(), nullptr) << "lookups left only empty lists";
    distributor.insertIntoTemplateList(markers.at(5), 60);
    // Repeated, because a random choice that failed to skip the empty lists 0 and 30 could still
    // hit 60 by luck in a single draw.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(distributor.anyTemplate(), markers.at(5));
}

TEST_F(RVBackgroundDistributorTest, FlatColourUnderItsHueExplicitUnderCloseHues)
{
    multiColorBackgrounds(); // without any, only white and black would count
    RVTemplate *orange =
        background(QStringLiteral("orange"), 240, QColor::fromHsv(20, 255, 255), QStringLiteral("Einfarbig"));
    RVTemplate *rose =
        background(QStringLiteral("rose"), 241, QColor::fromHsv(350, 255, 255), QStringLiteral("Einfarbig"));
    EXPECT_EQ(RVBackgroundDistributorAbstract::findHueForFlatColor(orange), 30);
    EXPECT_EQ(RVBackgroundDistributorAbstract::findHueForFlatColor(rose), 0);

    RVBackgroundStrategy flat = nothing();
    flat.setBackgroundFlags(BACKGROUND_FLAT_COLOR);
    RVBackgroundDistributorNearestNeighbour byFlag(flat, product());
    // Admitted by its flag, a flat colour stands in one list only, that of its rounded hue: 20
    // becomes 30, and 350 becomes 0.
    EXPECT_EQ(*byFlag.templateList(30), RVTemplateList({orange}));
    EXPECT_EQ(*byFlag.templateList(0), RVTemplateList({rose}));
    EXPECT_EQ(byFlag.countBackgrounds(), 2);

    RVBackgroundStrategy named = nothing();
    named.setexplicitBackgrounds(RVTemplateList({orange, rose}));
    RVBackgroundDistributorNearestNeighbour byName(named, product());
    // A background named explicitly also stands under the hues 30 below and 30 above its own, so
    // that more photo colours can reach it. For rose at 0 the lower neighbour wraps to 330.
    for (const int hue : {0, 30, 60})
        EXPECT_TRUE(byName.templateList(hue)->contains(orange)) << hue;
    for (const int hue : {330, 0, 30})
        EXPECT_TRUE(byName.templateList(hue)->contains(rose)) << hue;
    // The count is of list entries, not of distinct backgrounds: two backgrounds in three lists
    // each make 6.
    EXPECT_EQ(byName.countBackgrounds(), 6);
}

TEST_F(RVBackgroundDistributorTest, ReadBackgroundsShowTheirPicturesRecolouredByVariant)
{
    // The old format names no image file: the picture is the file the thumbnail names.
    RVTemplate *orange =
        background(QStringLiteral("orange"), 240, QColor::fromHsv(20, 255, 255), QStringLiteral("Einfarbig"));
    ASSERT_EQ(orange->fileParts().type(), FileInfoTypeXML);
    EXPECT_FALSE(orange->fileParts().hasImageFile());
    const QImage own = orange->largeImage(QSize(64, 64));
    // A null image has no pixels to read, so the test must stop here.
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(hueOf(own.pixel(32, 32)), 30);

    // Each variant of a multicolour design shows the design recoloured to its own hue.
    for (RVTemplate *variant : multiColorBackgrounds()) {
        // The hue is compared only for variants with fading 0; the others are left out.
        if (variant->multiColorConfig().fading() != 0)
            continue;
        const QImage recoloured = variant->largeImage(QSize(32, 32));
        ASSERT_FALSE(recoloured.isNull()) << variant->name().toStdString();
        EXPECT_EQ(hueOf(recoloured.pixel(16, 16)), variant->multiColorConfig().hue()) << variant->name().toStdString();
    }

    // The picker's thumbnail is the picture, not the hour glass of a picture that never comes.
    const QImage thumbnail = cache()->thumbnail(keyOf(orange, QSize(100, 100)), RVBackgroundJobPriorityImmediate);
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_TRUE(thumbnail.save(RVStagedResources::screenshotPath(QStringLiteral("background-read.png"))));
    EXPECT_EQ(hueOf(thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2)), 30);
}

TEST_F(RVBackgroundDistributorTest, WhiteAndBlackUnderEveryHueAndNoFallback)
{
    RVTemplate *white = background(QStringLiteral("Weiss"), 201, Qt::white);
    multiColorBackgrounds();
    RVBackgroundStrategy blackOnly = nothing();
    blackOnly.setBackgroundFlags(BACKGROUND_BLACK);
    // Built while white is registered and black is not, so a lookup of the black id can find
    // nothing but the fallback.
    RVBackgroundDistributorNearestNeighbour withoutBlack(blackOnly, product());
    EXPECT_EQ(withoutBlack.countBackgrounds(), 0) << "the registry's white fallback is no black background";

    RVTemplate *black = background(QStringLiteral("Schwarz"), 212, Qt::black);
    RVBackgroundStrategy both = nothing();
    both.setBackgroundFlags(RVBackgroundFlags(BACKGROUND_WHITE | BACKGROUND_BLACK));
    EXPECT_EQ(both.distributionStrategyImplicit(), DISTRIBUTION_ROUND_ROBIN);
    RVBackgroundDistributorRoundRobin distributor(both, product());
    // The strategy names no hues, yet both stand under all twelve, black ahead of white: they suit
    // a photo of any colour.
    for (int hue = 0; hue < 360; hue += 30)
        EXPECT_EQ(*distributor.templateList(hue), RVTemplateList({black, white})) << hue;
    // The background answers with a dark grey of 0x48 in each channel, although its picture is
    // pure black.
    EXPECT_EQ(RVBackgroundDistributorAbstract::calculatePredominantColor(black), QColor(0x48, 0x48, 0x48));
}

TEST_F(RVBackgroundDistributorTest, RealPhotosPickTheVariantNearestInHue)
{
    const RVTemplateList variants = multiColorBackgrounds();
    RVBackgroundStrategy colourful = nothing();
    colourful.setBackgroundFlags(BACKGROUND_COLORFUL);
    colourful.setDefaultHues();
    RVBackgroundDistributorNearestNeighbour distributor(colourful, product());
    // The design has 36 variants over twelve hues; the strategy admits one of the three for each
    // hue.
    EXPECT_EQ(distributor.countBackgrounds(), 12) << "fading 0 only, one per hue";
    for (const QString &name : {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")}) {
        SCOPED_TRACE(name.toStdString());
        const RVFotoList photos(
            {RVFoto(RVMediaDescriptor(QFileInfo(RVTestEnvironment::photoPath(name)), RVVideoFrameDescriptor(), 0))});
        const QColor colour = RVBackgroundDistributorAbstract::calculatePredominantColor(photos);
        ASSERT_TRUE(colour.isValid());
        RVTemplate *chosen = distributor.selectTemplate(photos);
        ASSERT_NE(chosen, nullptr);
        // The expected hue is worked out from the measured colour, so the test checks the rounding
        // and the choice, not what the photo happens to show.
        const int hue = colour.hsvHue() < 0 ? 0 : ((colour.hsvHue() + 15) / 30 * 30) % 360;
        EXPECT_EQ(chosen->multiColorConfig().hue(), hue);
        EXPECT_EQ(chosen->multiColorConfig().fading(), 0);
    }
    // fake photos of known colours
    const struct
    {
        QColor colour;
        int hue;
    } rows[] = {{QColor::fromHsv(100, 255, 200), 90},
                {QColor::fromHsv(350, 255, 200), 0},
                {QColor::fromHsv(200, 255, 200), 210}};
    // Worked through: 100 + 15 = 115 gives 3 * 30 = 90, 350 + 15 = 365 gives 360 and so 0, and 200
    // + 15 = 215 gives 7 * 30 = 210.
    for (const auto &row : rows) {
        RVTemplate *chosen = distributor.selectTemplate(RVFotoList({photoOf(row.colour)}));
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->multiColorConfig().hue(), row.hue) << row.colour.name().toStdString();
    }
}

TEST_F(RVBackgroundDistributorTest, RegistryKeepsOnePerKeyAndRetiresOnReload)
{
    background(QStringLiteral("Weiss"), 201, Qt::white);
    RVBackgroundDistributorRegistry *registry = RVBackgroundDistributorRegistry::instance();
    RVBackgroundStrategy whiteOnly;
    whiteOnly.setBackgroundFlags(BACKGROUND_WHITE);
    RVBackgroundDistributorAbstract *first = registry->findManager(product(), whiteOnly);
    ASSERT_NE(first, nullptr);
    // An equal product and strategy must give the same object, not merely an equal one, since
    // callers compare and keep the pointer.
    EXPECT_EQ(registry->findManager(product(), whiteOnly), first);
    EXPECT_TRUE(first->matches(product(), whiteOnly));
    RVBackgroundStrategy other(whiteOnly);
    other.setExplicitDistributionStrategy(DISTRIBUTION_NEAREST_NEIGHBOUR);
    // The explicit distribution is part of the key: everything else in the copied strategy is the
    // same.
    EXPECT_NE(registry->findManager(product(), other), first);
    // With no explicit choice, a strategy of white alone ends up with round robin.
    EXPECT_NE(dynamic_cast<RVBackgroundDistributorRoundRobin *>(first), nullptr);

    const int before = first->countBackgrounds();
    background(QStringLiteral("Schwarz"), 212, Qt::black);
    // Emitted by hand in place of a real reload. The lookup that follows relies on the registry
    // having handled the signal by the time emit returns.
    emit RVTemplateRegistryWatcher::instance()->templatesReloaded();
    RVBackgroundDistributorAbstract *fresh = registry->findManager(product(), whiteOnly);
    EXPECT_NE(fresh, first);
    // Callers hold plain pointers, so the registry may drop the old distributor from its lookup
    // but must not delete it at this point.
    EXPECT_EQ(first->countBackgrounds(), before) << "a retired distributor stays usable";
}

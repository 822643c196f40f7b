#include "guiwidgets/frame/RVAppearanceConfig.h"

#include "guiwidgets/frame/RVHeadlineStyle.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class FixtureAppearance : public RVAppearanceConfig
{
public:
    using RVAppearanceConfig::readColorInclAlphaValue;
    using RVAppearanceConfig::readPen;
};

class RVAppearanceConfigTest : public ::testing::Test
{
protected:
    std::unique_ptr<FixtureAppearance> load(const QByteArray &theXml)
    {
        if (!theXml.isNull())
            myTree.write("appearance.xml", theXml);
        myOverride.point(myTree.path());
        return std::make_unique<FixtureAppearance>();
    }

    RVTestTree myTree;
    RVResourceOverride myOverride;
};

const QByteArray ourFile = R"(<appearance>
  <colors>
    <config role="highlight" color="#ff000080"/>
    <config role="tile" color="#FF000080"/>
    <config role="outer" color="red"/>
    <config role="Outer" color="blue"/>
    <config role="adorner-handle">
      <gradient startx="0" starty="0" endx="0" endy="10"><stop pos="0" color="#000000"/><stop pos="1" color="#ffffff"/></gradient>
    </config>
    <config role="adorner-handle-outline" color="#00ff00">
      <pen penStyle="DashLine" width="2.5" dashes="1,,3" dashoffset="2" cosmetic="yes" PenCapStyle="RoundCap" color="#0000ff"/>
    </config>
    <config role="shadow-preview"><radialgradient centerx="5" radius="3"><s pos="0" color="red"/></radialgradient>
      <gradient/></config>
  </colors>
  <qrCodeArea width="80"/>
  <headline tilewidth="40" spacing="2">
    <item alignment="bottom">home, open</item>
    <item alignment="Bottom">cart,nonsense</item>
    <item alignment="center">help</item>
  </headline>
  <head menu="windows,linux" headline="no"/>
  <dialogs useAbkIfPhotoShop="YES" correctRedEyesIfFlash="maybe"/>
  <splashscreen fontsize="12" textposx="20"/>
</appearance>)";

} // namespace

TEST_F(RVAppearanceConfigTest, ColourTextsWithAlphaLast)
{
    EXPECT_EQ(FixtureAppearance::readColorInclAlphaValue("#ff000080"), QColor(255, 0, 0, 128));
    EXPECT_EQ(FixtureAppearance::readColorInclAlphaValue("#FF000080"), QColor(255, 0, 0, 128));
    EXPECT_EQ(FixtureAppearance::readColorInclAlphaValue("#ff0000"), QColor(255, 0, 0));
    EXPECT_EQ(FixtureAppearance::readColorInclAlphaValue("red"), QColor(255, 0, 0));
    EXPECT_FALSE(FixtureAppearance::readColorInclAlphaValue("#ff00zz80").isValid());
}

TEST_F(RVAppearanceConfigTest, RolesBrushesAndPens)
{
    const auto config = load(ourFile);
    EXPECT_EQ(config->color(COLOR_ROLE_HIGHLIGHT).alpha(), 128);
    EXPECT_EQ(config->color(COLOR_ROLE_TILE).alpha(), 128);
    EXPECT_EQ(config->color(COLOR_ROLE_OUTER), QColor(Qt::red)); // "Outer" skipped, not overriding
    EXPECT_EQ(config->color(COLOR_ROLE_MAINWINDOW_BACKGROUND), QColor(Qt::white));
    EXPECT_EQ(config->color(COLOR_ROLE_GRID), QColor(Qt::lightGray));

    EXPECT_EQ(config->brush(COLOR_ROLE_OUTER), QBrush(QColor(Qt::red)));
    EXPECT_EQ(config->pen(COLOR_ROLE_OUTER).color(), QColor(Qt::red));
    EXPECT_EQ(config->brush(COLOR_ROLE_GRID).style(), Qt::NoBrush);

    const QPen gradientPen = config->pen(COLOR_ROLE_ADORNER_HANDLE);
    EXPECT_EQ(gradientPen.brush().style(), Qt::LinearGradientPattern);
    EXPECT_EQ(gradientPen.widthF(), 0);
    EXPECT_EQ(gradientPen.capStyle(), Qt::SquareCap);

    const QPen pen = config->pen(COLOR_ROLE_ADORNER_HANDLE_OUTLINE);
    EXPECT_EQ(pen.style(), Qt::CustomDashLine);
    EXPECT_EQ(pen.widthF(), 2.5);
    EXPECT_EQ(pen.dashPattern(), (QVector<qreal> {1, 3}));
    EXPECT_EQ(pen.dashOffset(), 2);
    EXPECT_TRUE(pen.isCosmetic());
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.color(), QColor(Qt::blue));
    EXPECT_EQ(config->brush(COLOR_ROLE_SHADOW_PREVIEW).style(), Qt::RadialGradientPattern);

    QDomDocument document;
    document.setContent(QByteArray("<pen/>"));
    const QPen bare = FixtureAppearance::readPen(document.documentElement());
    EXPECT_EQ(bare.style(), Qt::SolidLine);
    EXPECT_EQ(bare.widthF(), 0);
    EXPECT_EQ(bare.capStyle(), Qt::FlatCap);
    EXPECT_EQ(bare.joinStyle(), Qt::BevelJoin);
    EXPECT_EQ(bare.brush().style(), Qt::NoBrush);
}

TEST_F(RVAppearanceConfigTest, MeasuresItemsAndSwitches)
{
    const auto config = load(ourFile);
    EXPECT_EQ(config->qrCodeSize(), QSizeF(100, 100));
    const QList<RVHeadlineItem> items = config->headlineItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].value(), 3);
    EXPECT_EQ(items[0].alignment(), Qt::AlignBottom);
    EXPECT_EQ(items[1].value(), 4);
    EXPECT_EQ(items[1].alignment(), Qt::AlignTop);
    EXPECT_EQ(items[2].alignment(), Qt::AlignVCenter);
    const RVHeadlineConfig headline = config->headlineConfig();
    EXPECT_EQ(headline.tileWidth(), 40);
    EXPECT_EQ(headline.spacing(), 2);
    EXPECT_EQ(headline.margin(), 0);
    EXPECT_EQ(headline.style()->value(), HEADLINE_STYLE_TOPBAR);
    EXPECT_FALSE(config->showMenu());
    EXPECT_FALSE(config->showHeadline());
    EXPECT_EQ(config->defaultABKDecision(), RVDecisionYes);
    EXPECT_EQ(config->defaultFlashDecision(), RVDecisionNone);
    EXPECT_EQ(config->splashScreenFontSize(), 12);
    EXPECT_EQ(config->splashScreenTextPos(), QPoint(20, 100));
    EXPECT_EQ(config->splashScreenFontFamily(), "Arial");
}

TEST_F(RVAppearanceConfigTest, MissingFileGivesDefaults)
{
    RVMessageCapture log(QtDebugMsg);
    const auto config = load(QByteArray());
    EXPECT_EQ(config->qrCodeSize(), QSizeF(100, 100));
    EXPECT_EQ(config->headlineItems().size(), 10);
    EXPECT_EQ(config->headlineItems().first().value(), HEADLINE_ITEM_KEYACCOUNTLOGO);
    EXPECT_EQ(config->headlineItems().first().alignment(), Qt::AlignCenter);
    EXPECT_EQ(config->headlineTileWidth(), 1);
    EXPECT_EQ(config->headlineSpacing(), 5);
    EXPECT_TRUE(config->showMenu());
    EXPECT_TRUE(config->showHeadline());
    EXPECT_TRUE(config->showDestructCDHint());
    EXPECT_FALSE(config->isWhiteLabelVKH());
    EXPECT_EQ(config->whiteLabelDesignStyle(), "Devi Dizadur");
    EXPECT_EQ(config->startScreenLayout(), "startscreen/layout.xml");
    EXPECT_EQ(config->splashScreenVersionPos(), QPoint(300, 100));
    EXPECT_EQ(config->defaultDesignStyle(), 1);
    EXPECT_TRUE(config->useWebKitForFormBasedPayment());
}

TEST_F(RVAppearanceConfigTest, EmptyHeadlineAndReloadKeepsOldRoles)
{
    auto config =
        load(R"(<a><colors><config role="grid" color="#010203"/></colors><headline/><qrCodeArea width="250"/></a>)");
    EXPECT_TRUE(config->headlineItems().isEmpty());
    EXPECT_EQ(config->qrCodeSize(), QSizeF(250, 250));
    myTree.write("appearance.xml", R"(<a><colors><config role="tile" color="blue"/></colors></a>)");
    config->reload();
    EXPECT_EQ(config->color(COLOR_ROLE_GRID), QColor(1, 2, 3));
    EXPECT_EQ(config->color(COLOR_ROLE_TILE), QColor(Qt::blue));
}

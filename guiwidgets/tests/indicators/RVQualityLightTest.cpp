/*
 * Checks how a quality class maps to colour, texts and smileys, and how the toolbar indicator
 * shows it. The fixture writes single-colour pictures and an icon list, lets the shared type
 * manager load them and empties the pixmap cache, so that a centre pixel tells which smiley is in
 * use. Some tests ask the manager directly, others go through the indicator action, the buttons it
 * makes for toolbars and its legend text. Manager and cache outlive a single test, which is why
 * both are set up afresh for each.
 */
#include "guiwidgets/indicators/RVQualityLight.h"

#include "guiwidgets/controls/RVActionPushButton.h"
#include "guiwidgets/indicators/RVQualityTypeManager.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVStagedResources.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPixmapCache>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

/// Smileys of one colour each: small ones 16 px, large ones 40 px; a warning sign 48 px high.
class RVQualityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QByteArray entries;
        for (const auto &smiley : ourSmileys) {
            myResources.write(QStringLiteral("icons/%1.png").arg(smiley.first),
                              rvPng(smiley.second, colorOf(smiley.first)));
            // arg() replaces both places marked %1, so id and file name stay the same.
            entries += QStringLiteral(R"(<icon id="%1" a="%1.png"/>)").arg(smiley.first).toUtf8();
        }
        myResources.write("icons/warning.png", rvPng(QSize(54, 48), Qt::yellow));
        entries += R"(<icon id="Warning_Sign" a="warning.png"/>)";
        ASSERT_TRUE(myResources.iconList(entries));
        // The manager is one shared instance, so it has to load again once the new icon list is in
        // place. The cache is emptied as well, because its keys hold only a height and would hand
        // out the sign of an earlier test.
        RVQualityTypeManager::instance()->loadQualityPixmaps();
        QPixmapCache::clear();
    }
    // The cache belongs to the whole process, so entries such as the 3 x 3 sign of one test must
    // not reach the next.
    void TearDown() override { QPixmapCache::clear(); }

    // The first part found in the id decides. "ico_smilie_qual_greyed" contains none of the three
    // and ends up grey.
    static QColor colorOf(const QString &theId)
    {
        if (theId.contains("bad"))
            return Qt::red;
        if (theId.contains("middle"))
            return Qt::yellow;
        if (theId.contains("good"))
            return Qt::green;
        return Qt::gray;
    }

    static const QList<QPair<QString, QSize>> ourSmileys;
    RVGuiResourceFixture myResources;
};

// There is no large greyed smiley, which is why the table test expects 16 x 16 from pixmap() for
// the undefined class.
const QList<QPair<QString, QSize>> RVQualityTest::ourSmileys = {
    {"ico_smilie_qual_bad", {16, 16}},        {"ico_smilie_qual_middle", {16, 16}},
    {"ico_smilie_qual_good", {16, 16}},       {"ico_smilie_qual_greyed", {16, 16}},
    {"ico_smilie_qual_bad_200px", {40, 40}},  {"ico_smilie_qual_middle_200px", {40, 40}},
    {"ico_smilie_qual_good_200px", {40, 40}},
};

// One pixel is enough, since each test picture has a single colour.
QColor centre(const QPixmap &thePixmap)
{
    const QImage image = thePixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

QColor shownColor(const QAbstractButton *theButton)
{
    return centre(theButton->icon().pixmap(16, 16));
}

} // namespace

TEST_F(RVQualityTest, TablePerClassWithFallBackToUndefined)
{
    const RVQualityTypeManager *manager = RVQualityTypeManager::instance();
    struct Row
    {
        int quality;
        QString color;
        QString description;
        QString tooltip;
        QColor smiley;
        // Size expected from pixmap(); icon() has to give 16 x 16 for each row.
        QSize large;
    };
    const QList<Row> table = {
        {-1, "#ffffff", "Diese Anzeige zeigt die Qualität des aktuellen Fotos", "", Qt::gray, {16, 16}},
        {0,
         "#cf3f3f",
         "Nicht ausreichend",
         "Die Auflösung des Fotos ist zu niedrig, um eine gute Qualität zu erreichen!",
         Qt::red,
         {40, 40}},
        {1,
         "#ffdd00",
         "Akzeptabel",
         "Die Auflösung des Fotos ist nicht optimal, um eine gute Qualität zu erreichen.",
         Qt::yellow,
         {40, 40}},
        {2,
         "#60b620",
         "Sehr gut",
         "Die Auflösung des Fotos ist hoch genug, um eine gute Qualität zu erreichen.",
         Qt::green,
         {40, 40}},
    };
    for (const Row &row : table) {
        // The table holds plain numbers, so this also pins the numeric values of the classes, from
        // -1 for undefined to 2 for good.
        const auto quality = RVQualityScale(row.quality);
        SCOPED_TRACE(row.quality);
        EXPECT_EQ(manager->color(quality).name(), row.color);
        EXPECT_EQ(manager->description(quality), row.description);
        EXPECT_EQ(manager->tooltip(quality), row.tooltip);
        EXPECT_EQ(centre(manager->icon(quality)), row.smiley);
        EXPECT_EQ(manager->icon(quality).size(), QSize(16, 16));
        EXPECT_EQ(centre(manager->pixmap(quality)), row.smiley);
        EXPECT_EQ(manager->pixmap(quality).size(), row.large);
    }
    // 7 is none of the known classes. Colour and description fall back to those of the undefined
    // class, while both pictures stay null instead of turning into the greyed smiley.
    const auto other = RVQualityScale(7);
    EXPECT_EQ(manager->color(other), QColor(Qt::white));
    EXPECT_EQ(manager->description(other), manager->description(QualityScaleUndefined));
    EXPECT_TRUE(manager->tooltip(other).isEmpty());
    EXPECT_TRUE(manager->icon(other).isNull());
    EXPECT_TRUE(manager->pixmap(other).isNull());
}

TEST_F(RVQualityTest, WarningSignIsNeverEnlargedAndCachedByAskedHeight)
{
    const RVQualityTypeManager *manager = RVQualityTypeManager::instance();
    // The 54 x 48 sign shrinks in proportion: at height 16 the width is 54 * 16 / 48 = 18. A
    // height of 100 exceeds the 48 available, so the picture keeps its own size.
    EXPECT_EQ(manager->qualityWarningPixmap(16).size(), QSize(18, 16));
    EXPECT_EQ(manager->qualityWarningPixmap(100).size(), QSize(54, 48));
    QPixmap cached;
    ASSERT_TRUE(QPixmapCache::find("RVQualityPixmap_16", &cached));
    EXPECT_EQ(cached.height(), 16);
    // The key carries the height asked for, not the one delivered: the entry for 100 holds a
    // picture 48 high.
    ASSERT_TRUE(QPixmapCache::find("RVQualityPixmap_100", &cached));
    EXPECT_EQ(cached.height(), 48);
    // A cached sign is what later calls get, whatever the icon list says now.
    QPixmapCache::insert("RVQualityPixmap_16", QPixmap(3, 3));
    EXPECT_EQ(manager->qualityWarningPixmap(16).size(), QSize(3, 3));
}

TEST_F(RVQualityTest, LegendNamesTheThreeSmileysAndTexts)
{
    const QString legend = RVQualityLight::createTooltip();
    EXPECT_TRUE(legend.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                                  "\"http://www.w3.org/TR/REC-html40/strict.dtd\"><html><head>"
                                  "<meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\"></style></head>"
                                  "<body><b>Die Auflösung ist...</b><table >"));
    // The legend refers to the small smileys by file path, in the order bad, middle, good.
    const QString row = "<tr><td><img src=\"%1\" /></td><td>%2 <br></td></tr>";
    const QString expectedRows =
        row.arg(myResources.path("icons/ico_smilie_qual_bad.png"), " zu niedrig, um eine gute Qualität zu erreichen.") +
        row.arg(myResources.path("icons/ico_smilie_qual_middle.png"),
                " nicht optimal, um eine gute Qualität zu erreichen.") +
        row.arg(myResources.path("icons/ico_smilie_qual_good.png"), " hoch genug, um eine gute Qualität zu erreichen.");
    EXPECT_TRUE(legend.endsWith(expectedRows + "</table></body></html>")) << legend.toStdString();
}

TEST_F(RVQualityTest, IndicatorStartsGreyedAndUnchecked)
{
    QToolBar bar;
    RVQualityLight light(&bar, "qualityLight");
    EXPECT_EQ(light.quality(), QualityScaleUndefined);
    EXPECT_TRUE(light.isCheckable());
    EXPECT_FALSE(light.isChecked());
    EXPECT_EQ(centre(light.icon().pixmap(16, 16)), QColor(Qt::gray));
    // The legend has to be present in the indicator's own tooltip object as well as in Qt's
    // tooltip property.
    EXPECT_EQ(light.rvToolTip().text(QIcon::Normal, QIcon::Off), RVQualityLight::createTooltip());
    EXPECT_EQ(light.toolTip(), RVQualityLight::createTooltip());
}

TEST_F(RVQualityTest, ButtonsCarryTheLegendAndTheParentsStyleSheet)
{
    const QString rule = "QToolTip { min-width: 320px; max-height: 100px;}";
    QToolBar bar;
    // Set before the action is added, because the toolbar requests its button at that moment. The
    // button is expected to carry the parent's sheet with the tooltip rule appended.
    bar.setStyleSheet("QPushButton { color: blue; }");
    RVQualityLight light(&bar, "qualityLight");
    bar.addAction(&light);
    auto *button = qobject_cast<RVActionPushButton *>(bar.widgetForAction(&light));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "qualityLight");
    EXPECT_EQ(button->styleSheet(), "QPushButton { color: blue; }" + rule);
    EXPECT_EQ(button->rvToolTip().text(QIcon::Normal, QIcon::Off), RVQualityLight::createTooltip());
    EXPECT_TRUE(button->text().isEmpty());

    // Without a parent there is no sheet to take over, so only the rule remains. Nobody else
    // deletes this button, hence the smart pointer.
    std::unique_ptr<QWidget> orphan(light.requestWidget(nullptr));
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->styleSheet(), rule);

    QMenu menu;
    menu.addAction(&light);
    // For a menu no button is made, and Qt then shows the action as an ordinary entry.
    EXPECT_EQ(light.requestWidget(&menu), nullptr);
    EXPECT_TRUE(menu.findChildren<QAbstractButton *>().isEmpty());
}

TEST_F(RVQualityTest, SetQualityUpdatesTheButtonsThatStillExist)
{
    QWidget window;
    auto *first = new QToolBar(&window);
    auto *second = new QToolBar(&window);
    // The window is the parent, not a toolbar, so the action survives the deletion of the first
    // bar. Being declared after the window, it is also destroyed before it and is not deleted a
    // second time as its child.
    RVQualityLight light(&window, "qualityLight");
    first->addAction(&light);
    second->addAction(&light);
    auto *survivor = qobject_cast<QAbstractButton *>(second->widgetForAction(&light));
    ASSERT_NE(survivor, nullptr);
    // Takes the first bar's button along, so the next setQuality must reach the second button
    // without touching the deleted one.
    delete first;

    light.setQuality(QualityScaleGood);
    EXPECT_EQ(light.quality(), QualityScaleGood);
    EXPECT_EQ(shownColor(survivor), QColor(Qt::green));
    EXPECT_EQ(centre(light.icon().pixmap(16, 16)), QColor(Qt::green));

    second->removeAction(&light); // the button goes later, by deleteLater
    // No event loop runs here, so the pending deletion is carried out by hand. From now on
    // survivor is dangling, and only the action's own icon is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    light.setQuality(QualityScaleBad);
    EXPECT_EQ(centre(light.icon().pixmap(16, 16)), QColor(Qt::red));
}

TEST_F(RVQualityTest, SameQualityChangesNothing)
{
    QToolBar bar;
    RVQualityLight light(&bar, "qualityLight");
    bar.addAction(&light);
    auto *button = qobject_cast<QAbstractButton *>(bar.widgetForAction(&light));
    ASSERT_NE(button, nullptr);
    light.setQuality(QualityScaleMiddle);
    // A changed icon list is only read on a change of class.
    RVQualityTypeManager::instance()->setQualityPixmap(QualityScaleMiddle, QPixmap());
    light.setQuality(QualityScaleMiddle);
    EXPECT_EQ(shownColor(button), QColor(Qt::yellow));
}

TEST(RVQualityScreenshot, IndicatorAndLegendWithShippedPictures)
{
    RVStagedResources staged;
    ASSERT_TRUE(staged.isLoaded());
    // The manager may still hold the fixture's pictures, so it has to load again from the staged
    // resources.
    RVQualityTypeManager::instance()->loadQualityPixmaps();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QToolBar(&window);
    layout->addWidget(bar);
    RVQualityLight light(&window, "qualityLight");
    bar->addAction(&light);
    light.setQuality(QualityScaleMiddle);
    auto *legend = new QLabel(RVQualityLight::createTooltip(), &window);
    layout->addWidget(legend);
    auto *large = new QLabel(&window);
    // The large smiley and the warning sign are not part of the indicator, so they get labels of
    // their own to appear in the picture.
    large->setPixmap(RVQualityTypeManager::instance()->pixmap(QualityScaleGood));
    layout->addWidget(large);
    auto *sign = new QLabel(&window);
    sign->setPixmap(RVQualityTypeManager::instance()->qualityWarningPixmap(24));
    layout->addWidget(sign);
    window.adjustSize();
    EXPECT_TRUE(window.grab().save(RVStagedResources::screenshotPath("RVQualityLight.png")));
}

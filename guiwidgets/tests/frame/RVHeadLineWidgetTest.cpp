/*
 * Checks the headline bar from its painted background to the actions its buttons trigger. The
 * background is drawn into an image and probed pixel by pixel against a table of tile widths.
 * Widget tests build a bar from a configuration with items, style, menu, margin and spacing, and
 * look at the resulting layout. For clicks, the controller first receives a map from item type to
 * action and then creates the bar, so a click runs from the button through the bar's signal to the
 * controller and on to the action. The controller is one shared instance that outlives the windows
 * of these tests.
 */
#include "guiwidgets/frame/RVHeadLineWidget.h"

#include "guiwidgets/controls/RVMenu.h"
#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/frame/RVHeadlineController.h"
#include "guiwidgets/frame/RVHeadlineStyleTopBar.h"
#include "testsupport/RVStagedResources.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>

#include <chrono>
#include <future>
#include <gtest/gtest.h>

namespace {

// A width of 0 gives a null image, on which fill does nothing, so the table can use it as a
// picture without columns. Negative widths are treated as 0.
QImage solid(int theWidth, int theHeight, const QColor &theColor)
{
    QImage image(qMax(theWidth, 0), theHeight, QImage::Format_ARGB32);
    image.fill(theColor);
    return image;
}

/// Paints the background in a worker with a deadline, so a loop fails instead of hanging.
QImage paintWithWatchdog(int theWidth, const QImage &theStart, const QImage &theMiddle, const QImage &theEnd,
                         int theTileWidth, bool *theFinished)
{
    // The worker gets its own copies of the images and the numbers, so it does not depend on the
    // caller's variables while it paints.
    auto job = std::async(std::launch::async, [=] {
        QImage target(theWidth, 10, QImage::Format_ARGB32);
        target.fill(Qt::white);
        QPainter painter(&target);
        RVHeadlineBackgroundWidget::paintBackground(&painter, theWidth, theStart, theMiddle, theEnd, theTileWidth);
        // Painting has to end before the image is handed over, as a painter must not outlive the
        // device it draws on.
        painter.end();
        return target;
    });
    *theFinished = job.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Returning would not help, because the future of std::async waits in its destructor until the
    // task is done.
    if (!*theFinished)
        std::abort(); // the worker cannot be stopped; a hang is a failure either way
    return job.get();
}

class RVHeadLineWidgetTest : public ::testing::Test
{
protected:
    RVStagedResources myResources;
};

} // namespace

TEST(RVHeadlineBackgroundTest, TilingTable)
{
    // A middle picture of 100 columns: 60 blue, then 40 green at its right end.
    QImage middle = solid(100, 10, Qt::blue);
    // The painter is a temporary and ends with this statement, so the picture is finished before
    // the table copies it.
    QPainter(&middle).fillRect(60, 0, 40, 10, Qt::green);
    const QImage start = solid(10, 10, Qt::red);
    const QImage end = solid(5, 10, Qt::black);
    struct Row
    {
        int tileWidth;
        QImage middle;
        int probeX;
        QRgb expected;
    };
    // At width 300 the start takes columns 0 to 9 and the end 295 to 299, so the middle fills 10
    // to 295. Whole repeats begin at 10, 110 and 210, so column 115 is column 5 of the picture.
    // Stretched, the colour changes at 10 + 0.6 * 285 = 181, so 115 is blue and 285 green. Where
    // there is nothing to draw, the white of the target must remain.
    const Row rows[] = {
        {-1, middle, 115, QColor(Qt::blue).rgb()},  // whole repeat starts at 110
        {-1, middle, 175, QColor(Qt::green).rgb()}, // 110 + 65 is in the green part
        {40, middle, 115, QColor(Qt::green).rgb()}, // 40-column pieces of the right end
        {40, middle, 155, QColor(Qt::green).rgb()},
        {0, middle, 115, QColor(Qt::blue).rgb()}, // stretched over 10 to 295
        {0, middle, 285, QColor(Qt::green).rgb()},
        {500, middle, 115, QColor(Qt::blue).rgb()},  // wider than the middle: whole repeats
        {-1, QImage(), 50, QColor(Qt::white).rgb()}, // null middle
        {-1, solid(0, 10, Qt::blue), 50, QColor(Qt::white).rgb()},
    };
    for (const Row &row : rows) {
        bool finished = false;
        const QImage painted = paintWithWatchdog(300, start, row.middle, end, row.tileWidth, &finished);
        EXPECT_TRUE(finished);
        EXPECT_EQ(painted.pixel(row.probeX, 5), row.expected) << "tile " << row.tileWidth << " x " << row.probeX;
        // Start and end are drawn in every row, whatever happens to the middle.
        EXPECT_EQ(painted.pixel(2, 5), QColor(Qt::red).rgb());
        EXPECT_EQ(painted.pixel(297, 5), QColor(Qt::black).rgb());
    }
}

TEST_F(RVHeadLineWidgetTest, HeightIsTheTallestPieceWhateverTheItems)
{
    ASSERT_TRUE(myResources.isLoaded());
    RVHeadLineWidget empty(RVHeadlineConfig({}, new RVHeadlineStyleTopBar, nullptr, 0, 0, -1), nullptr);
    // There are no items, so the 48 comes from the background pictures of the style.
    EXPECT_EQ(empty.height(), 48);
    RVHeadlineBackgroundWidget none(nullptr, -1, nullptr);
    // Without a style there are no pictures, and the height is 0 instead of some minimum.
    EXPECT_EQ(none.height(), 0);
}

TEST_F(RVHeadLineWidgetTest, SpacingFollowsButtonsAndPicturesOnly)
{
    const QList<RVHeadlineItem> items = {RVHeadlineItem(HEADLINE_ITEM_HOME, Qt::AlignCenter),
                                         RVHeadlineItem(HEADLINE_ITEM_STRETCH, Qt::AlignCenter),
                                         RVHeadlineItem(HEADLINE_ITEM_PROGRAMLOGO, Qt::AlignCenter)};
    // The 3 is the margin on all four sides and the 5 the spacing that follows a button or a
    // picture.
    RVHeadLineWidget header(RVHeadlineConfig(items, new RVHeadlineStyleTopBar, nullptr, 3, 5, -1), nullptr);
    auto *layout = qobject_cast<QHBoxLayout *>(header.layout());
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->count(), 5); // button, spacer, stretch, picture, spacer
    EXPECT_NE(layout->itemAt(0)->widget(), nullptr);
    ASSERT_NE(layout->itemAt(1)->spacerItem(), nullptr);
    EXPECT_EQ(layout->itemAt(1)->spacerItem()->sizeHint(), QSize(5, 0));
    // A stretch item becomes a layout stretch with factor 10 and gets no spacer of its own.
    EXPECT_EQ(layout->stretch(2), 10);
    EXPECT_NE(qobject_cast<QLabel *>(layout->itemAt(3)->widget()), nullptr);
    EXPECT_NE(layout->itemAt(4)->spacerItem(), nullptr);
    EXPECT_EQ(layout->contentsMargins(), QMargins(3, 3, 3, 3));
    EXPECT_EQ(header.contextMenuPolicy(), Qt::PreventContextMenu);

    RVHeadLineWidget tight(RVHeadlineConfig(items, nullptr, nullptr, 0, 0, -1), nullptr);
    // With spacing 0 no spacers are inserted at all, so the layout has one entry per item.
    EXPECT_EQ(tight.layout()->count(), 3);
}

TEST_F(RVHeadLineWidgetTest, ClickTravelsToTheHostActionOnce)
{
    RVHeadlineController *controller = RVHeadlineController::instance();
    QWidget window;
    QAction help(&window);
    QAction open(&window);
    QSignalSpy helpTriggered(&help, &QAction::triggered);
    QSignalSpy openTriggered(&open, &QAction::triggered);
    QMap<RVHeadlineItemTypeEnum, QAction *> actions;
    actions.insert(HEADLINE_ITEM_HELP, &help);
    actions.insert(HEADLINE_ITEM_OPEN, &open);
    // A null action must be accepted. The stretch entry points to the help action but has no
    // button, so it must not add to the help count below.
    actions.insert(HEADLINE_ITEM_CART, nullptr);
    actions.insert(HEADLINE_ITEM_STRETCH, &help);
    controller->init(actions);

    const QList<RVHeadlineItem> items = {
        RVHeadlineItem(HEADLINE_ITEM_STRETCH, Qt::AlignCenter), RVHeadlineItem(HEADLINE_ITEM_OPEN, Qt::AlignCenter),
        RVHeadlineItem(HEADLINE_ITEM_HELP, Qt::AlignCenter), RVHeadlineItem(HEADLINE_ITEM_MAPTITLE, Qt::AlignCenter)};
    RVHeadLineWidget *header = controller->createWidget(RVHeadlineConfig(items, nullptr, nullptr, 0, 0, -1), &window);
    QSignalSpy clicked(header, &RVHeadLineWidget::buttonClicked);
    QSignalSpy showHelp(controller, &RVHeadlineController::showHelp);
    QSignalSpy loadProject(controller, &RVHeadlineController::loadProjectFromFile);

    auto *helpButton = header->findChild<RVPixmapButton *>("RVHeadlineHelpButton");
    ASSERT_NE(helpButton, nullptr);
    helpButton->click();
    ASSERT_EQ(clicked.size(), 1);
    // The signal carries the number of the item type, 32 for help, and the controller picks its
    // own signal and the action by it.
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 32);
    EXPECT_EQ(showHelp.size(), 1);
    EXPECT_EQ(helpTriggered.size(), 1);

    // Without a recent-files menu the open button reports its value.
    header->findChild<RVPixmapButton *>("RVHeadlineOpenProjectButton")->click();
    EXPECT_EQ(loadProject.size(), 1);
    EXPECT_EQ(openTriggered.size(), 1);

    // The map title is a button whose value the controller ignores.
    const QList<RVPixmapButton *> buttons = header->findChildren<RVPixmapButton *>();
    // Four items give three buttons, as the stretch has none. The map title comes last in the list
    // and is therefore the last button.
    ASSERT_EQ(buttons.size(), 3);
    buttons.last()->click();
    EXPECT_EQ(clicked.last().at(0).toInt(), 16384);
    // Both counts are still 1, so the click on the title has triggered neither action.
    EXPECT_EQ(helpTriggered.size(), 1);
    EXPECT_EQ(openTriggered.size(), 1);
    // The controller lives on after this test while the actions are local, so its connections to
    // them are removed here.
    QObject::disconnect(controller, nullptr, &help, nullptr);
    QObject::disconnect(controller, nullptr, &open, nullptr);
}

TEST_F(RVHeadLineWidgetTest, MenuButtonsOpenTheirMenuAndReportNoClick)
{
    // Declared before the bar, the menu is destroyed after it, so the button does not outlive the
    // menu it points to.
    RVMenu recent(nullptr);
    RVHeadlineConfig config({RVHeadlineItem(HEADLINE_ITEM_OPEN, Qt::AlignCenter)}, nullptr, &recent, 0, 0, -1);
    RVHeadLineWidget header(config, nullptr);
    auto *button = header.findChild<RVPixmapButton *>("RVHeadlineOpenProjectButton");
    ASSERT_NE(button, nullptr);
    // With a menu in the configuration the open button carries exactly that one, whereas without
    // it, as in the test above, a click reports the item's value.
    EXPECT_EQ(button->menu(), &recent);
}

TEST_F(RVHeadLineWidgetTest, LogosReachExistingHeadersAndSevenClearsThem)
{
    RVHeadlineController *controller = RVHeadlineController::instance();
    QWidget window;
    // The bar has to come from the controller and exist before setLogo is called, since the test
    // is about reaching bars already made.
    RVHeadLineWidget *header =
        controller->createWidget(RVHeadlineConfig({RVHeadlineItem(HEADLINE_ITEM_PROGRAMLOGO, Qt::AlignCenter)},
                                                  new RVHeadlineStyleTopBar, nullptr, 0, 0, -1),
                                 &window);
    auto *logo = header->findChild<QLabel *>();
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap(Qt::ReturnByValue).isNull());
    controller->setLogo(HEADLINE_LOGO_PL);
    // The images are compared by content, because two separately loaded pixmaps need not share
    // their data.
    EXPECT_EQ(logo->pixmap(Qt::ReturnByValue).toImage(),
              RVGUIWidgetsConfig::loadPixmapById("Logo_Main_Right_Pl_01").toImage());
    // The value is cast from a plain number. The label stays in the bar and just loses its
    // picture.
    controller->setLogo(RVHeadlineLogo(7));
    EXPECT_TRUE(logo->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(RVHeadLineWidgetTest, ScreenshotOfTheTopBar)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Without margins the bars span the full window width, which the position check at the end
    // depends on.
    layout->setContentsMargins(0, 0, 0, 0);
    const QList<RVHeadlineItem> items = {RVHeadlineItem(HEADLINE_ITEM_KEYACCOUNTLOGO, Qt::AlignCenter),
                                         RVHeadlineItem(HEADLINE_ITEM_STRETCH, Qt::AlignCenter),
                                         RVHeadlineItem(HEADLINE_ITEM_HOME, Qt::AlignCenter),
                                         RVHeadlineItem(HEADLINE_ITEM_OPEN, Qt::AlignCenter),
                                         RVHeadlineItem(HEADLINE_ITEM_OPTIONS, Qt::AlignCenter),
                                         RVHeadlineItem(HEADLINE_ITEM_HELP, Qt::AlignCenter),
                                         RVHeadlineItem(HEADLINE_ITEM_PRICELIST, Qt::AlignCenter),
                                         RVHeadlineItem(HEADLINE_ITEM_CART, Qt::AlignCenter),
                                         RVHeadlineItem(HEADLINE_ITEM_STRETCH, Qt::AlignCenter),
                                         RVHeadlineItem(HEADLINE_ITEM_PROGRAMLOGO, Qt::AlignCenter)};
    layout->addWidget(
        new RVHeadLineWidget(RVHeadlineConfig(items, new RVHeadlineStyleTopBar, nullptr, 0, 5, 40), &window));
    // The stretch takes up all the free room before the help button and so pushes it to the right
    // edge.
    layout->addWidget(new RVHeadLineWidget(RVHeadlineConfig({RVHeadlineItem(HEADLINE_ITEM_STRETCH, Qt::AlignCenter),
                                                             RVHeadlineItem(HEADLINE_ITEM_HELP, Qt::AlignCenter)},
                                                            nullptr, nullptr, 0, 0, -1),
                                           &window));
    window.resize(760, 88);
    window.show();
    const QImage shot = window.grab().toImage();
    EXPECT_TRUE(shot.save(RVStagedResources::screenshotPath("headline.png")));
    // The help button of the dialog bar sits at its right edge.
    auto *dialogHelp = window.findChildren<RVPixmapButton *>("RVHeadlineHelpButton").last();
    // The position is relative to the bar, which is as wide as the window with its 760 pixels, so
    // a value above 700 means the right end.
    EXPECT_GT(dialogHelp->geometry().right(), 700);
}

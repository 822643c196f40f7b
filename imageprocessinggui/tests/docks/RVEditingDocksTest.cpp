/*
 * Exercises the effects, red eye and rotate docks as real widgets: buttons are looked up by object
 * name or text, pressed, and the resulting signals counted with QSignalSpy. Each test that builds
 * a dock creates an RVStagedResources before it and keeps it until the dock is gone. The template
 * checkSaveRelays runs the same save row sequence on the three dock types. The image helpers serve
 * the style sheet test, which grabs the effects dock page by page and compares each visible tile
 * with the icon noted for its button. Expected captions and tool tips are German literals, so the
 * tests need the docks to come up in German.
 */
#include "core/platform/RVPlatformIndependent.h"
#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "imageprocessinggui/docks/RVSaveImageOptionsWidget.h"
#include "imageprocessinggui/tests/actions/RVStagedFactory.h"
#include "testsupport/RVStagedResources.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>

namespace {

// findChild searches the whole widget tree below the dock, so the row can be nested at any depth.
// EXPECT_NE records a failure with the missing name but does not end the test; the null pointer
// still goes back to the caller.
QPushButton *saveButton(const QWidget &theDock, const char *theName)
{
    auto *button = theDock.findChild<QPushButton *>(QLatin1String(theName));
    EXPECT_NE(button, nullptr) << theName;
    return button;
}

/// The visible tool buttons of the current page.
int visibleToolButtons(const QTabWidget &theTabs)
{
    // isVisibleTo() asks whether a button would show if the page did, so buttons hidden on purpose
    // drop out of the count while an unshown dock makes no difference.
    int count = 0;
    for (const QToolButton *button : theTabs.currentWidget()->findChildren<QToolButton *>())
        count += button->isVisibleTo(theTabs.currentWidget()) ? 1 : 0;
    return count;
}

/// Each dock relays the save row's presses as its own signals and can hide the save buttons.
template <class Dock>
void checkSaveRelays(Dock &theDock)
{
    // The dock has to be shown first: isVisible() below is false for a child of a hidden window,
    // whatever the state of the button itself.
    theDock.show();
    // The spies take the signals by member pointer, so a dock type without these three signals
    // fails to compile here.
    QSignalSpy save(&theDock, &Dock::saveImage);
    QSignalSpy saveAs(&theDock, &Dock::saveImageAs);
    QSignalSpy discard(&theDock, &Dock::discardChanges);
    // The row answers the press, before any release.
    QTest::mousePress(saveButton(theDock, "RVSaveImageOptionsWidgetSaveImageButton"), Qt::LeftButton);
    // Counted between press and release: a relay tied to a full click would still stand at 0.
    EXPECT_EQ(save.count(), 1);
    QTest::mouseRelease(saveButton(theDock, "RVSaveImageOptionsWidgetSaveImageButton"), Qt::LeftButton);
    QTest::mouseClick(saveButton(theDock, "RVSaveImageOptionsWidgetSaveAsImageButton"), Qt::LeftButton);
    QTest::mouseClick(saveButton(theDock, "RVSaveImageOptionsWidgetCancelImageButton"), Qt::LeftButton);
    // Still 1 after the release and the clicks on the other two buttons, so a release adds no
    // second save and the buttons do not trigger each other.
    EXPECT_EQ(save.count(), 1);
    EXPECT_EQ(saveAs.count(), 1);
    EXPECT_EQ(discard.count(), 1);

    theDock.hideSaveButtons();
    // Hiding twice must equal hiding once. The single showSaveButtons() below has to bring the
    // buttons back, so the dock may neither toggle nor count the calls.
    theDock.hideSaveButtons();
    EXPECT_FALSE(saveButton(theDock, "RVSaveImageOptionsWidgetSaveImageButton")->isVisible());
    EXPECT_FALSE(saveButton(theDock, "RVSaveImageOptionsWidgetSaveAsImageButton")->isVisible());
    EXPECT_TRUE(saveButton(theDock, "RVSaveImageOptionsWidgetCancelImageButton")->isVisible());
    // The cancel button is not a save button: it stays visible and connected while the others are
    // hidden, which takes the count from 1 to 2.
    QTest::mouseClick(saveButton(theDock, "RVSaveImageOptionsWidgetCancelImageButton"), Qt::LeftButton);
    EXPECT_EQ(discard.count(), 2);
    theDock.showSaveButtons();
    EXPECT_TRUE(saveButton(theDock, "RVSaveImageOptionsWidgetSaveImageButton")->isVisible());
    EXPECT_TRUE(saveButton(theDock, "RVSaveImageOptionsWidgetSaveAsImageButton")->isVisible());
}

/// The close button's tool tip, or nothing when the style draws none.
QString closeButtonToolTip(const QDockWidget &theDock)
{
    // This is the object name Qt itself gives the close button in a dock widget's title bar.
    auto *button = theDock.findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
    return button ? button->toolTip() : QString();
}

/// The viewer's style sheet from the staged resources, installed while it lives.
class StagedStyleSheet
{
public:
    // The sheet is set on the whole application, so the destructor clears it again; otherwise
    // widgets of later tests in the same process would be drawn with it.
    StagedStyleSheet() { RVPlatformIndependent::instance()->initStyleSheets(QStringLiteral("pzwoDefault.qss")); }
    ~StagedStyleSheet() { qApp->setStyleSheet(QString()); }
    // A copy would clear the application's sheet when it is destroyed, while the first object
    // still counts on it.
    StagedStyleSheet(const StagedStyleSheet &) = delete;
    StagedStyleSheet &operator=(const StagedStyleSheet &) = delete;
};

/// Whether thePicture lies in the middle of theFace: each of its pixels is there, blended
/// over the face's background (the pixel just above the picture's corner), since theme icons
/// are drawn with soft, partly transparent strokes.
bool showsPicture(const QImage &theFace, const QImage &thePicture)
{
    // Format_ARGB32 stores colours not multiplied by alpha, which is the form the blend below
    // starts from.
    const QImage picture = thePicture.convertToFormat(QImage::Format_ARGB32);
    // Centres the picture on the face: a 32 pixel picture on a 40 pixel face starts at 4. The
    // background sample one pixel up and left needs an origin of at least 1 in both directions, so
    // the face must be two pixels larger or more.
    const QPoint origin((theFace.width() - picture.width()) / 2, (theFace.height() - picture.height()) / 2);
    const QRgb background = theFace.pixel(origin - QPoint(1, 1));
    // Blends one channel as the painter does and allows a difference of 3 for rounding. With a
    // wanted value of 0, a background of 240 and alpha 128 the result is 240 * 127 / 255 = 119, so
    // shown values from 116 to 122 pass.
    const auto near = [](int theShown, int theWanted, int theBehind, int theAlpha) {
        return qAbs(theShown - (theWanted * theAlpha + theBehind * (255 - theAlpha)) / 255) <= 3;
    };
    int strong = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb wanted = picture.pixel(x, y);
            const int alpha = qAlpha(wanted);
            // A fully transparent pixel says nothing about the picture, so whatever the tile shows
            // there is accepted.
            if (alpha == 0)
                continue;
            // Faint pixels blend to nearly the background and would match an empty tile too; those
            // at least half opaque are the ones that prove something.
            if (alpha >= 128)
                ++strong;
            const QRgb shown = theFace.pixel(origin + QPoint(x, y));
            if (!near(qRed(shown), qRed(wanted), qRed(background), alpha) ||
                !near(qGreen(shown), qGreen(wanted), qGreen(background), alpha) ||
                !near(qBlue(shown), qBlue(wanted), qBlue(background), alpha))
                return false;
        }
    }
    // A picture without a single strong pixel does not count as shown. This also covers a null
    // picture, for which the loops do not run.
    return strong > 0;
}

/// Whether theImage holds more than one colour.
bool isPainted(const QImage &theImage)
{
    // Compares with the top left pixel and stops at the first difference. An empty image has
    // nothing to compare and counts as unpainted.
    for (int y = 0; y < theImage.height(); ++y) {
        for (int x = 0; x < theImage.width(); ++x) {
            if (theImage.pixel(x, y) != theImage.pixel(0, 0))
                return true;
        }
    }
    return false;
}

/// The caption under theTile: the nearest visible label below it across its middle.
const QLabel *captionOf(const QToolButton &theTile)
{
    // geometry() is relative to the parent, so tile and labels can be compared directly only as
    // siblings; hence the search among direct children of the same cell.
    const QWidget *cell = theTile.parentWidget();
    const QRect tile = theTile.geometry();
    const QLabel *caption = nullptr;
    for (const QLabel *label : cell->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect area = label->geometry();
        // QRect::bottom() is the last row inside the rectangle. A tile at top 0 with height 40 has
        // bottom 39, so a label starting at 40, right below it, is accepted. The label must also
        // span the tile's middle column, which rules out captions of neighbouring tiles.
        if (!label->isVisibleTo(cell) || area.top() <= tile.bottom() || area.left() > tile.center().x() ||
            area.right() < tile.center().x())
            continue;
        // Among the labels that qualify the topmost wins, so the caption of a tile further down in
        // the same column is not taken.
        if (!caption || area.top() < caption->geometry().top())
            caption = label;
    }
    return caption;
}

} // namespace

// The object names are checked literally because code elsewhere can find the docks by them; a
// renamed dock fails here first.
TEST(RVEditingDocksTest, DocksCarryTheirBindingNamesAndRelayTheSaveRow)
{
    const RVStagedResources resources;
    RVEffectsWidget effects;
    RVRedEyeWidget redEye;
    RVRotateFlipScaleImageWidget rotate;
    EXPECT_EQ(effects.objectName(), QStringLiteral("RVEffectsDockWidget"));
    EXPECT_EQ(redEye.objectName(), QStringLiteral("RVRedEyeDockWidget"));
    EXPECT_EQ(rotate.objectName(), QStringLiteral("RVRotateFlipScaleImageDockWidget"));
    // The casts give the list one element type, which the deduced initializer list needs, and the
    // loop uses only what QDockWidget offers.
    for (QDockWidget *dock : {static_cast<QDockWidget *>(&effects), static_cast<QDockWidget *>(&redEye),
                              static_cast<QDockWidget *>(&rotate)}) {
        EXPECT_EQ(dock->features(),
                  QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        for (const QIcon &icon : {saveButton(*dock, "RVSaveImageOptionsWidgetSaveImageButton")->icon(),
                                  saveButton(*dock, "RVSaveImageOptionsWidgetSaveAsImageButton")->icon(),
                                  saveButton(*dock, "RVSaveImageOptionsWidgetCancelImageButton")->icon()})
            EXPECT_FALSE(icon.isNull()) << dock->objectName().toStdString();
    }
    // Each tool tip names its own dock. A style without a close button yields an empty string, so
    // the comparison fails under such a style.
    EXPECT_EQ(closeButtonToolTip(effects), QStringLiteral("Effekte schließen"));
    EXPECT_EQ(closeButtonToolTip(redEye), QStringLiteral("Rote Augen Korrektur schließen"));
    EXPECT_EQ(closeButtonToolTip(rotate), QStringLiteral("Fotoausschnitt und Ausrichtung schließen"));
    // The relay check also leaves the dock shown and its save buttons visible again, which is the
    // state the screenshots below capture.
    checkSaveRelays(effects);
    checkSaveRelays(redEye);
    checkSaveRelays(rotate);
    // At their minimum height the docks squeeze their captions; the editor gives them more.
    effects.resize(320, 688);
    rotate.resize(320, 640);
    // QPixmap::save() returns false when the file cannot be written, so a missing screenshot
    // folder shows up as a failure.
    EXPECT_TRUE(effects.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVEffectsWidget.png"))));
    EXPECT_TRUE(redEye.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVRedEyeWidget.png"))));
    EXPECT_TRUE(
        rotate.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVRotateFlipScaleImageWidget.png"))));
}

// Runs every effect setter with an action of its own and checks that the matching button takes
// over the tool tip and triggers the action, but not its text.
TEST(RVEditingDocksTest, EffectButtonsTriggerTheirBoundActions)
{
    const RVStagedResources resources;
    RVEffectsWidget dock;
    dock.show();
    auto *tabs = dock.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Standard"));
    EXPECT_EQ(visibleToolButtons(*tabs), 7);

    // Pairs a setter with the object name of the button it must bind. A new effect button needs a
    // row here, since the number of rows is compared with the number of buttons in the dock.
    const std::pair<void (RVEffectsWidget::*)(QAction *), const char *> bindings[] = {
        {&RVEffectsWidget::setGrayscaleAction, "grayscaleToolButton"},
        {&RVEffectsWidget::setSepiaAction, "sepiaToolButton"},
        {&RVEffectsWidget::setBWImageAction, "blackWhiteToolButton"},
        {&RVEffectsWidget::setBlurAction, "blurToolButton"},
        {&RVEffectsWidget::setMotionBlurAction, "motionBlurToolButton"},
        {&RVEffectsWidget::setCreateBackgroundImageAction, "createBackgroundToolButton"},
        {&RVEffectsWidget::setDropShadowAction, "dropShadowToolButton"},
        {&RVEffectsWidget::setContrastAction, "contrastToolButton"},
        {&RVEffectsWidget::setTintAction, "hsbToolButton"},
        {&RVEffectsWidget::setOilpaintAction, "oilpaintToolButton"},
        {&RVEffectsWidget::setPosterizeAction, "posterizeToolButton"},
        {&RVEffectsWidget::setCharcoalAction, "charcoalToolButton"},
        {&RVEffectsWidget::setShadeAction, "shadeToolButton"},
        {&RVEffectsWidget::setWeakConturAction, "weakConturToolButton"},
        {&RVEffectsWidget::setStrongConturAction, "strongConturToolButton"},
        {&RVEffectsWidget::setIllusionAction, "illusionToolButton"},
        {&RVEffectsWidget::setRippleAction, "rippleToolButton"},
        {&RVEffectsWidget::setThreeDGridAction, "threeDGridToolButton"},
        {&RVEffectsWidget::setRadialBlurAction, "radialBlurToolButton"},
        {&RVEffectsWidget::setSprayAction, "sprayToolButton"},
        {&RVEffectsWidget::setTilesAction, "tilesToolButton"},
        {&RVEffectsWidget::setCollageAction, "collageToolButton"},
        {&RVEffectsWidget::setSketchAction, "toolButtonSketch"},
        {&RVEffectsWidget::setSwirlAction, "swirlToolButton"},
        {&RVEffectsWidget::setArcAction, "arcToolButton"},
        {&RVEffectsWidget::setImplodeAction, "implodeToolButton"},
        {&RVEffectsWidget::setExplosionAction, "explosionToolButton"},
        {&RVEffectsWidget::setWaveAction, "waveToolButton"},
    };
    // The 28 effect buttons, and no emboss button.
    int effectButtons = 0;
    // The fragment leaves out the first letter because the names are spelled both ways,
    // "sepiaToolButton" and "toolButtonSketch", and contains() respects case. Tool buttons with
    // other names, such as the scroll arrows of Qt's tab bar, stay out of the count.
    for (const QToolButton *button : dock.findChildren<QToolButton *>())
        effectButtons += button->objectName().contains(QStringLiteral("oolButton")) ? 1 : 0;
    EXPECT_EQ(effectButtons, int(std::size(bindings)));
    QAction unbound(QStringLiteral("frei"), nullptr);
    QSignalSpy unboundSpy(&unbound, &QAction::triggered);
    // Clicked before anything is bound: a button without an action must take the click quietly.
    QTest::mouseClick(dock.findChild<QToolButton *>(QStringLiteral("grayscaleToolButton")), Qt::LeftButton);
    for (const auto &binding : bindings) {
        SCOPED_TRACE(binding.second);
        // The action lives for one pass, so the dock has to cope with bound actions that are
        // destroyed before it. No button is clicked again after its own pass.
        QAction action(QStringLiteral("Effekt"), nullptr);
        action.setToolTip(QStringLiteral("Effekt anwenden"));
        (dock.*binding.first)(&action);
        auto *button = dock.findChild<QToolButton *>(QLatin1String(binding.second));
        // Ends the test on a missing button, since the lines below use the pointer.
        ASSERT_NE(button, nullptr);
        // The action does have a text, "Effekt", so an empty button text shows that it was not
        // taken over. The tool tip is the part that must arrive.
        EXPECT_EQ(button->text(), QString());
        EXPECT_TRUE(button->icon().isNull());
        EXPECT_EQ(button->toolTip(), QStringLiteral("Effekt anwenden"));
        QSignalSpy triggered(&action, &QAction::triggered);
        // click() works on a button that is not on screen, and most of the buttons bound here lie
        // on pages other than the current one.
        button->click();
        EXPECT_EQ(triggered.count(), 1);
    }
    // There is no button for this setter, so it must accept a null pointer as well as an action
    // and leave the action untriggered.
    dock.setEmbossAction(nullptr);
    dock.setEmbossAction(&unbound);
    EXPECT_EQ(unboundSpy.count(), 0);
    tabs->setCurrentIndex(2);
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Kunst"));
    EXPECT_EQ(visibleToolButtons(*tabs), 12);
    // Both buttons were bound and clicked above like the others; being bound must not make them
    // appear.
    EXPECT_FALSE(dock.findChild<QToolButton *>(QStringLiteral("collageToolButton"))->isVisibleTo(&dock));
    EXPECT_FALSE(dock.findChild<QToolButton *>(QStringLiteral("toolButtonSketch"))->isVisibleTo(&dock));
}

// Binding clears a tile's text and icon; under the viewer's style sheet every visible tile
// shows its effect's picture, and the caption under it names the effect.
TEST(RVEditingDocksTest, EffectTilesShowTheirPicturesUnderTheApplicationStyleSheet)
{
    // Binds the catalogue's actions, noting which icon belongs to which button, then installs the
    // sheet and inspects a grab of each page.
    const RVStagedResources resources;
    RVImageProcessingActionFactory *factory = RVStagedFactory::get().factory;
    RVEffectsWidget dock;
    // The effect's own icon.
    QHash<const QToolButton *, QString> pictures;
    // Only catalogue entries marked with a dock button are bound. The button pointer serves as the
    // key, so a tile found later by walking the pages leads straight to its icon id.
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        if (!entry.has(RVEffectCatalogue::DockButton))
            continue;
        dock.setEffectAction(entry.id, factory->getAction(entry.effectName));
        pictures.insert(dock.effectButton(entry.id), entry.iconId);
    }
    // The background picture is an action of the editing registry, with an icon of its own.
    QAction background(RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_bg_image")),
                       QStringLiteral("Hintergrundbild"), nullptr);
    dock.setCreateBackgroundImageAction(&background);
    pictures.insert(dock.findChild<QToolButton *>(QStringLiteral("createBackgroundToolButton")),
                    QStringLiteral("ico_bg_image"));

    // Installed after the dock is built and bound, and as a later local it is destroyed first, so
    // the sheet is taken off while the dock still exists.
    const StagedStyleSheet sheet;
    // Without a sheet the tiles have neither text nor icon, and the picture checks below would
    // have nothing to look at.
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    dock.resize(320, 688);
    dock.show();
    auto *tabs = dock.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    int tiles = 0;
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        // Lets pending layout and style events run after the page change; otherwise the grab could
        // show tiles at outdated positions.
        QCoreApplication::processEvents();
        const QImage shot = dock.grab().toImage();
        EXPECT_TRUE(
            shot.save(RVStagedResources::screenshotPath(QStringLiteral("RVEffectsWidgetStyled%1.png").arg(page))));
        for (const QToolButton *tile : tabs->widget(page)->findChildren<QToolButton *>()) {
            if (!tile->isVisibleTo(&dock))
                continue;
            SCOPED_TRACE(tile->objectName().toStdString());
            ++tiles;
            // A visible tile that no catalogue entry and no explicit insert accounts for ends the
            // test.
            ASSERT_TRUE(pictures.contains(tile));
            const QIcon picture = RVGUIWidgetsConfig::loadIconById(pictures.value(tile));
            // Cuts the tile out of the shared page image by mapping its corner into dock
            // coordinates, which fits as long as one widget unit is one image pixel. QIcon may
            // return a pixmap smaller than the size asked for, which is why showsPicture looks in
            // the middle.
            EXPECT_TRUE(showsPicture(shot.copy(QRect(tile->mapTo(&dock, QPoint()), tile->size())),
                                     picture.pixmap(tile->size()).toImage()));
            const QLabel *caption = captionOf(*tile);
            ASSERT_NE(caption, nullptr);
            EXPECT_FALSE(caption->text().trimmed().isEmpty());
            // A label can hold text and still draw nothing readable, for example in the
            // background's colour, so its pixels are checked too.
            EXPECT_TRUE(isPainted(shot.copy(QRect(caption->mapTo(&dock, QPoint()), caption->size()))));
        }
    }
    // The sum over the pages is 26: the 28 effect buttons less the hidden collage and sketch
    // buttons.
    EXPECT_EQ(tiles, 2 + 7 + 12 + 5);
}

// Follows the ratio from its start value through the image size to the radio buttons; sideRatio()
// and the signal must agree.
TEST(RVEditingDocksTest, RotateDockKeepsTheCropRatio)
{
    const RVStagedResources resources;
    RVRotateFlipScaleImageWidget dock;
    dock.show();
    QSignalSpy ratio(&dock, &RVRotateFlipScaleImageWidget::rectangleAspectRatioChanged);
    EXPECT_EQ(dock.sideRatio(), 0.0);
    dock.setCurrentImageSize(QSize(300, 200));
    // Width over height, 300 / 200. With height 0 below the result must be 0.0 instead of a
    // division by zero.
    EXPECT_EQ(dock.sideRatio(), 1.5);
    dock.setCurrentImageSize(QSize(300, 0));
    EXPECT_EQ(dock.sideRatio(), 0.0);

    // The values are compared exactly, so 4.0 / 3.0 has to reach the signal as the same double,
    // without a detour through text or float.
    const std::pair<const char *, double> buttons[] = {
        {"aspectRatioButtonTwo", 4.0 / 3.0},  {"aspectRatioButtonThree", 0.0}, {"aspectRatioButtonOne", 1.5},
        {"aspectRatioButtonFour", 2.0 / 3.0}, {"aspectRatioButtonFive", 0.75},
    };
    for (const auto &button : buttons) {
        SCOPED_TRACE(button.first);
        ratio.clear();
        auto *radio = dock.findChild<QRadioButton *>(QLatin1String(button.first));
        // A radio button reacts only on its indicator and label. The default click position is the
        // widget's centre, which can lie beyond a short label in a wide button, so the click goes
        // to x = 6, near the left edge.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        // Must end the test if nothing was emitted, because first() on the next line needs an
        // entry.
        ASSERT_EQ(ratio.count(), 1);
        EXPECT_EQ(ratio.first().first().toDouble(), button.second);
        EXPECT_EQ(dock.sideRatio(), button.second);
    }
}

TEST(RVEditingDocksTest, RotateDockButtonsEmitTheirSignals)
{
    const RVStagedResources resources;
    RVRotateFlipScaleImageWidget dock;
    dock.show();
    // The buttons are recognised by their German captions, so a changed caption breaks the lookup
    // even if the signal still works.
    const std::pair<const char *, void (RVRotateFlipScaleImageWidget::*)()> buttons[] = {
        {"Horizontal spiegeln", &RVRotateFlipScaleImageWidget::flipHorizontal},
        {"Vertikal spiegeln", &RVRotateFlipScaleImageWidget::flipVertical},
        {"Rechts drehen", &RVRotateFlipScaleImageWidget::rotate90DegreeCW},
        {"Links drehen", &RVRotateFlipScaleImageWidget::rotate90DegreeCCW},
        {"180 Grad drehen", &RVRotateFlipScaleImageWidget::rotate180Degree},
        {"Skalieren...", &RVRotateFlipScaleImageWidget::scale},
        {"Zuschneiden", &RVRotateFlipScaleImageWidget::cut},
    };
    const QList<QToolButton *> tools = dock.findChildren<QToolButton *>();
    for (const auto &entry : buttons) {
        SCOPED_TRACE(entry.first);
        QToolButton *button = nullptr;
        for (QToolButton *tool : tools)
            if (tool->text() == QString::fromUtf8(entry.first))
                button = tool;
        ASSERT_NE(button, nullptr);
        // The icon and tool tip must be there in addition to the caption that found the button.
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_FALSE(button->toolTip().isEmpty());
        QSignalSpy emitted(&dock, entry.second);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(emitted.count(), 1);
    }
}

// Pins the boundary: a screen 800 pixels high still gets the small icons, one pixel more gets the
// large ones. The function is static, so no dock or staged resources are needed.
TEST(RVEditingDocksTest, IconSideFollowsTheScreenHeight)
{
    EXPECT_EQ(RVRotateFlipScaleImageWidget::iconSideForScreenHeight(800), 16);
    EXPECT_EQ(RVRotateFlipScaleImageWidget::iconSideForScreenHeight(801), 32);
}

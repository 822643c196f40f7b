/*
 * Checks the docks that the registry creates: names, titles, order, visibility actions, save
 * buttons, and the way from two panels to the photos of the main list. The first instance() call
 * fixes the start dock for the life of the process, so the test bodies run in child processes.
 * There freshRegistry() sets up the surroundings before it makes the registry, and several tests
 * then walk through the table in docks(). The dock registry has to exist before the action
 * registry, and one test breaks that order on purpose.
 */
#include "viewer/window/RVDockWidgetRegistry.h"

#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/panels/VDDefaultKeywordsWidget.h"
#include "viewer/panels/VDDirViewWidget.h"
#include "viewer/panels/VDMetaDataSearchWidget.h"
#include "viewer/panels/VDMetaDataWidget.h"
#include "viewer/panels/VDPhotoToolConfigureWidget.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/collection/VDPhotoListFixture.h"
#include "viewer/tests/window/VDViewerRegistries.h"
#include "viewer/window/VDActionRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

using Registry = RVDockWidgetRegistry;

// What is expected of one dock. The start name, which selects the dock at the first instance()
// call, differs from the key, which is the object name of the finished dock.
struct DockRow
{
    const char *startName;
    const char *key;
    // The leading blank belongs to the window title and is compared along with it.
    const char *title;
    // The getters return different widget types, so a function wraps each of them. The action
    // getters share one signature, and a plain member pointer is enough.
    std::function<QDockWidget *(const Registry &)> dock;
    QAction *(Registry::*action)() const;
};

// In creation order.
const QList<DockRow> &docks()
{
    // Built at the first call and then kept, so references to its rows stay valid for the rest of
    // the run.
    static const QList<DockRow> ourDocks = {
        {"MetaDataSearchDockWidget", "RVMetaDataSearchWidget", " Filtern nach Metadaten",
         [](const Registry &theRegistry) { return theRegistry.metaDataSearchWidget(); },
         &Registry::metaDataSearchVisibilityAction},
        {"MetaDataViewDockWidget", "RVMetaDataWidget", " Fotoinformationen",
         [](const Registry &theRegistry) { return theRegistry.metaDataWidget(); }, &Registry::metaDataVisibilityAction},
        {"DirectoryViewDockWidget", "RVDirViewWidget", " Verzeichnisbaum",
         [](const Registry &theRegistry) { return theRegistry.dirViewWidget(); }, &Registry::dirViewVisibilityAction},
        {"EffectsDockWidget", "RVEffectsDockWidget", " Effekte",
         [](const Registry &theRegistry) { return theRegistry.effectsWidget(); }, &Registry::effectsVisibilityAction},
        {"RedEyeDockWidget", "RVRedEyeDockWidget", " Rote Augen Korrektur",
         [](const Registry &theRegistry) { return theRegistry.redEyeWidget(); }, &Registry::redEyeVisibilityAction},
        {"DefaultKeywordsDockWidget", "RVDefaultKeywordsDockWidget", " Schlagworte",
         [](const Registry &theRegistry) { return theRegistry.defaultKeywordsWidget(); },
         &Registry::defaultKeywordsVisibilityAction},
        {"RotateFlipScaleDockWidget", "RVRotateFlipScaleImageDockWidget", " Fotoausschnitt und Ausrichtung",
         [](const Registry &theRegistry) { return theRegistry.rotateFlipScaleImageWidget(); },
         &Registry::rotateFlipScaleVisibilityAction},
        {"ProgramOptionsDockWidget", "RVPhotoToolConfigureDockWidget", " Programmoptionen",
         [](const Registry &theRegistry) { return theRegistry.configureWidget(); },
         &Registry::configureVisibilityAction},
    };
    return ourDocks;
}

// A child process shares no memory with its parent, so the case to check travels through these
// environment variables.
const char ourStartVariable[] = "VD_TEST_START_DOCK";
const char ourVisibleVariable[] = "VD_TEST_VISIBLE_DOCK";

/// The dock registry of a fresh process, made with theStartName while nothing may be logged.
Registry *freshRegistry(const QString &theStartName)
{
    RVStagedResources resources;
    VDViewerRegistries::makeNeighbours();
    // Listening starts after the neighbours are made, so their messages do not count against the
    // registry.
    RVMessageCapture capture;
    Registry *registry = Registry::instance(theStartName);
    EXPECT_EQ(QStringList(), VDViewerRegistries::heard(capture));
    return registry;
}

QStringList visibleDocks(const Registry &theRegistry)
{
    QStringList visible;
    // isHidden() tells the dock's own state. isVisible() would also be false for a dock that is
    // merely inside a window not shown yet.
    for (QDockWidget *dock : theRegistry.dockWidgets())
        if (!dock->isHidden())
            visible << dock->objectName();
    return visible;
}

QAbstractButton *closeButton(QDockWidget *theDock)
{
    // The name Qt itself gives to the close button in a dock's title bar. The result is null when
    // no such button exists, so callers check it first.
    return theDock->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
}

} // namespace

// Each case in a process of its own: the first call fixes the start dock for good.
TEST(RVDockWidgetRegistryTest, EachStartNameShowsExactlyItsDock)
{
    // The same test runs on both sides: a child checks the one case found in its environment,
    // while the parent skips this block and starts a child per case.
    if (RVTestChild::isChild()) {
        Registry *registry = freshRegistry(qEnvironmentVariable(ourStartVariable));
        const QString expected = qEnvironmentVariable(ourVisibleVariable);
        const QStringList visible = visibleDocks(*registry);
        // An empty expectation means that no dock at all may be showing.
        EXPECT_EQ(expected.isEmpty() ? QStringList() : QStringList(expected), visible);
        // No key is empty, so with an empty expectation every action has to be unchecked.
        for (const DockRow &row : docks())
            EXPECT_EQ(expected == QLatin1String(row.key), (registry->*row.action)()->isChecked()) << row.key;
        // A later name changes nothing.
        EXPECT_EQ(registry, Registry::instance(QStringLiteral("EffectsDockWidget")));
        EXPECT_EQ(visible, visibleDocks(*registry));
        return;
    }
    QList<QPair<QString, QString>> cases;
    // The eight start names lead to their docks and the six names below to none, which makes 14
    // child processes.
    for (const DockRow &row : docks())
        cases.append({QString::fromLatin1(row.startName), QString::fromLatin1(row.key)});
    // Object names, another case and names that the settings accept but no dock has: none.
    for (const char *none :
         {"", "RVDirViewWidget", "redeyedockwidget", "REDEYEDOCKWIDGET", "NoDockWidget", "EditImageDockWidget"})
        cases.append({QString::fromLatin1(none), QString()});
    for (const auto &row : cases) {
        SCOPED_TRACE(row.first.toStdString());
        RVTestChild::inFreshProcess({{QString::fromLatin1(ourStartVariable), row.first},
                                     {QString::fromLatin1(ourVisibleVariable), row.second}});
    }
}

TEST(RVDockWidgetRegistryTest, DocksInKeyOrderWithTitlesAndActions)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Registry *registry = freshRegistry(QString());
    QStringList keys;
    for (QDockWidget *dock : registry->dockWidgets())
        keys << dock->objectName();
    // Sorted by object name, unlike docks(), which follows the order of creation.
    EXPECT_EQ(QStringList({"RVDefaultKeywordsDockWidget", "RVDirViewWidget", "RVEffectsDockWidget",
                           "RVMetaDataSearchWidget", "RVMetaDataWidget", "RVPhotoToolConfigureDockWidget",
                           "RVRedEyeDockWidget", "RVRotateFlipScaleImageDockWidget"}),
              keys);

    // A set, so that two docks sharing one action would bring the count below 8.
    QSet<QAction *> actions;
    for (const DockRow &row : docks()) {
        SCOPED_TRACE(row.key);
        QDockWidget *dock = row.dock(*registry);
        ASSERT_NE(nullptr, dock);
        EXPECT_TRUE(registry->dockWidgets().contains(dock));
        EXPECT_EQ(QLatin1String(row.key), dock->objectName());
        EXPECT_EQ(QString::fromUtf8(row.title), dock->windowTitle());
        QAction *action = (registry->*row.action)();
        ASSERT_NE(nullptr, action);
        EXPECT_TRUE(action->isCheckable());
        actions.insert(action);
    }
    EXPECT_EQ(8, actions.size());
}

// Closing a dock by its button unchecks its action, and the action brings it back.
TEST(RVDockWidgetRegistryTest, VisibilityActionsFollowTheDocks)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Registry *registry = freshRegistry(QString());
    for (const DockRow &row : docks()) {
        SCOPED_TRACE(row.key);
        QDockWidget *dock = row.dock(*registry);
        QAction *action = (registry->*row.action)();
        // The empty start name left the dock hidden, so the first trigger shows it. After that the
        // close button, the action and a direct hide() take turns, and the check mark has to
        // follow all three.
        action->trigger();
        EXPECT_TRUE(dock->isVisible());
        EXPECT_TRUE(action->isChecked());
        ASSERT_NE(nullptr, closeButton(dock));
        QTest::mouseClick(closeButton(dock), Qt::LeftButton);
        EXPECT_TRUE(dock->isHidden());
        EXPECT_FALSE(action->isChecked());
        action->trigger();
        EXPECT_TRUE(dock->isVisible());
        dock->hide();
        EXPECT_FALSE(action->isChecked());
    }
}

TEST(RVDockWidgetRegistryTest, OnlyTheEditingDocksShowSaveButtons)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Registry *registry = freshRegistry(QString());
    // The metadata dock contains the same two buttons but keeps them hidden, so the test has to
    // look at their state; finding them proves nothing.
    const QList<QPair<QDockWidget *, bool>> docksShowing = {{registry->metaDataWidget(), false},
                                                            {registry->effectsWidget(), true},
                                                            {registry->redEyeWidget(), true},
                                                            {registry->rotateFlipScaleImageWidget(), true}};
    for (const auto &row : docksShowing) {
        SCOPED_TRACE(row.first->objectName().toStdString());
        for (const char *name :
             {"RVSaveImageOptionsWidgetSaveImageButton", "RVSaveImageOptionsWidgetSaveAsImageButton"}) {
            auto *button = row.first->findChild<QWidget *>(QLatin1String(name));
            ASSERT_NE(nullptr, button) << name;
            EXPECT_EQ(row.second, !button->isHidden()) << name;
        }
    }
}

// Each dock grabbed with its title, to be looked at; its close button names it.
TEST(RVDockWidgetRegistryTest, DocksGrabbed)
{
    if (!RVTestChild::inFreshProcess({{QStringLiteral("RV_SCREENSHOT_DIR"), VDScreenshot::path(QString())}}))
        return;
    const Registry *registry = freshRegistry(QString());
    for (const DockRow &row : docks()) {
        QDockWidget *dock = row.dock(*registry);
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->show();
        // 200 pixels more than the dock's minimum leave some width for the central widget beside
        // it.
        window.resize(dock->minimumWidth() + 200, 640);
        window.show();
        EXPECT_TRUE(window.grab().save(VDScreenshot::path(QString::fromLatin1(row.key) + QStringLiteral(".png"))));
        ASSERT_NE(nullptr, closeButton(dock)) << row.key;
        // The tool tip lacks the title's leading blank: " Effekte" becomes "Effekte schließen".
        EXPECT_EQ(dock->windowTitle().trimmed() + QStringLiteral(" schließen"), closeButton(dock)->toolTip())
            << row.key;
        // The window would take the dock with it.
        window.removeDockWidget(dock);
        // removeDockWidget() takes the dock out of the layout but leaves it a child of the window.
        // Without this line the window's destructor would delete a dock that still belongs to the
        // registry.
        dock->setParent(nullptr);
    }
}

// Made first, the action registry would leave every dock hidden: a debug build stops.
TEST(RVDockWidgetRegistryTest, ActionRegistryFirstIsCaught)
{
    if (RVTestChild::isChild()) {
        RVStagedResources resources;
#ifdef QT_NO_DEBUG
        RVMessageCapture capture;
        VDActionRegistry::instance();
        EXPECT_EQ(1, capture.count(QStringLiteral("created before the dock registry")));
#else
        // In a debug build the assertion ends the process inside this call, so the next line is
        // reached only when it did not fire.
        VDActionRegistry::instance();
        ADD_FAILURE() << "the assertion did not stop the program";
#endif
        return;
    }
    // Started by hand and not through inFreshProcess(), because in a debug build a child that
    // fails is the expected result.
    RVTestChild child;
    child.start();
#ifdef QT_NO_DEBUG
    EXPECT_TRUE(child.waitForFinished());
    EXPECT_EQ(0, child.exitCode());
#else
    // How a failed assertion ends a process depends on the platform, so the test only rules out a
    // regular end with exit code 0.
    EXPECT_FALSE(child.waitForFinished() && child.exitCode() == 0);
    EXPECT_TRUE(child.standardError().contains("the dock registry must be created first"))
        << child.standardError().toStdString();
#endif
}

using RVDockWidgetRegistryListTest = VDPhotoListFixture;

// The keyword and photo information docks change the photos of the main list.
TEST_F(RVDockWidgetRegistryListTest, PanelsReachTheMainList)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Registry *registry = freshRegistry(QString());
    VDPhotoList *main = VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"));
    const VDPhoto *shown = photo(QStringLiteral("a.jpg"));
    // With a single photo in the list, the keyword signals for the current photo and those for all
    // photos reach the same metadata.
    main->setPhotos({shown}, shown);
    VDMetaData *metaData = collection()->metaData(shown);
    metaData->setDateTimeOriginal(QDateTime(QDate(2020, 5, 1), QTime(12, 0)));

    VDDefaultKeywordsWidget *keywords = registry->defaultKeywordsWidget();
    // Emitting the panel's signal takes the place of a user's click. The receivers run before emit
    // returns, so the result can be checked right afterwards.
    emit keywords->addKeyword(QStringLiteral("Strand"));
    emit keywords->addKeywordToAllPhotos(QStringLiteral("Meer"));
    // The list comes back in alphabetical order, not in the order of adding: "Meer" was added
    // second and stands first.
    EXPECT_EQ(QStringList({QStringLiteral("Meer"), QStringLiteral("Strand")}), metaData->keywordList());
    emit keywords->removeKeywordsFromAllPhotos({QStringLiteral("Meer")});
    EXPECT_EQ(QStringList({QStringLiteral("Strand")}), metaData->keywordList());

    VDMetaDataWidget *information = registry->metaDataWidget();
    emit information->addKeywords({QStringLiteral("Sand")});
    EXPECT_EQ(QStringList({QStringLiteral("Sand"), QStringLiteral("Strand")}), metaData->keywordList());
    // This replaces the whole list, where addKeywords() above left "Strand" in place.
    emit information->setKeywords({QStringLiteral("Nur")});
    EXPECT_EQ(QStringList({QStringLiteral("Nur")}), metaData->keywordList());
    emit information->setCopyrightInformation(QStringLiteral("(c) R"), QStringLiteral("R"));
    EXPECT_EQ(QStringLiteral("(c) R"), metaData->data().value(QStringLiteral("exif:Copyright")));
    EXPECT_EQ(QStringLiteral("R"), metaData->data().value(QStringLiteral("exif:Artist")));
    // The third argument counts days: a 1 there moves noon on 1 May to noon on 2 May.
    emit information->adjustDateTimeBy(0, 0, 1, 0);
    EXPECT_EQ(QDateTime(QDate(2020, 5, 2), QTime(12, 0)), metaData->dateTimeOriginal());
}

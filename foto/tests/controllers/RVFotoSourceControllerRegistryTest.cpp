/*
 * Checks which controllers the registry creates and in which order, how it picks one for a node or
 * photo, and how it replaces them on a reload. The constructor builds the list from the special
 * folders and two service masks, and later calls look up controllers by id, pointer or affinity.
 * Controllers belong to the registry and die on a reload, so a choice is carried over by its id
 * and not by its pointer. Databases and services are shared instances, so state put into them
 * outlives a registry.
 */
#include "foto/controllers/RVFotoSourceControllerRegistry.h"

#include "core/platform/RVPlatformIndependent.h"
#include "foto/builders/RVFotoBuilderFileSet.h"
#include "foto/controllers/RVFotoSourceControllerFileSet.h"
#include "foto/controllers/RVFotoSourceControllerRemoteService.h"
#include "foto/controllers/RVFotoSourceControllerSearch.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/sources/RVExternalFotoPool.h"
#include "foto/sources/RVFotoSourceNodeFileSet.h"
#include "foto/sources/RVIPhotoDatabase.h"
#include "foto/sources/RVPicasaLocalDatabase.h"
#include "foto/tests/sources/RVFakeFotoSource.h"
#include "foto/tests/sources/RVShownBoxes.h"
#include "foto/web/facebook/RVFacebookDatabase.h"
#include "foto/web/flickr/RVFlickrDatabase.h"
#include "foto/web/instagram/RVInstagramDatabase.h"
#include "foto/web/picasa/RVPicasaDatabase.h"
#include "foto/web/tessaro/RVTessaroDatabase.h"
#include "testsupport/RVFakeCredentialStore.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The union of the service bits, used both as the upper bound of the mask loops and as the test
// for foreign bits.
const RVExternalServiceEnum ALL_SERVICES =
    RVExternalServiceEnum(EXTERNAL_SERVICE_TESSARO | EXTERNAL_SERVICE_FLICKR | EXTERNAL_SERVICE_PICASA |
                          EXTERNAL_SERVICE_FACEBOOK | EXTERNAL_SERVICE_INSTAGRAM);

// Keeps the registry's order, so comparing the result checks order and completeness at once.
QStringList idsOf(const RVFotoSourceControllerRegistry &theRegistry)
{
    QStringList ids;
    for (const RVFotoSourceController *controller : theRegistry.controllers())
        ids << controller->internalId();
    return ids;
}

QStringList titlesOf(const RVFotoSourceControllerRegistry &theRegistry)
{
    QStringList titles;
    for (const RVFotoSourceController *controller : theRegistry.controllers())
        titles << controller->title();
    return titles;
}

/// The sandboxed home holds a pictures folder, so the platform lists the home and it.
class RVFotoSourceControllerRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(myPictures)); }

    // Initialized with the fixture and therefore ready when SetUp() creates the folder.
    const QString myPictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
};

} // namespace

TEST_F(RVFotoSourceControllerRegistryTest, ListsTheFoldersFixedEntriesAndTheServicesAvailableAndVisible)
{
    const RVPlatformIndependent *platform = RVPlatformIndependent::instance();
    const QStringList folderIds {QDir::homePath(), myPictures};
    const QStringList folderTitles {platform->getSpecialFolderDisplayName(SFIUserHome),
                                    platform->getSpecialFolderDisplayName(SFIUserPictures)};
    // The rows stand in the order in which the registry is expected to list the services; swapping
    // two of them breaks the comparison of the ids.
    const struct
    {
        RVExternalServiceEnum bit;
        RVExternalDatabase *source;
    } services[] = {
        {EXTERNAL_SERVICE_TESSARO, RVTessaroDatabase::instance()},
        {EXTERNAL_SERVICE_FLICKR, RVFlickrDatabase::instance()},
        {EXTERNAL_SERVICE_PICASA, RVPicasaDatabase::instance()},
        {EXTERNAL_SERVICE_FACEBOOK, RVFacebookDatabase::instance()},
        {EXTERNAL_SERVICE_INSTAGRAM, RVInstagramDatabase::instance()},
    };
    RVExternalDatabase *const picasaLocal = RVPicasaLocalDatabase::instance();
    // Walks through the combinations of both masks. If each service owns a single bit, 32 subsets
    // per mask remain, which makes 32 * 32 = 1024 registries.
    for (int available = 0; available <= ALL_SERVICES; ++available) {
        for (int visible = 0; visible <= ALL_SERVICES; ++visible) {
            // Counting up to the full mask can also hit numbers with bits that belong to no
            // service, if the service bits have gaps. Those are skipped.
            if ((available & ~ALL_SERVICES) || (visible & ~ALL_SERVICES))
                continue;
            SCOPED_TRACE(QStringLiteral("available %1, visible %2").arg(available).arg(visible).toStdString());
            QStringList ids = folderIds + QStringList {"search", "marked fotos"};
            QStringList titles = folderTitles + QStringList {"Suchergebnisse", "Vorgemerkte Fotos"};
            for (const auto &service : services) {
                // A service needs its bit in both masks: available but hidden, or visible but
                // unavailable, gives no entry.
                if (available & visible & service.bit) {
                    ids << service.source->service().internalName();
                    titles << "Meine Fotos bei " + service.source->visibleServiceName();
                }
            }
            // The local Picasa library depends on neither mask and follows the online services, so
            // it is the last entry in each round.
            ids << picasaLocal->service().internalName();
            titles << picasaLocal->visibleServiceName();

            const RVFotoSourceControllerRegistry registry(nullptr, RVExternalServiceEnum(available),
                                                          RVExternalServiceEnum(visible));
            // An ASSERT, because the lines below index into the list and rely on it being as
            // expected.
            ASSERT_EQ(idsOf(registry), ids);
            ASSERT_EQ(titlesOf(registry), titles);
            const QList<RVFotoSourceController *> controllers = registry.controllers();
            EXPECT_EQ(registry.currentController(), controllers.first());
            // The accessor has to return the very controller from the list, or null when the
            // service is left out. The index is only looked up when the service must be there.
            EXPECT_EQ(registry.tessaroController(),
                      available & visible & EXTERNAL_SERVICE_TESSARO
                          ? controllers.at(registry.indexOfController(QStringLiteral("tessaro")))
                          : nullptr);
            EXPECT_EQ(registry.instagramController() != nullptr,
                      bool(available & visible & EXTERNAL_SERVICE_INSTAGRAM));
            EXPECT_EQ(registry.picasaLocalController(), controllers.last());
            // The photo libraries hold no photos here.
            EXPECT_EQ(registry.iPhotoController(), nullptr);
        }
    }
}

// The Mac's group runs against a volumes folder of the test: links come first, each group
// by name ignoring case; a dangling link, a file and an empty library give no entry.
TEST_F(RVFotoSourceControllerRegistryTest, TheMacGroupListsLibrariesWithPhotosFoldersThenLinkedAndRealVolumes)
{
    RVTestTree volumes;
    for (const char *folder : {"zeta", "Alpha", "disk"})
        ASSERT_TRUE(QDir().mkpath(volumes.path(folder)));
    ASSERT_TRUE(QFile::link(volumes.path("disk"), volumes.path("Macintosh HD")));
    ASSERT_TRUE(QFile::link(volumes.path("zeta"), volumes.path("b-link")));
    ASSERT_TRUE(QFile::link(volumes.path("gone"), volumes.path("Dangling")));
    volumes.write("notes.txt", "x");

    // This library gets one photo and so earns an entry, while the iPhoto library stays empty and
    // has to be left out.
    RVIPhotoDatabase *const aperture = RVIPhotoDatabase::apertureInstance();
    const RVExternalId fotoId(aperture->service().internalName(), QStringLiteral("foto"), QStringLiteral("1"));
    RVExternalFotoPool fotos;
    fotos.add(
        RVExternalFoto(RVExternalFotoImplDataWebService(fotoId, QString(), RVMediaFormat(MEDIA_FORMAT_JPG), QDateTime(),
                                                        QSize(640, 480), RVGeoPosition(), QUrl(), {})));
    aperture->setFotos(fotos);

    RVFotoSourceControllerRegistry registry(nullptr, EXTERNAL_SERVICE_NONE, EXTERNAL_SERVICE_NONE);
    // The constructor has already filled the registry, so it is emptied first to leave the Mac's
    // group alone in the list. The volumes root must be set before the group is added, as that
    // step reads the folder.
    registry.deleteControllers();
    registry.setVolumesRoot(volumes.path());
    registry.addFotoSourceControllersMac();
    // The database is shared, so its photo is removed again for later tests. The controllers
    // already created stay in the registry and are examined below.
    aperture->clearAll();

    const QString root = volumes.path() + '/';
    // The names make the ordering visible: a case-sensitive sort would put "Macintosh HD" before
    // "b-link", and without the grouping "Alpha" would come first. The link "b-link" and its
    // target "zeta" both appear, each under its own path.
    EXPECT_EQ(idsOf(registry),
              QStringList({aperture->service().internalName(), QDir::homePath(), myPictures, root + "b-link",
                           root + "Macintosh HD", root + "Alpha", root + "disk", root + "zeta"}));
    // Skips the library and the two special folders, leaving the five volumes, which are titled by
    // their bare names.
    EXPECT_EQ(titlesOf(registry).mid(3), QStringList({"b-link", "Macintosh HD", "Alpha", "disk", "zeta"}));
    EXPECT_EQ(registry.apertureController(), registry.controllers().first());
    // Unlike an online service, the library shows its tree without the login flag.
    EXPECT_EQ(registry.apertureController()->flags(), qint32(ShowsTree));
    EXPECT_EQ(registry.iPhotoController(), nullptr);
}

TEST_F(RVFotoSourceControllerRegistryTest, TheStrongestClaimWinsAndTiesGoToTheEarlierController)
{
    // Flickr is available but not visible here, which provides the case of a node whose service
    // has no controller.
    RVFotoSourceControllerRegistry registry(nullptr, ALL_SERVICES, EXTERNAL_SERVICE_TESSARO);
    const QList<RVFotoSourceController *> controllers = registry.controllers();
    // An unknown id gives index -1, for which value() returns a null pointer where at() would be
    // out of bounds.
    const auto byId = [&](const QString &theId) { return controllers.value(registry.indexOfController(theId)); };
    const RVFotoSourceNode marked(RVFotoSourceNodeFileSet(RVFotoBuilderFileSet::ourMarkedFotosHost, RVFotoList()));
    const struct
    {
        const char *what;
        RVFotoSourceNode node;
        // Null means that nobody may claim the node. A local folder's score of 0, as for
        // "/srv/fotos", is therefore not enough to win.
        RVFotoSourceController *best;
    } cases[] = {
        // Both folders hold it: the longer root wins.
        {"below the pictures", RVFotoSourceNode(QDir(myPictures + "/Urlaub")), byId(myPictures)},
        {"in the home only", RVFotoSourceNode(QDir(QDir::homePath() + "/Filme")), byId(QDir::homePath())},
        {"outside every folder", RVFotoSourceNode(QDir("/srv/fotos")), nullptr},
        {"a service's scheme", RVFotoSourceNode(QUrl("tessaro:album#7")), byId("tessaro")},
        {"a service not shown", RVFotoSourceNode(QUrl("flickr:album#7")), nullptr},
        {"a search", RVFotoSourceNode(QUrl("search:strand?keyword=Strand")), byId("search")},
        {"the marked photos", marked, byId("marked fotos")},
        {"the null node", RVFotoSourceNode(), nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // For nodes both look-ups have to agree, so a change to one of them must be carried over
        // to the other.
        EXPECT_EQ(registry.findBestController(c.node), c.best);
        EXPECT_EQ(registry.mostAffineController(c.node), c.best);
    }

    // In no local folder, found and marked: both claim it with 1, the search comes first.
    const RVFoto found = RVFakeFotoSource::instance().foto(QStringLiteral("1"));
    auto *search = qobject_cast<RVFotoSourceControllerSearch *>(byId("search"));
    search->setNode(RVFotoSourceNodeSearch("strand", {{"keyword", "Strand"}}, RVFotoList(QList<RVFoto> {found})));
    qobject_cast<RVFotoSourceControllerFileSet *>(byId("marked fotos"))->setFotos(RVFotoList(QList<RVFoto> {found}));
    EXPECT_EQ(registry.findBestController(found), search);
    // The node comes from the winning controller, so the search's own URL is returned with its
    // keyword and not the node of the marked photos.
    EXPECT_EQ(registry.findContainingNode(found).url(), QUrl("search:strand?keyword=Strand"));

    // A photo that was put into neither set: no controller may win just because it comes first in
    // the list.
    const RVFoto unknown = RVFakeFotoSource::instance().foto(QStringLiteral("2"));
    EXPECT_EQ(registry.findBestController(unknown), nullptr);
    EXPECT_TRUE(registry.findContainingNode(unknown).isNull());

    // The file is really written, because a local controller finds no containing folder for a
    // missing photo. Both home and pictures hold it, and the longer path of the pictures folder
    // wins.
    const QString inPictures = RVTestEnvironment::writeFile(myPictures, "Urlaub/a.jpg", "x");
    const RVFoto local = RVFotoList(QStringList {inPictures}).first();
    EXPECT_EQ(registry.findBestController(local), byId(myPictures));
    EXPECT_EQ(registry.findContainingNode(local).url(), QUrl::fromLocalFile(myPictures + "/Urlaub"));
}

TEST_F(RVFotoSourceControllerRegistryTest, CurrentControllerAndLookUpsStayInRange)
{
    RVFotoSourceControllerRegistry registry(nullptr, EXTERNAL_SERVICE_TESSARO, EXTERNAL_SERVICE_TESSARO);
    const QList<RVFotoSourceController *> controllers = registry.controllers();
    const int marked = registry.indexOfController(QStringLiteral("marked fotos"));
    ASSERT_GE(marked, 0);
    EXPECT_EQ(controllers.at(marked)->title(), "Vorgemerkte Fotos");
    // Ids are compared exactly, including upper and lower case.
    EXPECT_EQ(registry.indexOfController(QStringLiteral("Marked Fotos")), -1);
    EXPECT_EQ(registry.indexOfController(QStringLiteral("unbekannt")), -1);
    EXPECT_EQ(registry.indexOfController(controllers.last()), controllers.size() - 1);
    // The registry holds a search controller of its own, but the look-up by pointer goes by
    // identity, so another object of the same class is not found.
    RVFotoSourceControllerSearch foreign(nullptr);
    EXPECT_EQ(registry.indexOfController(&foreign), -1);

    EXPECT_EQ(registry.currentController(), controllers.first());
    EXPECT_EQ(registry.currentControllerId(), QDir::homePath());
    registry.setCurrentController(marked);
    EXPECT_EQ(registry.currentControllerId(), "marked fotos");
    // One position before the first and one past the last: both are ignored and the previous
    // choice stays.
    for (const int outside : {-1, int(controllers.size())}) {
        registry.setCurrentController(outside);
        EXPECT_EQ(registry.currentController(), controllers.at(marked));
    }

    // After this the pointers in the local list dangle, so nothing below touches them. The
    // registry's own accessors must return null and not the deleted objects.
    registry.deleteControllers();
    EXPECT_TRUE(registry.controllers().isEmpty());
    EXPECT_EQ(registry.currentController(), nullptr);
    EXPECT_EQ(registry.currentControllerId(), QString());
    EXPECT_EQ(registry.tessaroController(), nullptr);
    EXPECT_EQ(registry.picasaLocalController(), nullptr);
    // In an empty registry even index 0 is out of range.
    registry.setCurrentController(0);
    EXPECT_EQ(registry.currentController(), nullptr);
}

TEST_F(RVFotoSourceControllerRegistryTest, AReloadReplacesEveryControllerAndTheIdRestoresTheChoice)
{
    RVFotoSourceControllerRegistry registry(nullptr, ALL_SERVICES, EXTERNAL_SERVICE_TESSARO);
    QSignalSpy reloaded(&registry, &RVFotoSourceControllerRegistry::controllersReloaded);
    QSignalSpy changed(&registry, &RVFotoSourceControllerRegistry::visibleExternalServicesChanged);
    // A QPointer turns null when its object is deleted, which lets the test see the destruction
    // without touching freed memory.
    QList<QPointer<RVFotoSourceController>> old;
    for (RVFotoSourceController *controller : registry.controllers())
        old << controller;
    registry.setCurrentController(registry.indexOfController(QStringLiteral("tessaro")));

    // The visible set waits for the reload; a folder made meanwhile appears with it.
    registry.setVisibleExternalServices(EXTERNAL_SERVICE_NONE);
    // Changing the visible set alone must not delete a controller that is still in use.
    EXPECT_GE(registry.indexOfController(QStringLiteral("tessaro")), 0);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    ASSERT_TRUE(QDir().mkpath(desktop));
    // Has to be read before the reload, which deletes the current controller along with the
    // others.
    const QString remembered = registry.currentControllerId();
    registry.reloadControllers();
    for (const QPointer<RVFotoSourceController> &controller : old)
        EXPECT_TRUE(controller.isNull());
    EXPECT_EQ(reloaded.count(), 1);
    // The reload does not restore the choice itself but falls back to the first entry. That is now
    // the desktop folder, which stands ahead of the home folder.
    EXPECT_EQ(registry.currentController(), registry.controllers().first());
    EXPECT_EQ(registry.currentControllerId(), desktop);
    // The remembered service is hidden now, so its id leads nowhere.
    EXPECT_EQ(registry.indexOfController(remembered), -1);
    EXPECT_EQ(registry.tessaroController(), nullptr);

    registry.setVisibleExternalServices(EXTERNAL_SERVICE_TESSARO);
    registry.reloadControllers();
    // Restoring the choice is left to the caller: the old id is looked up among the new
    // controllers.
    registry.setCurrentController(registry.indexOfController(remembered));
    EXPECT_EQ(registry.currentController(), registry.tessaroController());
    // Without this line the comparison above would also pass if both sides were null.
    EXPECT_NE(registry.currentController(), nullptr);
    EXPECT_EQ(reloaded.count(), 2);
    // Neither setting the visible set nor reloading emits this signal; users of the new list
    // depend on controllersReloaded.
    EXPECT_EQ(changed.count(), 0);
}

// A volume change while Tessaro's login dialog is open: the controller inside its login()
// outlives it, and the reload, asked twice, runs once after the login returns.
TEST_F(RVFotoSourceControllerRegistryTest, AReloadAskedDuringASignInRunsOnceAfterIt)
{
    RVFakeCredentialStore store;
    RVFotoSourceControllerRegistry registry(nullptr, EXTERNAL_SERVICE_TESSARO, EXTERNAL_SERVICE_TESSARO);
    QSignalSpy reloaded(&registry, &RVFotoSourceControllerRegistry::controllersReloaded);
    // Watches the controller through the reload; a raw pointer could not tell whether it is still
    // alive.
    const QPointer<RVFotoSourceControllerRemoteService> signingIn =
        qobject_cast<RVFotoSourceControllerRemoteService *>(registry.tessaroController());
    ASSERT_NE(signingIn, nullptr);
    bool busyInside = false;
    RVShownBoxes boxes;
    RVModalAnswer answers;
    // Runs while logIntoService() is still on the stack, waiting in the dialog. Deleting the
    // controller here would pull it away from under its own method, so both reload requests have
    // to be put off.
    answers.thenOn("RVLoginDialog", [&](QWidget *theDialog) {
        busyInside = signingIn->isBusy();
        registry.reloadControllers();
        registry.reloadControllers();
        EXPECT_FALSE(signingIn.isNull());
        // Closes the dialog as cancelled, so that the login returns.
        qobject_cast<QDialog *>(theDialog)->reject();
    });
    signingIn->logIntoService();
    EXPECT_TRUE(answers.done());
    EXPECT_TRUE(busyInside);
    ASSERT_FALSE(signingIn.isNull());
    EXPECT_FALSE(signingIn->isBusy());
    // Even after the login has returned the reload is still pending, as it needs a turn of the
    // event loop.
    EXPECT_EQ(reloaded.count(), 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(reloaded.count(), 1);
    // The old controller is gone now, and the next line makes sure that a new one has taken its
    // place.
    EXPECT_TRUE(signingIn.isNull());
    ASSERT_NE(registry.tessaroController(), nullptr);
    // A second turn shows that the two requests were merged and no further reload is waiting.
    QCoreApplication::processEvents();
    EXPECT_EQ(reloaded.count(), 1);
    // A cancelled sign-in must not bring up a message box.
    EXPECT_TRUE(boxes.myShown.isEmpty()) << boxes.myShown.join('\n').toStdString();
}

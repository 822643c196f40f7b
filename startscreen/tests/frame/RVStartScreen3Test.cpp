/*
 * Checks how the start screen page is built from its layout file, rebuilt on refresh, and kept
 * usable when the file is missing or broken. RVLayoutFiles supplies a resource root whose layout
 * can be swapped between refreshes, and a recording tile builder notes the scale steps and calls
 * it receives. The products of a layout land in the shared controller, so tests that build from a
 * file reset it at the end. The central rule is that a refresh either replaces document, products
 * and tiles together or leaves the old screen alone.
 */
#include "startscreen/frame/RVStartScreen3.h"

#include "core/config/RVDirectoryConfig.h"
#include "foto/model/RVFoto.h"
#include "startscreen/frame/RVStartScreenController.h"
#include "startscreen/tests/RVRecordingTileBuilder.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRandomGenerator>
#include <QResizeEvent>

#include <gtest/gtest.h>
#include <iterator>

namespace {

const QString LAYOUT = QStringLiteral("startscreen/layout.xml");

// Holds the cases the parser must tell apart: a full scale step, one without a threshold, one
// whose threshold is no number, a relative and an absolute image path, and a label nested inside
// another label.
const QByteArray GOOD_LAYOUT = QByteArrayLiteral(
    "<layout name=\"first\"><scalestep value=\"90\" threshold=\"80\"/><tile><product id=\"foto\"/></tile>"
    "<scalestep value=\"75.5\"/><scalestep value=\"60\" threshold=\"x\"/>"
    "<tile><product id=\"ALB6_2\"/><label image=\"a.png\"/><label image=\"/abs/b.png\"><label image=\"c.png\"/>"
    "</label></tile></layout>");

/// A resource root whose layout file tests write, change and remove.
class RVLayoutFiles
{
public:
    // The .keep file makes the folder exist without a layout file in it, so a test can start from
    // the missing file case. The folder is created before the override is pointed at its parent.
    RVLayoutFiles()
    {
        myTree.write(QStringLiteral("resources/startscreen/.keep"), QByteArray());
        myPointed = myOverride.point(myTree.path(QStringLiteral("resources")));
    }

    // Has to be asserted before anything else, otherwise a test could read the layout of the real
    // resources.
    bool isPointed() const { return myPointed; }
    void write(const QByteArray &theContent) const { myTree.write(QStringLiteral("resources/") + LAYOUT, theContent); }
    void remove() const { QFile::remove(myTree.path(QStringLiteral("resources/") + LAYOUT)); }

private:
    // Declared before the override so that it is destroyed after it; the override never points at
    // a folder that is already gone.
    RVTestTree myTree;
    RVResourceOverride myOverride;
    bool myPointed = false;
};

TEST(RVStartScreen3Test, BuildsFromTheLayoutFileAndRefreshesWithCtrlR)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVLayoutFiles files;
    ASSERT_TRUE(files.isPointed());
    files.write(GOOD_LAYOUT);
    // The builder is not passed to the screen, yet it records the screen's building calls, so it
    // has to exist before the screen does.
    RVRecordingTileBuilder builder;
    RVStartScreen3 screen(RVStartScreen3::readLayoutFile(), nullptr);
    EXPECT_EQ(screen.geometry(), QRect(0, 0, 1020, 637));
    EXPECT_EQ(screen.focusPolicy(), Qt::StrongFocus);
    // Steps are gathered from the whole layout in document order, including those after the first
    // tile. The missing threshold and the unreadable x both become 0, which keeps the two lists
    // equally long.
    EXPECT_EQ(builder.values, (QVector<double> {90, 75.5, 60}));
    EXPECT_EQ(builder.thresholds, (QVector<double> {80, 0, 0}));
    ASSERT_TRUE(screen.rootTile());
    // The layout names ALB6_2, but the book is registered under its code without the suffix.
    EXPECT_TRUE(RVStartScreenController::instance()->existsProduct(QStringLiteral("ALB6")));

    // The controller's requests turn the root tile; resizing follows the page.
    RVStartScreenController::instance()->raiseProduct(QStringLiteral("ALB6_9"));
    screen.resize(800, 500);
    // The page is never shown, and Qt holds back resize events for hidden widgets, so the event is
    // delivered by hand. The old size is the page's starting size checked above.
    QResizeEvent resize(QSize(800, 500), QSize(1020, 637));
    QCoreApplication::sendEvent(&screen, &resize);
    EXPECT_EQ(screen.rootTile()->size(), QSize(800, 500));

    // Ctrl+R after the file was broken keeps the old screen.
    files.write("<layout><tile>");
    RVStartScreenAbstract *const oldTile = screen.rootTile();
    // The shortcut action hangs on the root tile and not on the page, so a rebuilt tile needs it
    // anew.
    const QList<QAction *> actions = oldTile->actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.first()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    {
        const RVMessageCapture capture(QtDebugMsg);
        actions.first()->trigger();
        EXPECT_EQ(capture.count(QStringLiteral("XML Fehler in Datei ")), 1);
    }
    // The same pointer means that no tile was rebuilt; the old products are still registered as
    // well.
    EXPECT_EQ(screen.rootTile(), oldTile);
    EXPECT_TRUE(RVStartScreenController::instance()->existsProduct(QStringLiteral("foto")));

    // A good file replaces document, products and tiles together.
    files.write("<layout name=\"second\"><product id=\"poster\"/></layout>");
    screen.refreshLayout();
    EXPECT_NE(screen.rootTile(), nullptr);
    EXPECT_FALSE(RVStartScreenController::instance()->existsProduct(QStringLiteral("foto")));
    EXPECT_TRUE(RVStartScreenController::instance()->existsProduct(QStringLiteral("poster")));
    // The second layout has no scale steps, so empty lists show that the steps are replaced and
    // not appended to the earlier ones.
    EXPECT_TRUE(builder.values.isEmpty());
    EXPECT_TRUE(builder.thresholds.isEmpty());
    // The new tile takes over the current page size during the refresh; no further resize event is
    // sent.
    EXPECT_EQ(screen.rootTile()->size(), QSize(800, 500));
    // The failed refresh leaves no trace between raiseProduct and clearXMLContent, so the file is
    // parsed before anything old is cleared. The position (0,1) answers the request for ALB6_9,
    // which shares the place registered for ALB6_2.
    EXPECT_EQ(builder.calls,
              (QStringList {QStringLiteral("setScaleSteps"), QStringLiteral("createRootTile(first)"),
                            QStringLiteral("raiseProduct(0,1)"), QStringLiteral("clearXMLContent"),
                            QStringLiteral("setScaleSteps"), QStringLiteral("createRootTile(second)")}));
    // The controller outlives the screen, and so would the products registered in it.
    RVStartScreenController::instance()->resetProducts();
}

TEST(RVStartScreen3Test, MissingFileGivesAnEmptyPageThatSurvives)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVLayoutFiles files;
    ASSERT_TRUE(files.isPointed());
    RVRecordingTileBuilder builder;
    QDomDocument *document = nullptr;
    {
        const RVMessageCapture capture(QtDebugMsg);
        document = RVStartScreen3::readLayoutFile();
        EXPECT_EQ(capture.count(QStringLiteral("\"für die Startseite wurde nicht gefunden!")), 1);
    }
    EXPECT_EQ(document, nullptr);
    // A null document is a valid argument: the page exists without a root tile, and resizing,
    // raising a product and refreshing must all cope with that.
    RVStartScreen3 screen(document, nullptr);
    EXPECT_EQ(screen.rootTile(), nullptr);
    EXPECT_TRUE(builder.calls.isEmpty());
    screen.resize(300, 200);
    QResizeEvent resize(QSize(300, 200), QSize(1020, 637));
    QCoreApplication::sendEvent(&screen, &resize);
    RVStartScreenController::instance()->raiseProduct(QStringLiteral("foto"));
    screen.refreshLayout();
    EXPECT_EQ(screen.rootTile(), nullptr);
    EXPECT_TRUE(builder.calls.isEmpty());

    // A later good file builds normally.
    files.write(GOOD_LAYOUT);
    screen.refreshLayout();
    ASSERT_NE(screen.rootTile(), nullptr);
    EXPECT_EQ(screen.rootTile()->size(), QSize(300, 200));
    // Entry 1 follows setScaleSteps. value() gives an empty string when the list is too short, so
    // a missing call fails the comparison instead of stopping the test.
    EXPECT_EQ(builder.calls.value(1), QStringLiteral("createRootTile(first)"));
    RVStartScreenController::instance()->resetProducts();
}

TEST(RVStartScreen3Test, LabelImagesInDocumentOrder)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(GOOD_LAYOUT));
    // The page has no document of its own here; collectImageFiles works purely on the element it
    // is given.
    RVStartScreen3 screen(nullptr, nullptr);
    const RVFotoList fotos = screen.collectImageFiles(document.documentElement());
    ASSERT_EQ(fotos.size(), 2); // a label's own children are not visited
    const QString folder = RVDirectoryConfig::instance()->resource(QStringLiteral("startscreen"), false);
    // A relative name is resolved against the start screen folder, while the absolute path in the
    // next check stays as written.
    EXPECT_EQ(fotos.at(0).url().toLocalFile(), QDir(folder).filePath(QStringLiteral("a.png")));
    EXPECT_EQ(fotos.at(1).url().toLocalFile(), QStringLiteral("/abs/b.png"));
}

TEST(RVStartScreen3Test, MangledLayoutFilesNeverBreakTheScreen)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVLayoutFiles files;
    ASSERT_TRUE(files.isPointed());
    RVRecordingTileBuilder builder;
    // A fixed seed gives the same 200 files on every run, so a failure can be repeated.
    QRandomGenerator random(110);
    // The pieces can join into valid elements as well as broken ones: the first, 1e308 and the
    // third make a complete scale step with a huge value.
    const QByteArray pieces[] = {"<scalestep value=\"",
                                 "\" threshold=\"",
                                 "\"/>",
                                 "<tile>",
                                 "</tile>",
                                 "<",
                                 ">",
                                 "&amp;",
                                 "1e308",
                                 "-5",
                                 "NaN",
                                 "<!DOCTYPE x [<!ENTITY a \"aaaa\">]>"};
    // One screen lives through all rounds, so a broken file is also tried on top of whatever an
    // earlier round left behind.
    RVStartScreen3 screen(nullptr, nullptr);
    for (int round = 0; round < 200; ++round) {
        QByteArray text = "<layout>";
        // Between 0 and 11 pieces; with none, a closed layout is valid but empty.
        const int count = int(random.bounded(12));
        for (int i = 0; i < count; ++i)
            text += pieces[random.bounded(int(std::size(pieces)))];
        // About half the files lack the closing tag, and since no piece can supply it, those are
        // never well formed.
        if (random.bounded(2))
            text += "</layout>";
        files.write(text);
        screen.refreshLayout();
        // Holds after accepted and rejected files alike: each scale value has its threshold, even
        // when one of them could not be read.
        EXPECT_EQ(builder.values.size(), builder.thresholds.size());
    }
    RVStartScreenController::instance()->resetProducts();
}

} // namespace

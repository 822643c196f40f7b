/*
 * Tests the list model behind the decoration pickers together with its view and delegate. The
 * model takes its rows from the registry singleton, filtered by decoration type and categories,
 * with favourites first. Explicit setters fill it at once, while reloaded() from the registry
 * leads to a delayed refresh, and only if automatic updates are on. The fixture writes three clip
 * arts and a mask before the registry is first used, because that first use reads the folder. The
 * last test draws the view and checks single pixels.
 */
#include "core/jobs/RVBackgroundJobManager.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "modelbase/decorations/RVAbstractDecoration.h"
#include "modelbase/decorations/RVDecorationListDelegate.h"
#include "modelbase/decorations/RVDecorationListModel.h"
#include "modelbase/decorations/RVDecorationListView.h"
#include "modelbase/jigs/RVJigStatus.h"
#include "modelbase/jigs/RVJigStatusRepository.h"
#include "modelbase/tests/decorations/RVDecorationFixture.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestWatchdog.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPixmap>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <gtest/gtest.h>

// The model follows the registry singleton, which reads the fixture folders on first use:
// each test runs in a fresh process.

namespace {

// Unique names as the registry forms them here: the type, an underscore and the SVG's file name,
// so a.svg as clip art becomes "clipart_a.svg" and the mask m.svg "fading_m.svg".
const QString A = QStringLiteral("clipart_a.svg");
const QString B = QStringLiteral("clipart_b.svg");
const QString C = QStringLiteral("clipart_c.svg");

// A disc of radius 48 around the centre of a 100 × 100 square. The middle of any thumbnail
// therefore shows the plain colour, which the grid test looks for.
QByteArray disc(const char *theColour)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 "
                          "100\"><circle cx=\"50\" cy=\"50\" r=\"48\" fill=\"%1\"/></svg>")
        .arg(QLatin1String(theColour))
        .toUtf8();
}

QByteArray decorationFile(const QString &theSvg, int theId, const QString &theCategory)
{
    // The first arg() fills %1 and %2 in one step with the category and the file; the next one
    // takes the lowest number left, %3, for the id. Renumbering the placeholders means changing
    // the order of these calls.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><decorations><decoration type=\"clipart\">"
                          "<categories><category>%1</category></categories><clipart file=\"%2\" "
                          "designElementId=\"%3\" ratio=\"1\"/></decoration></decorations>")
        .arg(theCategory, theSvg)
        .arg(theId)
        .toUtf8();
}

// A request for everything. The model does not keep it as it is: afterwards categories() returns
// the registry's own set.
RVThematicCategorySet all()
{
    return RVThematicCategorySet(RVThematicCategory::categoryAll());
}

RVThematicCategorySet named(const QString &theName)
{
    return RVThematicCategorySet(QStringList {theName});
}

// Keeps the order and any duplicates of the list, so comparing the result checks the sequence of
// rows as well as their content.
QStringList names(const RVAbstractDecorationList &theDecorations)
{
    QStringList result;
    for (const RVAbstractDecoration *decoration : theDecorations)
        result << decoration->uniqueName();
    return result;
}

/// What categoriesChanged carried: the set is no registered meta type, so no QSignalSpy.
class RVCategoriesSpy : public QList<RVThematicCategorySet>
{
public:
    explicit RVCategoriesSpy(RVDecorationListModel *theModel)
    {
        // The lambda appends to this very list, so the spy must stay where it was made. The member
        // myReceiver is the context object and is destroyed before the QList base, which cuts the
        // connection while the list still exists.
        QObject::connect(theModel, &RVDecorationListModel::categoriesChanged, &myReceiver,
                         [this](const RVThematicCategorySet &theCategories) { append(theCategories); });
    }

private:
    QObject myReceiver;
};

// Makes the view's dropEvent() public, so a test can hand it an event directly without a real
// drag.
class RVDroppingView : public RVDecorationListView
{
public:
    RVDroppingView()
        : RVDecorationListView(nullptr)
    {
    }
    using RVDecorationListView::dropEvent;
};

class RVDecorationListTest : public RVDecorationFixture
{
protected:
    void SetUp() override
    {
        RVDecorationFixture::SetUp();
        // Only the child process runs the test bodies, so the files and settings are made only
        // there.
        if (!RVTestChild::isChild())
            return;
        // Made before any message capture: its first use installs the log handler.
        RVConfigGeneral::instance();
        writeDecorations(QStringLiteral("a.svg"), disc("#d03030"));
        writeDecorations(QStringLiteral("b.svg"), disc("#30a030"));
        writeDecorations(QStringLiteral("c.svg"), disc("#3050d0"));
        // Only the picture of d is written here. Without a d.xml the registry does not list it,
        // until addD() supplies that file.
        writeDecorations(QStringLiteral("d.svg"), disc("#d0a020"));
        writeDecorations(QStringLiteral("m.svg"), RVDecorationSvgs::MASK);
        writeDecorations(QStringLiteral("a.xml"), decorationFile(QStringLiteral("a.svg"), 1, QStringLiteral("Tiere")));
        writeDecorations(QStringLiteral("b.xml"), decorationFile(QStringLiteral("b.svg"), 2, QStringLiteral("Blumen")));
        writeDecorations(QStringLiteral("c.xml"), decorationFile(QStringLiteral("c.svg"), 3, QStringLiteral("Tiere")));
        // The mask has no categories: it is shown under all(), but not under a named category such
        // as "Blumen".
        writeDecorations(QStringLiteral("masks.xml"),
                         "<decorations><decoration type=\"fading\"><fading file=\"m.svg\" designElementId=\"10\"/>"
                         "</decoration></decorations>");
    }

    void TearDown() override
    {
        // Thumbnails compile their SVGs on the job threads, which read the resource path
        // that the fixture restores.
        if (RVTestChild::isChild())
            RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(30);
        RVDecorationFixture::TearDown();
    }

    // The first call reads the decorations folder, so it must come after the files of SetUp() are
    // written. Files added later have to be reported through readChangedFiles().
    static RVDecorationRegistry *registry() { return RVDecorationRegistry::instance(); }
    static RVAbstractDecoration *find(const QString &theName) { return registry()->decorations().find(theName); }

    /// The favourite c, listed by the registry after a and b.
    static void makeCFavourite()
    {
        // The status goes into the repository and not into the decoration. A model filled
        // afterwards puts c in front: c, a, b.
        RVJigStatusRepository::instance()->setStatus(find(C), RVJigStatus(JIG_STATUS_FAVOURITE));
    }

    /// A new clip art d of the category, read as a changed file would be: one reloaded().
    void addD(const QString &theCategory = QStringLiteral("Tiere"))
    {
        const QString file =
            writeDecorations(QStringLiteral("d.xml"), decorationFile(QStringLiteral("d.svg"), 4, theCategory));
        registry()->readChangedFiles({file});
    }
};

} // namespace

TEST_F(RVDecorationListTest, ShowsTheCategorisedDecorationsOfItsTypeFavouritesFirst)
{
    if (!RVTestChild::inFreshProcess())
        return;
    makeCFavourite();
    RVDecorationListModel model(JIG_TYPE_CLIPART, true);
    // Checks the model's signals and indexes along the way and aborts the test on a breach of the
    // item model rules.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    RVCategoriesSpy changed(&model);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Long enough for a delayed refresh. Without categories the model stays empty even with
    // automatic updates on.
    QTest::qWait(200);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(changed.count(), 0);

    model.setCategories(all());
    EXPECT_EQ(names(model.decorations()), QStringList({C, A, B}));
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the resolved set of the registry, not the "all" that was passed in.
    EXPECT_EQ(changed.at(0), registry()->categories());
    EXPECT_EQ(model.categories(), registry()->categories());
    EXPECT_EQ(reset.count(), 1);

    // Both requests lead to the set already in use, so neither a reset nor a signal may follow.
    model.setCategories(all());
    model.setCategories(registry()->categories());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 1);

    model.setCategories(named(QStringLiteral("Blumen")));
    EXPECT_EQ(names(model.decorations()), QStringList({B}));
    // Keeps the category "Blumen", which the mask does not have, so no row is left until all() is
    // asked for again.
    model.setDecorationType(JIG_TYPE_MASK);
    EXPECT_EQ(model.rowCount(), 0);
    model.setCategories(all());
    EXPECT_EQ(names(model.decorations()), QStringList({QStringLiteral("fading_m.svg")}));

    // A refresh that finds the same rows, favourite included, is no change.
    model.setDecorationType(JIG_TYPE_CLIPART);
    // Going back to clip arts has changed the rows itself; only what the refresh does may count
    // from here on.
    reset.clear();
    changed.clear();
    // Sent by hand with no file changed, so the refresh finds the same three rows in the same
    // order.
    Q_EMIT registry()->reloaded();
    QTest::qWait(250);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(RVDecorationListTest, ABurstOfReloadsGivesOneRefreshAfterTheFirst)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVDecorationListModel model(JIG_TYPE_CLIPART, true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setCategories(all());
    // Spies are attached only after this wait, otherwise a late first filling would be counted as
    // the refresh under test.
    QTest::qWait(200); // the first filling
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    RVCategoriesSpy changed(&model);

    QElapsedTimer clock;
    clock.start();
    // Sends the first reloaded(); the one sent by hand 10 ms later falls into the delay that is
    // already running.
    addD();
    QTest::qWait(10);
    Q_EMIT registry()->reloaded();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reset.count() > 0; }, 30000));
    const qint64 elapsed = clock.elapsed();
    // A model that refreshed straight from the signal would be done almost at once, so the lower
    // limit proves the delay.
    EXPECT_GE(elapsed, 90);
    // It comes; how soon after its delay is up to the machine's load.
    EXPECT_LT(elapsed, 10000);
    // Gives a second refresh time to show up, in case the second signal had started one of its
    // own.
    QTest::qWait(250);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(names(model.decorations()), QStringList({A, B, C, QStringLiteral("clipart_d.svg")}));
}

TEST_F(RVDecorationListTest, WithoutAutomaticUpdatesOnlyExplicitCallsFill)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVDecorationListModel model(JIG_TYPE_CLIPART, false);
    QTest::qWait(200);
    EXPECT_EQ(model.rowCount(), 0);
    // An explicit call fills the model at once, even with automatic updates off.
    model.setCategories(all());
    EXPECT_EQ(names(model.decorations()), QStringList({A, B, C}));

    addD();
    // The registry has d and has sent reloaded(), yet the model must keep its three rows until it
    // is told to update.
    QTest::qWait(250);
    EXPECT_EQ(model.rowCount(), 3);
    model.updateListOfDecorations();
    EXPECT_EQ(model.rowCount(), 4);
    model.setDecorationType(JIG_TYPE_MASK);
    EXPECT_EQ(names(model.decorations()), QStringList({QStringLiteral("fading_m.svg")}));
}

TEST_F(RVDecorationListTest, RolesFlagsAndIndexes)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVDecorationListModel model(JIG_TYPE_CLIPART, false);
    model.setCategories(all());
    // Sets the size that the image roles and the size hint below return.
    model.setIconSize(QSize(60, 60));
    const QModelIndex first = model.index(0);
    EXPECT_EQ(first.data(RVDecorationListModel::UNIQUE_NAME_ROLE).toString(), A);
    EXPECT_EQ(first.data(Qt::ToolTipRole).toString(), find(A)->toolTip());
    // The same picture comes in two forms: as a QImage under the decoration role and as a QPixmap
    // under the user role.
    EXPECT_EQ(first.data(Qt::DecorationRole).value<QImage>().size(), QSize(60, 60));
    EXPECT_EQ(first.data(Qt::UserRole).value<QPixmap>().size(), QSize(60, 60));
    EXPECT_EQ(first.data(Qt::SizeHintRole).toSize(), QSize(60, 60));
    EXPECT_TRUE(model.flags(first) & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(model.flags(QModelIndex()) & Qt::ItemIsDragEnabled);
    // An invalid index must give an invalid value for each of these roles, including those that
    // return data for a real row.
    for (const int role : {0, 1, 3, 13, 66, 256})
        EXPECT_FALSE(model.data(QModelIndex(), role).isValid()) << role;

    // The ids are those given in SetUp(): 3 belongs to c, which stands in row 2.
    EXPECT_EQ(model.indexOfDesignElementId(3).row(), 2);
    EXPECT_FALSE(model.indexOfDesignElementId(99).isValid());
    EXPECT_EQ(model.indexOfDecoration(find(B)).row(), 1);
    EXPECT_FALSE(model.indexOfDecoration(nullptr).isValid());
    // There are only three rows, so row 5 gives no decoration.
    EXPECT_EQ(model.decoration(model.index(5)), nullptr);
    EXPECT_TRUE(model.decorationImage(nullptr).isNull());
    EXPECT_EQ(model.mimeTypes(), QStringList({QStringLiteral("application/vkh.clipartOrFading")}));

    // Rows 0 and 2 go in one call. If the first removal shifted the rows and the second index were
    // then used as it stands, c would survive; only b may remain.
    model.remove({model.index(0), model.index(2)});
    EXPECT_EQ(names(model.decorations()), QStringList({B}));
    RVAbstractDecorationList given;
    given << find(B) << find(A) << find(A);
    // With b already in the model, the list b, a, a leaves the rows b, a, a: b is not doubled,
    // while a gets a row for each time it was given.
    model.add(given);
    EXPECT_EQ(names(model.decorations()), QStringList({B, A, A}));
}

TEST_F(RVDecorationListTest, DragDataOfTwoRowsDropsOntoAnotherPicker)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVDecorationListModel source(JIG_TYPE_CLIPART, false);
    source.setCategories(all());
    // The invalid index in the middle must be skipped without an empty name. The caller owns the
    // returned data.
    const std::unique_ptr<QMimeData> data(source.mimeData({source.index(0), QModelIndex(), source.index(2)}));
    // The names travel as one string joined by line breaks, not as one string per row.
    EXPECT_EQ(RVAbstractDecorationList::readMimeStrings(data.get()), QStringList({A + QLatin1Char('\n') + C}));

    RVDecorationListModel target(JIG_TYPE_CLIPART, false);
    target.setCategories(named(QStringLiteral("Blumen")));
    RVDroppingView view;
    view.setModel(&target);
    const auto drop = [&](const QMimeData *theData) {
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, theData, Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so that the returned value shows whether the view itself accepted the
        // event.
        event.setAccepted(false);
        view.dropEvent(&event);
        return event.isAccepted();
    };
    // The event goes straight to dropEvent(), past Qt's own filter for widgets that take no drops,
    // so the view has to check this setting itself.
    view.setAcceptDrops(false);
    EXPECT_FALSE(drop(data.get()));
    EXPECT_EQ(names(target.decorations()), QStringList({B}));

    view.setAcceptDrops(true);
    // The event stays unaccepted although a and c are added. Success therefore shows in the rows
    // and not in the returned value.
    EXPECT_FALSE(drop(data.get()));
    EXPECT_EQ(names(target.decorations()), QStringList({B, A, C}));
    // The same names again add nothing, as all of them already have a row.
    drop(data.get());
    EXPECT_EQ(target.rowCount(), 3);

    QMimeData foreign;
    // The right bytes under another MIME type: the type decides, so nothing is read from them.
    foreign.setData(QStringLiteral("text/plain"), data->data(source.mimeType()));
    drop(&foreign);
    EXPECT_EQ(target.rowCount(), 3);

    // A view of another model ignores the drop.
    QStringListModel other(QStringList {QStringLiteral("x")});
    // With a model of another class the view has no decoration model, so selecting fails and a
    // drop leaves that model as it was.
    view.setModel(&other);
    EXPECT_EQ(view.decorationListModel(), nullptr);
    EXPECT_FALSE(view.selectDecoration(find(A)));
    drop(data.get());
    EXPECT_EQ(other.rowCount(), 1);
}

TEST_F(RVDecorationListTest, ADecorationsChangeRepaintsExactlyItsRow)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVDecorationListModel model(JIG_TYPE_CLIPART, false);
    model.setCategories(all());
    QSignalSpy repainted(&model, &QAbstractItemModel::dataChanged);
    // Sent by hand in the name of b, which stands in row 1; both corners of the reported range
    // must be that row.
    Q_EMIT find(B)->contentChanged(find(B));
    ASSERT_EQ(repainted.count(), 1);
    EXPECT_EQ(repainted.at(0).at(0).toModelIndex(), model.index(1));
    EXPECT_EQ(repainted.at(0).at(1).toModelIndex(), model.index(1));
    // In Qt an empty list of roles means that all of them may have changed.
    EXPECT_TRUE(repainted.at(0).at(2).value<QVector<int>>().isEmpty());

    RVAbstractDecoration *mask = find(QStringLiteral("fading_m.svg"));
    // The mask is not in this model, and b no longer is after the removal. Neither signal may
    // cause a repaint, so the count stays at 1.
    Q_EMIT mask->contentChanged(mask);
    model.remove({model.index(1)});
    Q_EMIT find(B)->contentChanged(find(B));
    EXPECT_EQ(repainted.count(), 1);
}

TEST_F(RVDecorationListTest, AReceiverOfCategoriesChangedMayCallBackIntoTheModel)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // The receiver below calls the model from within the model's own signal, which could go round
    // without end; the watchdog is set up before that can start.
    const RVTestWatchdog watchdog(5);
    RVDecorationListModel model(JIG_TYPE_CLIPART, true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    int calls = 0;
    QObject::connect(&model, &RVDecorationListModel::categoriesChanged, [&] {
        ++calls;
        model.updateDecorations();
        // Comes to rest because asking for the categories already in use sends no signal. Without
        // that rule each call would cause the next.
        model.setCategories(named(QStringLiteral("Tiere")));
    });
    // A refresh from the registry emits too, after the first filling.
    model.setCategories(all());
    addD();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls >= 3; }, 30000)) << calls;
    // Time for a loop or a late refresh to show before the rows are compared.
    QTest::qWait(250);
    EXPECT_EQ(model.categories(), named(QStringLiteral("Tiere")));
    // Compares with a fresh reading of the registry, so rows left over from an outer call that was
    // overtaken by a nested one would be noticed.
    EXPECT_EQ(names(model.decorations()), names(model.readDecorationsFromRegistry().sortFavouritesFirst()));
    EXPECT_EQ(names(model.decorations()), QStringList({A, C, QStringLiteral("clipart_d.svg")}));
}

TEST_F(RVDecorationListTest, SelectingADecorationMakesItCurrent)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVDecorationListModel model(JIG_TYPE_CLIPART, false);
    model.setCategories(named(QStringLiteral("Tiere")));
    RVDecorationListView view(nullptr);
    view.setModel(&model);
    EXPECT_EQ(view.decorationListModel(), &model);
    // Under "Tiere" the rows are a and c, so c is row 1 here and not row 2.
    EXPECT_TRUE(view.selectDecoration(find(C)));
    EXPECT_EQ(view.currentIndex().row(), 1);
    // b is not among the rows. A failed selection returns false and leaves the current index where
    // it was.
    EXPECT_FALSE(view.selectDecoration(find(B)));
    EXPECT_FALSE(view.selectDecoration(nullptr));
    EXPECT_EQ(view.currentIndex().row(), 1);
}

TEST_F(RVDecorationListTest, TheDelegateAsksOnlyDecorationModels)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVDecorationListModel model(JIG_TYPE_CLIPART, false);
    model.setCategories(all());
    const RVDecorationListDelegate delegate(nullptr);
    // Begins before the first thumbnail, so that the messages of all the calls below are counted.
    const RVMessageCapture capture;
    EXPECT_EQ(delegate.thumbnail(QSize(40, 40), model.index(0)).size(), QSize(40, 40));
    QStringListModel other(QStringList {QStringLiteral("x")});
    // An index of another model and an invalid one give a null image without a message; only a
    // decoration model with nothing behind the index reports it.
    EXPECT_TRUE(delegate.thumbnail(QSize(40, 40), other.index(0)).isNull());
    EXPECT_TRUE(delegate.thumbnail(QSize(40, 40), QModelIndex()).isNull());
    EXPECT_EQ(capture.count(QStringLiteral("nothing to paint")), 0);
    // An index made before the rows went: the row is no longer there.
    const QModelIndex stale = model.index(2);
    model.remove({model.index(0)});
    EXPECT_TRUE(delegate.thumbnail(QSize(40, 40), stale).isNull());
    EXPECT_EQ(capture.count(QStringLiteral("RVDecorationListDelegate::thumbnail nothing to paint")), 1);
}

TEST_F(RVDecorationListTest, GrabsTheDecorationGrid)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVStagedResources resources;
    ASSERT_TRUE(resources.isLoaded());
    makeCFavourite();
    RVDecorationListModel model(JIG_TYPE_CLIPART, true);
    model.setCategories(all());
    RVDecorationListView view(nullptr);
    view.setModel(&model);
    view.setFrameShape(QFrame::NoFrame);
    view.setNormalIconSize(QSize(100, 100));
    // Two columns of 188 in 400 pixels, a spacing of 8 between them.
    view.resize(440, 420);
    view.show();
    // Widens or narrows the view by what the viewport misses to 400 pixels, so frame and scroll
    // bar widths of the style do not matter. If the viewport were 425 wide in a view of 440, the
    // view would become 440 + 400 - 425 = 415. It follows show(), when the viewport has its real
    // size.
    view.resize(view.width() + 400 - view.viewport()->width(), 420);
    // Makes a, in row 1 behind the favourite, the selected cell whose highlight is checked below.
    view.setCurrentIndex(model.index(1));
    QApplication::processEvents();
    EXPECT_EQ(view.visualRect(model.index(0)), QRect(4, 0, 188, 188));
    const QPoint first = view.visualRect(model.index(0)).topLeft();
    const QPoint second = view.visualRect(model.index(1)).topLeft();
    const QPoint third = view.visualRect(model.index(2)).topLeft();
    // Two cells and their gap take 188 + 8 + 188 = 384 of the 400 pixels and a third would not
    // fit, so row 1 stands to the right of row 0 and row 2 below it.
    EXPECT_EQ(second, first + QPoint(188 + 8, 0));
    EXPECT_EQ(third, first + QPoint(0, 188 + 8));
    QImage grid;
    // Thumbnails may arrive once the renderer cache has the composition.
    const QPoint middle(94, 94);
    // Each try grabs the view anew, and the last picture stays in grid even after a timeout. It is
    // saved before the result is checked, so a failed run leaves a picture to look at.
    const bool drawn = QTest::qWaitFor(
        [&] {
            grid = view.grab().toImage();
            return grid.pixelColor(first + middle) == QColor(0x30, 0x50, 0xd0) &&
                grid.pixelColor(second + middle) == QColor(0xd0, 0x30, 0x30) &&
                grid.pixelColor(third + middle) == QColor(0x30, 0xa0, 0x30);
        },
        30000);
    grid.save(RVStagedResources::screenshotPath(QStringLiteral("RVDecorationListView.png")));
    EXPECT_TRUE(drawn);

    // The favourite c first with its symbol in the top right corner, then a selected and inset.
    const QImage symbol = RVDecorationListDelegate(nullptr).favoriteSymbol();
    ASSERT_FALSE(symbol.isNull());
    EXPECT_EQ(grid.pixelColor(first + middle), QColor(0x30, 0x50, 0xd0));
    // The symbol sits 3 pixels from the top and right edges of the cell. For a symbol of 20 × 20
    // its centre would be at 188 - 3 - 10 = 175 across and 3 + 10 = 13 down.
    const QPoint symbolCentre = first + QPoint(188 - 3 - symbol.width() / 2, 3 + symbol.height() / 2);
    // Compared through rgb(), which leaves the alpha value out.
    EXPECT_EQ(grid.pixelColor(symbolCentre).rgb(), symbol.pixelColor(symbol.width() / 2, symbol.height() / 2).rgb());
    // One pixel inside the cell's corner lies outside the inset picture, so the selection colour
    // must show there.
    EXPECT_EQ(grid.pixelColor(second + QPoint(1, 1)), view.palette().color(QPalette::Highlight));
    EXPECT_EQ(grid.pixelColor(second + middle), QColor(0xd0, 0x30, 0x30));
    EXPECT_EQ(grid.pixelColor(third + middle), QColor(0x30, 0xa0, 0x30));
}

/*
 * Drives a photo list view through its own handlers and checks fitted icon sizes, drag and drop,
 * pasting, selection, delayed marking and insertion with a progress dialog. Events are built by
 * hand and passed straight to the handlers, so no real drag is needed. The progress tests act from
 * inside a running insertion: a count signal of the model triggers an action while the drop
 * handler is still on the stack. Many photos here are mere paths with no file written for them;
 * the container test generates real pictures, because it expects copies.
 */
#include "foto/views/RVFotoListView.h"

#include "foto/model/RVFotoMimeData.h"
#include "foto/safe/RVFotoSafeContainer.h"
#include "foto/tests/views/RVFotoViewsFixture.h"
#include "foto/views/RVFotoListModel.h"
#include "testsupport/RVStagedResources.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

/// The view with its event handlers in reach.
class ProbeView : public RVFotoListView
{
public:
    using RVFotoListView::dragEnterEvent;
    using RVFotoListView::dropEvent;
    using RVFotoListView::RVFotoListView;
};

class RVFotoListViewTest : public RVFotoViewsFixture
{
protected:
    void SetUp() override { myView.setModel(&myModel); }

    // The caller owns the result. An event only borrows it, while the clipboard takes it over.
    static std::unique_ptr<QMimeData> uriList(const RVFotoList &theFotos)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(theFotos.toUrlList());
        return data;
    }

    /// A drop of theData; true when the view accepted it.
    static bool drop(ProbeView &theView, const QMimeData *theData)
    {
        // Qt creates a drop event in the ignored state, so a true result means that the handler
        // accepted it explicitly.
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, theData, Qt::LeftButton, Qt::NoModifier);
        theView.dropEvent(&event);
        return event.isAccepted();
    }

    // The number is padded to three digits, as in p000.jpg and p119.jpg, so that name order and
    // insertion order agree for the counts used here.
    static RVFotoList numbered(int theCount)
    {
        RVFotoList fotos;
        for (int i = 0; i < theCount; ++i)
            fotos.append(fotoAt(QStringLiteral("/progress/p%1.jpg").arg(i, 3, 10, QLatin1Char('0'))));
        return fotos;
    }

    /// Calls theAction once when the model reaches theCount rows.
    void atCount(RVFotoListModelAbstract *theModel, int theCount, const std::function<void()> &theAction)
    {
        // The flag is shared because the lambda outlives this call and captures by value; through
        // the pointer it can still change the flag.
        auto done = std::make_shared<bool>(false);
        // The model is also the context object, so the connection ends when the model is deleted.
        QObject::connect(theModel, &RVFotoListModelAbstract::countImagesChanged, theModel, [=](int theCurrent, int) {
            if (theCurrent == theCount && !*done) {
                *done = true;
                // The flag is set before this call, so an action that makes the model report the
                // same count again does not run a second time.
                theAction();
            }
        });
    }

    // Declared before the view, so the view is destroyed first and never outlives this model.
    RVFotoListModel myModel;
    ProbeView myView;
};

TEST_F(RVFotoListViewTest, IconEdgeFillsTheColumns)
{
    // Without frame and scroll bars the viewport is as wide as the view, which the sizes expected
    // below depend on.
    myView.setFrameShape(QFrame::NoFrame);
    myView.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    myView.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    myView.setSpacing(7);
    myView.resize(600, 300);
    // The view has to be visible: Qt holds back the resize event of a hidden widget until it is
    // shown.
    myView.show();
    ASSERT_EQ(myView.viewport()->width(), 600);
    const QSize before = myView.iconSize();
    QSignalSpy edges(&myView, QOverload<int>::of(&RVFotoListView::iconSizeChanged));

    myView.setGridColumnCount(4);
    // Four columns in 600 pixels get 150 each, of which the icon takes 140. At a width of 800 they
    // get 200 each and the icon takes 190.
    EXPECT_EQ(myView.iconSize(), QSize(140, 140));
    EXPECT_EQ(rvFirstArguments<int>(edges), QList<int> {140});
    myView.resize(800, 300);
    EXPECT_EQ(myView.iconSize(), QSize(190, 190));
    EXPECT_EQ(rvFirstArguments<int>(edges), (QList<int> {140, 190}));

    // A column count of 0 or -1 ends the fitting, so the following resize neither changes the icon
    // size nor sends the signal.
    for (const int off : {0, -1}) {
        myView.setIconSize(before);
        edges.clear();
        myView.setGridColumnCount(off);
        myView.resize(640, 300);
        EXPECT_EQ(myView.iconSize(), before) << off;
        EXPECT_TRUE(edges.isEmpty()) << off;
    }
    // A size set directly takes effect without the signal, which the fitted sizes above did send.
    myView.setIconSize(200);
    EXPECT_EQ(myView.iconSize(), QSize(200, 200));
    EXPECT_TRUE(edges.isEmpty());
}

TEST_F(RVFotoListViewTest, DragEnterWantsUrlsAndEnabledDrops)
{
    const RVFoto foto = picture(QStringLiteral("enter.png"));
    const auto urls = uriList(RVFotoList(foto));
    QMimeData text;
    text.setText(QStringLiteral("kein Foto"));
    struct Case
    {
        bool enabled;
        const QMimeData *data;
        bool accepted;
    };
    // URLs and enabled drops are both required; the cases show that neither is enough alone.
    for (const Case &c : {Case {true, urls.get(), true}, Case {true, &text, false}, Case {false, urls.get(), false},
                          Case {false, &text, false}}) {
        SCOPED_TRACE(c.enabled);
        myView.setDropEnabled(c.enabled);
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, c.data, Qt::LeftButton, Qt::NoModifier);
        myView.dragEnterEvent(&event);
        EXPECT_EQ(event.isAccepted(), c.accepted);
    }

    // With drops disabled a drop is ignored.
    myView.setDropEnabled(false);
    EXPECT_FALSE(drop(myView, urls.get()));
    EXPECT_EQ(myModel.rowCount(), 0);
    EXPECT_TRUE(myView.fotos().isEmpty());
}

// Dropped and pasted files arrive as the container's copies, each once, through both paths.
TEST_F(RVFotoListViewTest, DropsAndPastesInsertTheContainersCopies)
{
    RVFotoSafeContainer container(QDir(myTree.path(QStringLiteral("safe"))));
    myView.setSafeContainer(&container);
    const RVFoto a = picture(QStringLiteral("in/a.png"));
    const RVFoto b = picture(QStringLiteral("in/b.jpg"));
    const RVFoto c = picture(QStringLiteral("in/c.png"));
    auto twice = std::make_unique<QMimeData>();
    // Three URLs with one repeated give two rows, in the order of first appearance.
    twice->setUrls({a.url(), b.url(), a.url()});
    ASSERT_TRUE(drop(myView, twice.get()));
    ASSERT_EQ(myModel.rowCount(), 2);
    EXPECT_EQ(myModel.fotos(), RVFotoList(QList<RVFoto> {container.safeChild(a, any), container.safeChild(b, any)}));
    for (const RVFoto &copy : myModel.fotos())
        EXPECT_TRUE(container.livesInMyDirectories(copy, any)) << copy.description().toStdString();

    // The same files again: accepted, nothing new.
    EXPECT_TRUE(drop(myView, twice.get()));
    EXPECT_EQ(myModel.rowCount(), 2);

    myView.setShowInsertProgress(true);
    // The model holds the copy of b, not b itself, yet b is recognised as present. Only the copy
    // of c is added, at row 2, this time with the progress switched on.
    const auto third = uriList(RVFotoList(QList<RVFoto> {b, c}));
    EXPECT_TRUE(drop(myView, third.get()));
    EXPECT_EQ(myModel.fotos().mid(2), RVFotoList(container.safeChild(c, any)));

    // An empty clipboard adds nothing; files on it arrive like a drop.
    QApplication::clipboard()->clear();
    myView.clipboardPaste();
    EXPECT_EQ(myModel.rowCount(), 3);
    const RVFoto d = picture(QStringLiteral("in/d.png"));
    // release() is needed because the clipboard takes ownership of the data; a unique_ptr that
    // kept it would delete it a second time.
    QApplication::clipboard()->setMimeData(uriList(RVFotoList(d)).release());
    myView.clipboardPaste();
    EXPECT_EQ(myModel.rowCount(), 4);
    EXPECT_TRUE(myModel.fotos().contains(container.safeChild(d, any)));
    QApplication::clipboard()->clear();
    EXPECT_FALSE(myView.addFotos(RVFotoList()));
}

TEST_F(RVFotoListViewTest, PhotosAlreadyHeldAreAcceptedWithoutNewRows)
{
    const RVFotoList held = numbered(3);
    myModel.insert(held);
    // toMimeData() hands over a new object that the caller must delete.
    const std::unique_ptr<RVFotoMimeData> data(held.toMimeData());
    QSignalSpy counts(&myModel, &RVFotoListModelAbstract::countImagesChanged);
    EXPECT_TRUE(drop(myView, data.get()));
    EXPECT_EQ(myModel.fotos(), held);
    // The model reports its count once for the drop, although no row was added.
    EXPECT_EQ(counts.size(), 1);
    // Data without any photo is refused, unlike data whose photos are all present already.
    QMimeData nothing;
    EXPECT_FALSE(drop(myView, &nothing));
}

TEST_F(RVFotoListViewTest, SelectionAndCurrentPhoto)
{
    RVActionLogLines log;
    const RVFotoList fotos = numbered(3);
    myModel.insert(fotos);
    QSignalSpy selections(&myView, &RVFotoListView::fotoSelectionChanged);
    QSignalSpy currents(&myView, QOverload<>::of(&RVFotoListView::currentChanged));
    // Row 2 is selected before row 0, yet selectedFotos() returns them in row order.
    myView.selectionModel()->select(myModel.index(2, 0), QItemSelectionModel::Select);
    myView.selectionModel()->select(myModel.index(0, 0), QItemSelectionModel::Select);
    EXPECT_EQ(myView.selectedFotos(), RVFotoList(QList<RVFoto> {fotos.at(0), fotos.at(2)}));
    ASSERT_EQ(selections.size(), 2);
    EXPECT_EQ(selections.at(1).at(0).value<RVFotoList>(), myView.selectedFotos());
    // Each select call logs one line: one row added, none removed, and T going from 1 to 2.
    EXPECT_EQ(log.texts(), (QStringList {"FLVSC: +1 -0. T=1", "FLVSC: +1 -0. T=2"}));

    myView.setCurrentFoto(fotos.at(1));
    EXPECT_EQ(myView.currentFoto(), fotos.at(1));
    EXPECT_EQ(currents.size(), 1);
    // A photo that the model lacks leaves the current one as it was.
    myView.setCurrentFoto(fotoAt("/progress/fremd.jpg"));
    EXPECT_EQ(myView.currentFoto(), fotos.at(1));

    // Making a photo current selects it alone.
    EXPECT_EQ(myView.selectedFotos(), RVFotoList(fotos.at(1)));
    myView.removeSelectedFotos();
    const RVFotoList rest {QList<RVFoto> {fotos.at(0), fotos.at(2)}};
    EXPECT_EQ(myModel.fotos(), rest);
    // The reset reports the selection, empty now.
    EXPECT_TRUE(selections.last().at(0).value<RVFotoList>().isEmpty());

    // The drag carries the selection.
    myView.setSelectionMode(QAbstractItemView::ExtendedSelection);
    myView.selectAll();
    const std::unique_ptr<RVFotoMimeData> data(myView.selectedFotos().toMimeData());
    EXPECT_EQ(data->fotoList(), rest);
}

// Each reset loses the current index; a marked photo is made current again as the model fills.
TEST_F(RVFotoListViewTest, MarkedPhotoEndsCurrentWhenItArrivesLater)
{
    const RVFotoList fotos = numbered(4);
    myModel.insert(fotos.at(0));
    // The marked photo is not in the model yet. It arrives after 500 ms, and the insertion at 700
    // ms resets the model once more, so the mark has to outlast its first success.
    myView.markFotoSoon(fotos.at(2));
    QTimer::singleShot(500, &myModel, [&]() { myModel.insert(fotos.mid(1, 2)); });
    QTimer::singleShot(700, &myModel, [&]() { myModel.insert(fotos.at(3)); });
    QTest::qWait(1400);
    EXPECT_EQ(myView.currentFoto(), fotos.at(2));
    // The timer has ended: a later reset is not mended.
    myModel.insert(fotoAt("/progress/spaet.jpg"));
    // Gives the event loop time in which a timer still running would make the photo current again.
    QTest::qWait(150);
    EXPECT_FALSE(myView.currentFoto().isValid());
}

TEST_F(RVFotoListViewTest, CancellingTheProgressKeepsWhatWasInserted)
{
    myView.setShowInsertProgress(true);
    const RVFotoList fotos = numbered(200);
    const std::unique_ptr<RVFotoMimeData> data(fotos.toMimeData());
    QString label;
    // The action runs within the insertion at 60 rows. Cancelling stops the loop but takes nothing
    // back, so the first 60 photos stay and the drop still counts as accepted.
    atCount(&myModel, 60, [&]() {
        // The dialog is looked up as a child of the view; once the drop has returned, no such
        // child may be left.
        QProgressDialog *dialog = myView.findChild<QProgressDialog *>();
        // A failure here leaves only the lambda, not the test.
        ASSERT_NE(dialog, nullptr);
        label = dialog->labelText();
        dialog->cancel();
    });
    EXPECT_TRUE(drop(myView, data.get()));
    EXPECT_EQ(label, QStringLiteral("Fotos einfügen"));
    EXPECT_EQ(myModel.fotos(), fotos.mid(0, 60));
    EXPECT_EQ(myView.findChild<QProgressDialog *>(), nullptr);
}

// A drop that arrives while a progress insertion processes events is refused; later ones are taken.
TEST_F(RVFotoListViewTest, SecondDropDuringTheProgressIsRefused)
{
    myView.setShowInsertProgress(true);
    const RVFotoList first = numbered(120);
    const RVFotoList second {QList<RVFoto> {fotoAt("/progress/zweit1.jpg"), fotoAt("/progress/zweit2.jpg")}};
    const std::unique_ptr<RVFotoMimeData> firstData(first.toMimeData());
    const std::unique_ptr<RVFotoMimeData> secondData(second.toMimeData());
    bool secondAccepted = true;
    // The second drop enters the same handler while the first is at row 10. It must be refused as
    // a whole, or its two photos would end up among the 120 of the first.
    atCount(&myModel, 10, [&]() { secondAccepted = drop(myView, secondData.get()); });
    EXPECT_TRUE(drop(myView, firstData.get()));
    EXPECT_FALSE(secondAccepted);
    EXPECT_EQ(myModel.fotos(), first);

    // The refusal lasts only as long as the insertion: the same data now adds its two rows, 120 +
    // 2 = 122.
    EXPECT_TRUE(drop(myView, secondData.get()));
    EXPECT_EQ(myModel.rowCount(), 122);
}

// Closing the document while the progress runs: the view or the model goes away, the loop stops.
TEST_F(RVFotoListViewTest, ViewOrModelDeletedDuringTheProgress)
{
    const RVFotoList fotos = numbered(200);
    const std::unique_ptr<RVFotoMimeData> data(fotos.toMimeData());
    // In the first pass the deletion is queued before the drop, so it happens as soon as the
    // handler processes events. In the second it is queued once 10 rows are in.
    for (const bool whilePreparing : {true, false}) {
        SCOPED_TRACE(whilePreparing);
        RVFotoListModel model;
        // The QPointer becomes null when the view is deleted, which is how the test sees that the
        // deletion took place inside dropEvent().
        QPointer<ProbeView> view(new ProbeView);
        view->setModel(&model);
        view->setShowInsertProgress(true);
        // The deletion goes through a zero timer, so it runs from the event loop inside the
        // insertion and not in the middle of a signal from the model.
        const auto close = [&view]() { QTimer::singleShot(0, view, [&view]() { delete view; }); };
        if (whilePreparing)
            close();
        else
            atCount(&model, 10, close);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        view->dropEvent(&event);
        EXPECT_TRUE(view.isNull());
        EXPECT_LT(model.rowCount(), 200);
        // Whatever was inserted before the end is an unbroken start of the list, however many rows
        // that was.
        EXPECT_EQ(model.fotos(), fotos.mid(0, model.rowCount()));
    }

    myView.setShowInsertProgress(true);
    auto *model = new RVFotoListModel;
    myView.setModel(model);
    // Now the model goes away and the view stays. The drop then reports failure, and the view
    // holds no model.
    atCount(model, 10, [model]() { QTimer::singleShot(0, model, [model]() { delete model; }); });
    EXPECT_FALSE(drop(myView, data.get()));
    EXPECT_EQ(myView.fotoListModel(), nullptr);
    myView.setModel(&myModel);
    // With a model set again the same drop succeeds in full, so the interrupted insertion has not
    // left the view refusing drops.
    EXPECT_TRUE(drop(myView, data.get()));
    EXPECT_EQ(myModel.rowCount(), 200);
}

} // namespace

/*
 * Checks the picker view together with its delegate and model: what is painted, what a drop adds,
 * what deleting removes and how product and page type are passed on. The pixel tests first put
 * plain coloured pictures into the thumbnail cache under the key the delegate will ask for, then
 * read single pixels back. The drop tests use a second model and view as the target, so dragged
 * rows travel as bytes from one model to the other. Both models have a consistency tester
 * attached.
 */
#include "templates/pickers/RVTemplateListView.h"

#include "templates/pickers/RVTemplateListDelegate.h"
#include "templates/pickers/RVTemplateListModel.h"
#include "templates/tests/pickers/RVPickerFixture.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVTestChild.h"

#include <QDataStream>
#include <QDropEvent>
#include <QMimeData>

namespace {

// Indexed by row, so cacheRowPictures() works for three rows at most.
const QColor ROW_COLOURS[] = {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200)};

/// Drag data naming theNames, as another application might send it.
QByteArray namesData(const QStringList &theNames)
{
    QByteArray bytes;
    // No count is written first: the data is just one string after another, each with the length
    // QDataStream puts before it. Cutting the bytes anywhere therefore leaves the last name
    // incomplete.
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const QString &name : theNames)
        stream << name;
    return bytes;
}

/// A picture of theSize in theColor, as the cache would hand it out.
QImage picture(const QSize &theSize, const QColor &theColor)
{
    // A new QImage has undefined pixels until it is filled.
    QImage image(theSize, QImage::Format_ARGB32);
    image.fill(theColor);
    return image;
}

/// The picker with its drop handler in reach, as a drop on its viewport reaches it.
class RVDropTarget : public RVTemplateListView
{
public:
    using RVTemplateListView::dropEvent;
};

} // namespace

class RVTemplateListViewTest : public RVPickerFixture
{
protected:
    // With a layout filter the rows become "liebling", "eigenes", "schlicht": the favourite leads
    // despite its 2 texts, then 0 texts come before 1. The row numbers in the tests rely on this
    // order.
    void SetUp() override
    {
        RVPickerFixture::SetUp();
        myUserLayout = registered(JIG_TYPE_LAYOUT, QStringLiteral("eigenes"));
        myUserLayout->setUserLayout(true);
        myPlain = registered(JIG_TYPE_LAYOUT, QStringLiteral("schlicht"), 1);
        myFavourite = registered(JIG_TYPE_LAYOUT, QStringLiteral("liebling"), 2);
        setFavourite(myFavourite, true);
        attachTester(&myModel);
        attachTester(&myTarget);
        myView.setModel(&myModel);
        myTargetView.setModel(&myTarget);
        // The target model gets no filter, so its rows come from drops and setTemplates() alone.
        myTargetView.initForDrop();
    }
    void TearDown() override
    {
        // The status is kept in a process-wide repository, so it is withdrawn before the base
        // class clears the registry.
        setFavourite(myFavourite, false);
        RVPickerFixture::TearDown();
    }

    RVTemplateListDelegate *delegate() const { return qobject_cast<RVTemplateListDelegate *>(myView.itemDelegate()); }

    /// Puts pictures of the rows' colours into the cache, for cells of the model's icon size.
    void cacheRowPictures()
    {
        for (int row = 0; row < myModel.rowCount(); ++row)
            cache()->updateCacheData(keyOfRow(row, myModel.iconSize()), picture(myModel.iconSize(), ROW_COLOURS[row]));
    }
    RVTemplateThumbnailContext keyOfRow(int theRow, const QSize &theSize) const
    {
        // Product and page type are taken from the delegate, because the key has to equal the one
        // it looks up; a difference in one part would miss the cached picture.
        return RVTemplateThumbnailContext(myModel.tavelloTemplate(theRow), theSize, delegate()->productType(),
                                          delegate()->pageType(), RVCalendariumParameters(), Qt::white);
    }

    /// Drops theData on the target view; whether the drop was accepted.
    bool dropped(QMimeData *theData)
    {
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, theData, Qt::LeftButton, Qt::NoModifier);
        // The event starts as refused, so a positive result can only come from the handler. Both
        // the accepted flag and the copy action are required.
        event.setAccepted(false);
        event.setDropAction(Qt::IgnoreAction);
        myTargetView.dropEvent(&event);
        // Takes ownership of theData, which lets callers pass a fresh object inline. The event
        // still points to it, but only its flags are read afterwards.
        delete theData;
        return event.isAccepted() && event.dropAction() == Qt::CopyAction;
    }
    static QMimeData *dragData(const QByteArray &theBytes)
    {
        auto *data = new QMimeData;
        data->setData(QStringLiteral("text/template-list"), theBytes);
        return data;
    }

    RVTemplate *myUserLayout = nullptr;
    RVTemplate *myPlain = nullptr;
    RVTemplate *myFavourite = nullptr;
    RVTemplateListModel myModel;
    RVTemplateListModel myTarget;
    // Declared after the models and therefore destroyed before them, so a view never outlives the
    // model it shows.
    RVTemplateListView myView;
    RVDropTarget myTargetView;
};

TEST_F(RVTemplateListViewTest, RowsShowTheirThumbnailsWithTheSymbols)
{
    withIcons();
    myModel.setFilter(layoutFilter(), true);
    ASSERT_EQ(myModel.templates(), RVTemplateList({myFavourite, myUserLayout, myPlain}));
    myView.setFrameShape(QFrame::NoFrame);
    myView.resize(440, 500);
    myView.show();
    // Corrects the width so that the viewport, not the view, is 400 wide. If a scroll bar took 16
    // of the 440 pixels, the viewport would have 424 and the view would become 440 + 400 - 424 =
    // 416 wide.
    myView.resize(myView.width() + 400 - myView.viewport()->width(), 500);
    // Has to follow the last resize: key and picture both use the model's icon size, which must be
    // the final one.
    cacheRowPictures();
    const QImage shot = grabbed(&myView, QStringLiteral("template_list.png"));
    // The two columns of 188 that 400 pixels hold, side by side.
    EXPECT_EQ(myModel.iconSize().width(), 188);
    EXPECT_EQ(myView.visualRect(myModel.index(1)).top(), myView.visualRect(myModel.index(0)).top());
    EXPECT_GT(myView.visualRect(myModel.index(1)).left(), myView.visualRect(myModel.index(0)).right());

    for (int row = 0; row < 3; ++row) {
        // visualRect() counts from the viewport, the screenshot from the corner of the whole view,
        // hence the shift.
        const QRect cell = myView.visualRect(myModel.index(row)).translated(myView.viewport()->pos());
        ASSERT_EQ(cell.size(), myModel.iconSize());
        const bool userLayout = row == 1;
        const bool favourite = row == 0;
        EXPECT_EQ(shot.pixel(cell.center()), ROW_COLOURS[row].rgb()) << row;
        // The user-layout symbol covers the pixels 0 to 11 from the cell's top left corner, so (2,
        // 2) lies inside it and (13, 13) just outside.
        EXPECT_EQ(shot.pixel(cell.topLeft() + QPoint(2, 2)), (userLayout ? SAVED_LAYOUT : ROW_COLOURS[row]).rgb())
            << row;
        EXPECT_EQ(shot.pixel(cell.topLeft() + QPoint(13, 13)), ROW_COLOURS[row].rgb()) << "12 pixels wide";
        // The middle of the favourite symbol: 3 pixels away from the corner plus 6, half of its 12
        // pixels, in both directions.
        const QPoint topRight = cell.topRight() + QPoint(-3 - 6, 3 + 6);
        EXPECT_EQ(shot.pixel(topRight), (favourite ? FAVOURITE : ROW_COLOURS[row]).rgb()) << row;
    }
}

TEST_F(RVTemplateListViewTest, TheUserLayoutSymbolOnlyOnUserLayoutsWhereItFits)
{
    withIcons();
    // Marked as a user layout but of content type, so it must not get the symbol.
    RVTemplate *userContent = registered(JIG_TYPE_CONTENT, QStringLiteral("inhalt"));
    userContent->setUserLayout(true);
    myModel.setTemplates(RVTemplateList({myUserLayout, myPlain, userContent}));
    const struct
    {
        int row;
        int width;
        bool symbol;
    } cases[] = {
        {0, 40, true}, {0, 13, true}, {0, 12, false}, {0, 5, false}, {1, 40, false}, {2, 40, false},
    };
    // The cell has to be wider than the 12-pixel symbol: 13 shows it, 12 does not. The height
    // stays at 30, so the width alone decides.
    for (const auto &c : cases) {
        const QSize size(c.width, 30);
        // The size is part of the key, so each width needs its own picture in the cache.
        cache()->updateCacheData(keyOfRow(c.row, size), picture(size, Qt::black));
        const QImage painted = delegate()->thumbnail(size, myModel.index(c.row));
        ASSERT_EQ(painted.size(), size);
        EXPECT_EQ(painted.pixel(0, 0), (c.symbol ? SAVED_LAYOUT : QColor(Qt::black)).rgb()) << c.row << " " << c.width;
    }
    EXPECT_TRUE(delegate()->thumbnail(QSize(40, 30), QModelIndex()).isNull());
    // Row 3 is one past the end, and it gives a null image just like an invalid index.
    EXPECT_TRUE(delegate()->thumbnail(QSize(40, 30), myModel.index(3)).isNull());
}

TEST_F(RVTemplateListViewTest, WithoutTheIconNoSymbolIsDrawn)
{
    // The symbol is kept for the process once loaded.
    if (!RVTestChild::inFreshProcess())
        return;
    myModel.setTemplates(RVTemplateList({myUserLayout}));
    const QSize size(40, 30);
    cache()->updateCacheData(keyOfRow(0, size), picture(size, Qt::black));
    // A missing icon gives a null symbol, and the thumbnail is still painted, just without it. The
    // failed load is not remembered, so the same delegate finds the icon once withIcons() has
    // written it.
    EXPECT_TRUE(delegate()->userLayoutSymbol().isNull());
    EXPECT_EQ(delegate()->thumbnail(size, myModel.index(0)).pixel(0, 0), QColor(Qt::black).rgb());
    withIcons();
    EXPECT_EQ(delegate()->userLayoutSymbol().size(), QSize(12, 12)) << "tried again";
    EXPECT_EQ(delegate()->thumbnail(size, myModel.index(0)).pixel(0, 0), SAVED_LAYOUT.rgb());
}

TEST_F(RVTemplateListViewTest, DraggedRowsDropAsTheSameTemplates)
{
    myModel.setFilter(layoutFilter(), true);
    // The drag data keeps the order of the indexes, here row 2 before row 0. The caller owns the
    // returned object.
    std::unique_ptr<QMimeData> data(myModel.mimeData({myModel.index(2), myModel.index(0)}));
    ASSERT_TRUE(data->hasFormat(QStringLiteral("text/template-list")));
    EXPECT_EQ(RVTemplateList(data.get()), RVTemplateList({myPlain, myFavourite}));
    const std::unique_ptr<QMimeData> listData(RVTemplateList({myPlain, myFavourite}).toMimeData());
    EXPECT_EQ(data->data(QStringLiteral("text/template-list")), listData->data(QStringLiteral("text/template-list")))
        << "the registry's drag data";

    QSignalSpy resets(&myTarget, &QAbstractItemModel::modelReset);
    EXPECT_TRUE(dropped(myModel.mimeData({myModel.index(2), myModel.index(0)})));
    EXPECT_EQ(myTarget.templates(), RVTemplateList({myPlain, myFavourite}));
    // Row 2 is already in the target, so only the user layout of row 1 is appended. Each of the
    // two drops resets the target once.
    EXPECT_TRUE(dropped(myModel.mimeData({myModel.index(1), myModel.index(2)})));
    EXPECT_EQ(myTarget.templates(), RVTemplateList({myPlain, myFavourite, myUserLayout}));
    EXPECT_EQ(resets.count(), 2);

    // Unknown names are accepted and add nothing; foreign types and closed views take nothing.
    EXPECT_TRUE(dropped(dragData(namesData({"gibt es nicht", QString(), ""}))));
    // The name is valid but arrives as plain text, and only the template-list format is taken.
    auto *text = new QMimeData;
    text->setText(myPlain->uniqueName());
    EXPECT_FALSE(dropped(text));
    // dropped() calls the handler directly, past Qt's own check of this flag, so the handler must
    // refuse by itself.
    myTargetView.setAcceptDrops(false);
    myTarget.setTemplates(RVTemplateList());
    EXPECT_FALSE(dropped(myModel.mimeData({myModel.index(0)})));
    EXPECT_TRUE(myTarget.isEmpty());
    // The third reset comes from emptying the target above; the unknown names and the refused
    // drops caused none.
    EXPECT_EQ(resets.count(), 3);
}

TEST_F(RVTemplateListViewTest, HostileDropsAddOnlyKnownTemplates)
{
    const RVTemplateList known = RVTemplateList({myUserLayout, myPlain, myFavourite});
    const QByteArray valid = namesData({myPlain->uniqueName()});
    // The loop stops one byte short of the full data, so the name is never complete. Such a drop
    // is accepted all the same and adds nothing.
    for (int length = 0; length < valid.size(); ++length) {
        EXPECT_TRUE(dropped(dragData(valid.left(length))));
        EXPECT_TRUE(myTarget.isEmpty()) << "cut at " << length;
    }
    // The names after the first ten thousand are not looked up.
    QStringList many;
    // The fillers use up all ten thousand lookups, which makes the one real name number 10001.
    for (int i = 0; i < 10000; ++i)
        many << QStringLiteral("n%1").arg(i);
    EXPECT_TRUE(dropped(dragData(namesData(many << myPlain->uniqueName()))));
    EXPECT_TRUE(myTarget.isEmpty());

    const QByteArray three = namesData({myUserLayout->uniqueName(), myPlain->uniqueName(), myFavourite->uniqueName()});
    for (quint32 seed = 1; seed <= 400; ++seed) {
        // Starts each seed with an empty target, so that a stray template belongs to the seed
        // named in the message.
        myTarget.setTemplates(RVTemplateList());
        // The result is ignored on purpose: mangled data may be accepted or not, and may still
        // hold intact names. What counts is that no pointer outside the known three appears.
        dropped(dragData(rvMangled(three, seed)));
        for (RVTemplate *each : myTarget.templates())
            ASSERT_TRUE(known.contains(each)) << "seed " << seed;
    }
}

TEST_F(RVTemplateListViewTest, DeletingTakesRowsOutOnly)
{
    myModel.setFilter(layoutFilter(), true);
    // Making the row current also selects it, and the selection is what deleteSelectedTemplates()
    // works on.
    myView.setCurrentIndex(myModel.index(1));
    EXPECT_EQ(myView.currentTemplate(), myUserLayout);
    myView.deleteSelectedTemplates();
    EXPECT_EQ(myModel.templates(), RVTemplateList({myFavourite, myPlain}));
    const std::unique_ptr<RVTemplateFilterLayout> layouts(layoutFilter());
    EXPECT_EQ(RVTemplateRegistry::instance()->getTemplates(layouts.get()).size(), 3);

    // A view without a model answers with null pointers, and deleting does nothing.
    RVTemplateListView bare;
    EXPECT_EQ(bare.templateListModel(), nullptr);
    EXPECT_EQ(bare.currentTemplate(), nullptr);
    bare.deleteSelectedTemplates();
}

TEST_F(RVTemplateListViewTest, ProductAndPageTypeReachModelAndDelegate)
{
    const RVProductType landscape(RVProductTypeEnum(18));
    // The setters of the view pass the value to both sides, so the model's query and the
    // delegate's cache key speak of the same product and page.
    myView.setProductType(landscape);
    myView.setPageType(PAGE_TYPE_FULL_COVER);
    EXPECT_EQ(myModel.productType(), landscape);
    EXPECT_EQ(myModel.pageType(), RVPageType(PAGE_TYPE_FULL_COVER));
    EXPECT_EQ(delegate()->productType(), landscape);
    EXPECT_EQ(delegate()->pageType(), RVPageType(PAGE_TYPE_FULL_COVER));

    // A new model brings its own types.
    RVTemplateListModel other;
    // The delegate takes over the defaults of the new model, an unknown product and a normal page,
    // and loses the values set before.
    myView.setModel(&other);
    EXPECT_EQ(delegate()->productType(), RVProductType(PRODUCT_TYPE_UNKNOWN));
    EXPECT_EQ(delegate()->pageType(), RVPageType(PAGE_TYPE_NORMAL));
    // Detaches the local model before it goes out of scope. Without a model the setter has nowhere
    // to store the product, so the delegate keeps the unknown one.
    myView.setModel(nullptr);
    myView.setProductType(landscape);
    EXPECT_EQ(delegate()->productType(), RVProductType(PRODUCT_TYPE_UNKNOWN)) << "no model, no change";
}

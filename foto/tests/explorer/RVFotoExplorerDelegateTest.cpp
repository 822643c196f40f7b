/*
 * Checks the mark that the explorer's delegate puts on photos already used in the host's product.
 * The fixture supplies a red icon and two white pictures, so after painting an item the red pixels
 * can be counted inside and outside the corner that rectForHook returns. Which photos are marked
 * is decided by the container handed to the delegate; with a null container none are.
 */
#include "foto/explorer/RVFotoExplorerDelegate.h"

#include "foto/config/RVConfigFoto.h"
#include "foto/explorer/RVFotoContainerInterface.h"
#include "foto/tests/views/RVFotoViewsFixture.h"
#include "foto/views/RVFotoListModel.h"
#include "testsupport/RVStagedResources.h"

#include <QPainter>
#include <QSet>

namespace {

// Neither the white photos nor the black image underneath contain this colour, so each pixel that
// has it is taken for the mark.
const QColor MARK(255, 0, 0);

/// The host's product: it uses the photos it holds.
class RVUsedFotos : public RVFotoContainerInterface
{
public:
    bool isFotoUsedInProduct(const RVFoto &theFoto) override { return myFotos.contains(theFoto); }

    QList<RVFoto> myFotos;
};

class RVFotoExplorerDelegateTest : public RVFotoViewsFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myResources.isLoaded());
        // The list ties the id to the file mark.png, which is written right after it, before a
        // test creates a delegate.
        ASSERT_TRUE(myIcons.iconList(R"(<icon id="ico_image_in_product" a="mark.png"/>)"));
        myIcons.write(QStringLiteral("icons/mark.png"), rvPng(QSize(16, 16), MARK));
        mySavedShowNames = RVConfigFoto::instance()->showFilenamesInBrowser();
        RVConfigFoto::instance()->setShowFilenamesInBrowser(false);
        myModel.setFotoList(RVFotoList(QList<RVFoto> {picture(QStringLiteral("used.png"), QSize(40, 30), Qt::white),
                                                      picture(QStringLiteral("free.png"), QSize(40, 30), Qt::white)}));
    }
    void TearDown() override
    {
        RVConfigFoto::instance()->setShowFilenamesInBrowser(mySavedShowNames);
        RVFotoViewsFixture::TearDown();
    }

    static QImage paint(const RVFotoExplorerDelegate &theDelegate, const QModelIndex &theIndex)
    {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 100);
        option.state = QStyle::State_Enabled;
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        theDelegate.paint(&painter, option, theIndex);
        return image;
    }

    /// Pixels of the mark's colour inside and outside theArea.
    static QPair<int, int> markPixels(const QImage &theImage, const QRect &theArea)
    {
        // Both counts start at 0, as QPair initialises its numbers.
        QPair<int, int> counts;
        for (int y = 0; y < theImage.height(); ++y)
            for (int x = 0; x < theImage.width(); ++x)
                if (theImage.pixelColor(x, y) == MARK)
                    ++(theArea.contains(x, y) ? counts.first : counts.second);
        return counts;
    }

    RVStagedResources myResources;
    RVGuiResourceFixture myIcons;
    RVFotoListModel myModel;
    bool mySavedShowNames = false;
};

} // namespace

TEST_F(RVFotoExplorerDelegateTest, OnlyPhotosTheProductUsesGetTheMarkInTheHookCorner)
{
    // Declared before the delegate, which gets its address, so that it is destroyed after it.
    RVUsedFotos product;
    product.myFotos << myModel.foto(0);
    const RVFotoExplorerDelegate delegate(&product, nullptr);
    ASSERT_EQ(delegate.fotoInFotoBookSymbol().size(), QSize(16, 16));
    // The icon's 16 pixels plus 1 make 17. The right edge is 80 + 17 - 1 = 96, three pixels in
    // from column 99.
    const QRect hook = delegate.rectForHook(QRect(0, 0, 100, 100));
    // A wide item: the mark keeps its own size plus the margin, in the top right corner.
    EXPECT_EQ(hook, QRect(80, 3, 17, 17));

    const QImage used = paint(delegate, myModel.index(0, 0));
    EXPECT_TRUE(used.save(RVStagedResources::screenshotPath(QStringLiteral("fotoexplorerdelegate_used.png"))));
    const QPair<int, int> inUsed = markPixels(used, hook);
    // The icon fills the whole corner, 17 * 17 = 289 pixels, and not just its own 256.
    EXPECT_EQ(inUsed.first, hook.width() * hook.height());
    EXPECT_EQ(inUsed.second, 0);
    EXPECT_EQ(markPixels(paint(delegate, myModel.index(1, 0)), hook), qMakePair(0, 0));

    const RVFotoExplorerDelegate withoutHost(nullptr, nullptr);
    EXPECT_FALSE(withoutHost.isActive(myModel.foto(0)));
    EXPECT_EQ(markPixels(paint(withoutHost, myModel.index(0, 0)), hook), qMakePair(0, 0));
}

TEST_F(RVFotoExplorerDelegateTest, TheHookOfANarrowItemStaysSquareAndInside)
{
    const RVFotoExplorerDelegate delegate(nullptr, nullptr);
    // For the second item, columns 10 to 49 from row 5 on, the corner has to end at column 46 and
    // begin at row 8. The offsets show that the item's position is taken into account, and the
    // flat third item that the height limits the square too.
    for (const QRect &item : {QRect(0, 0, 60, 100), QRect(10, 5, 40, 120), QRect(3, 7, 100, 30)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(item.width()).arg(item.height()).toStdString());
        const QRect hook = delegate.rectForHook(item);
        EXPECT_EQ(hook.width(), hook.height());
        EXPECT_TRUE(item.contains(hook));
        EXPECT_EQ(hook.right(), item.right() - 3);
        EXPECT_EQ(hook.top(), item.top() + 3);
    }
}

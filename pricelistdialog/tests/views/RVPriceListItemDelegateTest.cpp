#include "pricelistdialog/views/RVPriceListItemDelegate.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

bool isRed(const QColor &thePixel)
{
    return thePixel.red() > 150 && thePixel.green() < 100 && thePixel.blue() < 100;
}

/// The horizontal extent of the red pixels of theImage, as (first, last) column.
std::pair<int, int> redExtent(const QImage &theImage)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < theImage.width(); ++x) {
        for (int y = 0; y < theImage.height(); ++y) {
            if (isRed(theImage.pixelColor(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

class RVPriceListItemDelegateTest : public ::testing::Test
{
protected:
    RVPriceListItemDelegateTest()
        : myModel(1, 2)
        , myDelegate(&myView)
    {
        myView.setModel(&myModel);
        myView.setItemDelegate(&myDelegate);
    }

    /// The cell at theColumn with theText, painted into a white 200 x 30 image.
    QImage paint(int theColumn, const QString &theText, bool theSelected = false)
    {
        myModel.setData(myModel.index(0, theColumn), theText);
        myModel.setData(myModel.index(0, theColumn), int(Qt::AlignLeft), Qt::TextAlignmentRole);
        QImage image(200, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(&myView);
        option.rect = image.rect();
        option.palette.setColor(QPalette::HighlightedText, QColor(0, 200, 0));
        option.palette.setColor(QPalette::Highlight, QColor(0, 0, 120));
        if (theSelected)
            option.state |= QStyle::State_Selected;
        myDelegate.paint(&painter, option, myModel.index(0, theColumn));
        return image;
    }

    QStandardItemModel myModel;
    QTreeView myView;
    RVPriceListItemDelegate myDelegate;
};

TEST_F(RVPriceListItemDelegateTest, EqualTextsShareOneDocument)
{
    QTextDocument *first = myDelegate.textDocument(QStringLiteral("12,00 <s>15,00</s>"));
    EXPECT_EQ(myDelegate.textDocument(QStringLiteral("12,00 <s>15,00</s>")), first);
    EXPECT_NE(myDelegate.textDocument(QStringLiteral("12,00")), first);
    EXPECT_EQ(myDelegate.cachedDocumentCount(), 2);
    EXPECT_EQ(first->toPlainText(), QStringLiteral("12,00 15,00"));
    EXPECT_DOUBLE_EQ(first->documentMargin(), 1.0);

    myModel.setData(myModel.index(0, 1), QStringLiteral("12,00"));
    const QSize size = myDelegate.sizeHint(QStyleOptionViewItem(), myModel.index(0, 1));
    EXPECT_EQ(size.width(), int(myDelegate.textDocument(QStringLiteral("12,00"))->idealWidth()));
    EXPECT_EQ(myDelegate.cachedDocumentCount(), 2);
}

TEST_F(RVPriceListItemDelegateTest, FirstColumnLeftOthersRightWhateverTheModelSays)
{
    const QString text = QStringLiteral("<span style=\"color: #ff0000;\">XXXX</span>");
    const auto left = redExtent(paint(0, text));
    const auto right = redExtent(paint(1, text));
    ASSERT_GE(left.first, 0);
    ASSERT_GE(right.first, 0);
    EXPECT_LT(left.first, 20);
    EXPECT_GT(right.second, 180);
    EXPECT_NEAR(right.second - right.first, left.second - left.first, 1);
}

TEST_F(RVPriceListItemDelegateTest, SelectedCellsDrawTheirTextInTheHighlightedTextColour)
{
    const QString text = QStringLiteral("WWWW");
    const QImage selected = paint(0, text, true);
    bool green = false;
    for (int x = 0; x < selected.width() && !green; ++x) {
        for (int y = 0; y < selected.height() && !green; ++y) {
            const QColor pixel = selected.pixelColor(x, y);
            green = pixel.green() > 150 && pixel.red() < 60;
        }
    }
    EXPECT_TRUE(green);
    // Not selected: no highlighted-text colour anywhere.
    const QImage plain = paint(0, text, false);
    for (int x = 0; x < plain.width(); ++x) {
        for (int y = 0; y < plain.height(); ++y) {
            const QColor pixel = plain.pixelColor(x, y);
            ASSERT_FALSE(pixel.green() > 150 && pixel.red() < 60 && pixel.blue() < 60);
        }
    }
}

} // namespace

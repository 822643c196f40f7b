/*
 * Tests a text label that can be turned in quarter steps, and a label for numbers that centres its
 * text. Size hints are compared with font metrics, so the expected values follow whatever font the
 * platform supplies. Painting is judged by the box around the dark pixels of a grabbed image,
 * which tells the direction of the text without a reference picture.
 */
#include "guiwidgets/controls/RVFatNumberLabel.h"
#include "guiwidgets/controls/RVRotatableLabel.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

TEST(RVRotatableLabelTest, SizeHintPerRotation)
{
    RVRotatableLabel label("Abschnitt", RVRotatableLabel::NoRotation);
    const QFontMetrics metrics(label.font());
    const int textWidth = metrics.horizontalAdvance("Abschnitt");
    // The 10 extra pixels go to the width in each rotation. With a text 60 wide and 15 high the
    // flat hint is 70 x 15 and the turned one 25 x 60, not 15 x 70.
    EXPECT_EQ(label.sizeHint(), QSize(textWidth + 10, metrics.height()));
    EXPECT_EQ(label.minimumSizeHint(), label.sizeHint());
    for (auto rotation : {RVRotatableLabel::Clockwise, RVRotatableLabel::CounterClockwise}) {
        label.setRotation(rotation);
        EXPECT_TRUE(label.isVertical());
        EXPECT_EQ(label.sizeHint(), QSize(metrics.height() + 10, textWidth));
    }
    label.setRotation(RVRotatableLabel::UpsideDown);
    EXPECT_FALSE(label.isVertical());
    EXPECT_EQ(label.sizeHint(), QSize(textWidth + 10, metrics.height()));
    EXPECT_EQ(RVRotatableLabel().sizeHint(), QSize(10, metrics.height()));
    // 0x81 is Qt::AlignLeft (0x01) together with Qt::AlignVCenter (0x80).
    EXPECT_EQ(int(RVRotatableLabel().alignment()), 0x81);
}

namespace {

/// The bounding box of the dark pixels of a grabbed label.
QRect inkBox(RVRotatableLabel &theLabel)
{
    // Black on white makes the threshold of 128 independent of the desktop's colours. Without the
    // filled background a dark theme could count as ink.
    QPalette palette = theLabel.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    theLabel.setPalette(palette);
    theLabel.setAutoFillBackground(true);
    const QImage image = theLabel.grab().toImage();
    // A default QRect is null and uniting it with a pixel gives that pixel, so the box stays empty
    // if nothing dark was painted.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(RVRotatableLabelTest, PaintsInTheTurnedRectangle)
{
    RVRotatableLabel flat("WWWWWW", RVRotatableLabel::NoRotation);
    flat.resize(flat.sizeHint());
    const QRect flatInk = inkBox(flat);
    ASSERT_FALSE(flatInk.isEmpty());
    EXPECT_GT(flatInk.width(), flatInk.height());

    RVRotatableLabel turned("WWWWWW", RVRotatableLabel::Clockwise);
    turned.resize(turned.sizeHint());
    const QRect turnedInk = inkBox(turned);
    ASSERT_FALSE(turnedInk.isEmpty());
    EXPECT_GT(turnedInk.height(), turnedInk.width());

    RVRotatableLabel upside("WWWWWW", RVRotatableLabel::UpsideDown);
    upside.resize(upside.sizeHint());
    const QRect upsideInk = inkBox(upside);
    EXPECT_EQ(upsideInk.width(), flatInk.width());
    EXPECT_GT(upsideInk.left(), flatInk.left()); // left-aligned text ends up at the right
}

TEST(RVFatNumberLabelTest, CentredBothWays)
{
    RVFatNumberLabel label(nullptr);
    EXPECT_EQ(label.alignment(), Qt::AlignCenter);
    // The meta object reports this name only if the class has its own Q_OBJECT; otherwise it would
    // be that of the base class.
    EXPECT_STREQ(label.metaObject()->className(), "RVFatNumberLabel");
}

#include "foto/views/RVFotoWidget.h"

#include "foto/tests/views/RVFotoViewsFixture.h"
#include "testsupport/RVStagedResources.h"

#include <QPainter>

namespace {

class RVFotoWidgetTest : public RVFotoViewsFixture
{
};

// A landscape picture, red left and blue right, turned a quarter: portrait, red on top, centred and fitted.
TEST_F(RVFotoWidgetTest, TurnedLandscapePaintsAsCentredPortrait)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, 100, 100, Qt::red);
    const QString path = myTree.path(QStringLiteral("quer.png"));
    ASSERT_TRUE(image.save(path));

    RVFotoWidget widget;
    widget.resize(300, 300);
    widget.setFoto(fotoAt(path));
    widget.setTransform(QTransform().rotate(90));
    const QImage shown = widget.grab().toImage();
    shown.save(RVStagedResources::screenshotPath(QStringLiteral("fotowidget_turned.png")));

    const auto colour = [&](int theX, int theY) { return QColor(shown.pixel(theX, theY)); };
    EXPECT_EQ(colour(150, 40), QColor(Qt::red));
    EXPECT_EQ(colour(150, 260), QColor(Qt::blue));
    // Fitted to 150 x 300 at x 75: the sides stay empty.
    for (const int x : {10, 70, 230, 290}) {
        EXPECT_NE(colour(x, 40), QColor(Qt::red)) << x;
        EXPECT_NE(colour(x, 260), QColor(Qt::blue)) << x;
    }
    EXPECT_EQ(colour(76, 40), QColor(Qt::red));
    EXPECT_EQ(colour(223, 260), QColor(Qt::blue));

    // Without the transform it is the landscape, fitted to 300 x 150 at y 75.
    widget.setTransform(QTransform());
    const QImage plain = widget.grab().toImage();
    EXPECT_EQ(QColor(plain.pixel(40, 150)), QColor(Qt::red));
    EXPECT_EQ(QColor(plain.pixel(260, 150)), QColor(Qt::blue));
    EXPECT_NE(QColor(plain.pixel(40, 40)), QColor(Qt::red));
}

} // namespace

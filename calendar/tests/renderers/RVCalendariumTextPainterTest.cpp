#include "calendar/renderers/RVCalendariumTextPainter.h"

#include "calendar/tests/renderers/RVRendererFixture.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

struct Case
{
    double scale;
    QRectF rect;
    int flags;
};

QFont cellFont(int thePixelSize, bool theBold)
{
    QFont font(RVRendererFixture::fontFamily());
    font.setBold(theBold);
    font.setPointSizeF(thePixelSize * 0.36);
    font.setPixelSize(thePixelSize);
    return font;
}

// The texts of theCase in turn in each font, through QPainter::drawText without theText, else
// through theText, which so meets every font several times.
QImage painted(const Case &theCase, const QStringList &theTexts, const QList<QFont> &theFonts,
               RVCalendariumTextPainter *theText, qreal theDpi = 96)
{
    QImage image(240, 160, QImage::Format_ARGB32);
    image.setDotsPerMeterX(qRound(theDpi / 0.0254));
    image.setDotsPerMeterY(qRound(theDpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(theCase.scale, theCase.scale);
    painter.setPen(QPen(Qt::black, 1));
    for (int round = 0; round < 2; ++round) {
        for (const QFont &font : theFonts) {
            for (const QString &line : theTexts) {
                painter.setFont(font);
                if (theText)
                    theText->drawText(painter, theCase.rect, theCase.flags, line);
                else
                    painter.drawText(theCase.rect, theCase.flags, line);
            }
        }
    }
    return image;
}

} // namespace

// The painter lays out cell texts itself: any difference to Qt's own drawing shows in pixels.
TEST(RVCalendariumTextPainter, DrawsThePixelsOfThePainter)
{
    const QStringList texts = {QStringLiteral(" 12 "),
                               QStringLiteral("  Mo"),
                               QStringLiteral("März 2027"),
                               QStringLiteral("Heilige Drei Könige\nValentinstag"),
                               QStringLiteral("Mariä Himmelfahrt, Tag der Deutschen Einheit"),
                               QStringLiteral("a\r\nb & c"),
                               QString(),
                               QStringLiteral(" ")};
    const QList<QFont> fonts = {cellFont(14, false), cellFont(29, true), cellFont(7, false)};
    const int wrap = Qt::TextWordWrap;
    const Case cases[] = {
        {1.0, QRectF(10.3, 20.7, 180, 60), Qt::AlignLeft | Qt::AlignTop},
        {1.0, QRectF(10.3, 20.7, 180, 60), Qt::AlignRight | Qt::AlignTop},
        {1.0, QRectF(0, 0, 40, 20), Qt::AlignCenter},
        {1.0, QRectF(0, 0, 40, 20), Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip},
        {0.054, QRectF(100.5, 3.25, 2900, 2000), Qt::AlignHCenter | Qt::AlignBottom | wrap},
        {0.1, QRectF(5, 5, 120, 800), Qt::AlignLeft | Qt::AlignBottom | wrap},
        {0.37, QRectF(40, 30, 400, 300), Qt::AlignHCenter | Qt::AlignTop | wrap},
        // Narrower and lower with the same flags: other lines, fewer of them.
        {0.37, QRectF(40, 30, 150, 40), Qt::AlignHCenter | Qt::AlignTop | wrap},
        {2.0, QRectF(3, 4, 90, 60), 0},
        // Left to QPainter::drawText.
        {1.0, QRectF(10, 10, 200, 100), Qt::AlignLeft | Qt::TextShowMnemonic},
        {1.0, QRectF(10, 10, 200, 100), Qt::AlignJustify | wrap},
    };
    // One text painter for all: it keeps the texts it laid out for each size and flags.
    RVCalendariumTextPainter text;
    for (const Case &one : cases) {
        SCOPED_TRACE(testing::Message() << one.scale << " " << one.flags << " " << one.rect.width());
        EXPECT_TRUE(painted(one, texts, fonts, &text) == painted(one, texts, fonts, nullptr));
    }

    // Fonts and texts it leaves to the painter.
    QFont underlined = cellFont(14, false);
    underlined.setUnderline(true);
    const Case plain {1.0, QRectF(10, 10, 200, 100), Qt::AlignRight | Qt::AlignTop};
    const QStringList others = {QStringLiteral("\u05e9\u05dc\u05d5\u05dd "), QStringLiteral("a\tb")};
    EXPECT_TRUE(painted(plain, others, {underlined, fonts.first()}, &text) ==
                painted(plain, others, {underlined, fonts.first()}, nullptr));

    // A font sized in points is as large as the device's resolution makes it: one kept for one
    // device must not serve another.
    QFont points(RVRendererFixture::fontFamily());
    points.setPointSize(12);
    for (const qreal dpi : {96, 200})
        EXPECT_TRUE(painted(plain, texts, {points}, &text, dpi) == painted(plain, texts, {points}, nullptr, dpi))
            << dpi;
}

// Widths and heights as Qt's metrics give them on a device of the resolution, whether the font
// was first kept for painting or for measuring, asked again at the other resolution in between:
// a kept answer must not serve another font, resolution or text.
TEST(RVCalendariumTextPainter, MeasuresAsTheFontMetricsOfTheDevice)
{
    const QStringList texts = {QStringLiteral("22"), QStringLiteral("März 2027"), QStringLiteral("Mo"), QString()};
    QFont points(RVRendererFixture::fontFamily());
    points.setPointSize(12);
    const QList<QFont> fonts = {cellFont(14, false), points, cellFont(29, true)};
    RVCalendariumTextPainter text;
    // Painted first at 96 dpi, so that the kept font comes from the painter there.
    painted({1.0, QRectF(10, 10, 200, 100), Qt::AlignLeft | Qt::AlignTop}, texts, fonts, &text, 96);
    for (int round = 0; round < 2; ++round) {
        for (const int dpi : {96, 200}) {
            QImage device(1, 1, QImage::Format_Mono);
            device.setDotsPerMeterX(qRound(dpi / 0.0254));
            device.setDotsPerMeterY(qRound(dpi / 0.0254));
            for (const QFont &font : fonts) {
                const QFontMetricsF metricsF(font, &device);
                const QFontMetrics metrics(font, &device);
                for (const QString &line : texts) {
                    SCOPED_TRACE(testing::Message()
                                 << round << " " << dpi << " " << font.pointSize() << " " << line.toStdString());
                    EXPECT_EQ(text.sizeF(font, dpi, line), QSizeF(metricsF.horizontalAdvance(line), metricsF.height()));
                    EXPECT_EQ(text.size(font, dpi, line), QSize(metrics.horizontalAdvance(line), metrics.height()));
                }
            }
        }
    }
}

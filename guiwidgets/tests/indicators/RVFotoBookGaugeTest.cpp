/*
 * Checks a gauge that shows how many photos go into a book, by its texts and by the pixels it
 * paints. setValues() takes the photos offered, the photos used and a fill degree. The counts and
 * the degree choose the sentence, while the degree alone sets the tool tip and splits the bar. Up
 * to 1 the degree is the green share and the rest is grey; above 1 the green share is 1 / degree
 * and the rest is red. The paint tests grab the widget and sort single pixels into coarse shades.
 */
#include "guiwidgets/indicators/RVFotoBookGauge.h"

#include "testsupport/RVStagedResources.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

enum class Shade { Green, Red, Grey, Other };

// Sorts by distance between channels, not by exact colour: one channel must lead both others by
// more than 40 to count as green or red. This leaves room for shading in the bar.
Shade shadeAt(const QImage &theImage, int theX, int theY)
{
    const QColor c = theImage.pixelColor(theX, theY);
    if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
        return Shade::Green;
    if (c.red() > c.green() + 40 && c.red() > c.blue() + 40)
        return Shade::Red;
    // The lower limit of 150 keeps the black outline, whose channels are equal too, from passing
    // as grey.
    if (qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8 && c.red() > 150)
        return Shade::Grey;
    return Shade::Other;
}

/// A grab with a tiny font, so that the text stays in the middle rows and the probes see only the bar.
QImage paintedBar(RVFotoBookGauge &theGauge)
{
    QFont font = theGauge.font();
    font.setPixelSize(2);
    theGauge.setFont(font);
    // grab() renders the widget without showing it on screen.
    return theGauge.grab().toImage();
}

} // namespace

TEST(RVFotoBookGaugeTest, NewGaugeIsEmptyAndGrey)
{
    RVFotoBookGauge gauge(nullptr, Qt::Horizontal);
    EXPECT_EQ(gauge.maximumHeight(), 20);
    EXPECT_EQ(gauge.minimumHeight(), 20);
    EXPECT_FALSE(gauge.isVertical());
    EXPECT_TRUE(gauge.labelText().isEmpty());
    EXPECT_TRUE(gauge.toolTip().isEmpty());
    EXPECT_EQ(gauge.relativeGreen(), 0.0);
    gauge.resize(200, 20);
    const QImage bar = paintedBar(gauge);
    // Row 3 lies above the text, and columns 2 and 197 lie just inside the outline at 0 and 199.
    EXPECT_EQ(shadeAt(bar, 2, 3), Shade::Grey);
    EXPECT_EQ(shadeAt(bar, 197, 3), Shade::Grey);
    EXPECT_EQ(bar.pixelColor(0, 10), QColor(Qt::black)); // the outline
    EXPECT_EQ(bar.pixelColor(199, 10), QColor(Qt::black));
    // Even a degree of 0.0, which leaves the bar empty, sets the tool tip that a new gauge lacks.
    gauge.setValue(0.0);
    EXPECT_EQ(gauge.toolTip(), "Alle Fotos werden berücksichtigt.");
}

TEST(RVFotoBookGaugeTest, SentenceAndToolTipInTheTablesOrder)
{
    struct Row
    {
        int in;
        int out;
        double degree;
        QString text;
        QString toolTip;
    };
    const QString fits = "Alle Fotos werden berücksichtigt.";
    const QString trimmed = "Einige Fotos werden automatisch aus der Auswahl entfernt.";
    // The rows pin down which rule wins. 30 of 30 reads as all photos even at 1.5, though the tool
    // tip then speaks of removal. 0 of 12 reads as none despite the low degree, and 20 with 10
    // used still reads as all because 0.5 is below 1. Without counts only the degree decides.
    const QList<Row> table = {
        {0, 0, 0.0, "", fits},
        {0, 0, 0.7, "Alle Fotos werden ausgewählt", fits},
        {0, 0, 2.0, "Automatische Auswahl findet statt", trimmed},
        {30, 30, 0.5, "Alle 30 Fotos werden ausgewählt", fits},
        {30, 30, 1.5, "Alle 30 Fotos werden ausgewählt", trimmed},
        {12, 0, 0.0, "Kein Foto von 12 wird ausgewählt", fits},
        {20, 10, 0.5, "Alle 20 Fotos werden ausgewählt", fits},
        {50, 40, 1.25, "40 von 50 Fotos werden ausgewählt", trimmed},
    };
    for (const Row &row : table) {
        // A new gauge for each row, so that no text is left over from the row before.
        RVFotoBookGauge gauge(nullptr, Qt::Horizontal);
        gauge.setValues(row.in, row.out, row.degree);
        EXPECT_EQ(gauge.labelText(), row.text) << row.in << " " << row.out << " " << row.degree;
        EXPECT_EQ(gauge.toolTip(), row.toolTip);
        EXPECT_EQ(gauge.inValue(), row.in);
        EXPECT_EQ(gauge.outValue(), row.out);
    }
}

TEST(RVFotoBookGaugeTest, GreenShareAndBarSplit)
{
    RVFotoBookGauge gauge(nullptr, Qt::Horizontal);
    // 1.25 gives 1 / 1.25 = 0.8 and so 160 of 200. 0.333 gives 66.6, cut to 66. 0.5 and 2.0 both
    // give 100; only the colour of the rest tells them apart.
    const QList<QPair<double, int>> table = {{0.0, 0}, {0.5, 100}, {1.0, 200}, {1.25, 160}, {2.0, 100}, {0.333, 66}};
    for (const auto &row : table) {
        gauge.setValue(row.first);
        EXPECT_EQ(gauge.greenLength(200), row.second) << row.first;
    }
    gauge.setValue(1.25);
    EXPECT_DOUBLE_EQ(gauge.relativeGreen(), 0.8);
}

TEST(RVFotoBookGaugeTest, PaintsGreenThenRedOrGrey)
{
    RVFotoBookGauge gauge(nullptr, Qt::Horizontal);
    gauge.resize(200, 20);
    gauge.setValues(50, 40, 1.25);
    QImage bar = paintedBar(gauge);
    // Green ends at 160 of 200, so the probes sit just before and after that edge. Row 16 checks
    // the bar below the text as well.
    EXPECT_EQ(shadeAt(bar, 157, 3), Shade::Green);
    EXPECT_EQ(shadeAt(bar, 162, 3), Shade::Red);
    EXPECT_EQ(shadeAt(bar, 157, 16), Shade::Green);

    // Exactly 1.0 still counts as fitting: the bar is green to the end and nothing is removed.
    gauge.setValues(30, 30, 1.0);
    bar = paintedBar(gauge);
    EXPECT_EQ(shadeAt(bar, 197, 3), Shade::Green);
    EXPECT_EQ(gauge.toolTip(), "Alle Fotos werden berücksichtigt.");

    gauge.setValues(30, 30, 0.5);
    bar = paintedBar(gauge);
    EXPECT_EQ(shadeAt(bar, 97, 3), Shade::Green);
    // Below 1 the rest is free space, hence grey here where the first case had red.
    EXPECT_EQ(shadeAt(bar, 102, 3), Shade::Grey);
}

TEST(RVFotoBookGaugeTest, VerticalGaugeGrowsFromTheBottom)
{
    RVFotoBookGauge gauge(nullptr, Qt::Vertical);
    EXPECT_TRUE(gauge.isVertical());
    EXPECT_EQ(gauge.maximumWidth(), 20);
    gauge.resize(20, 200);
    gauge.setValues(50, 40, 1.25);
    const QImage bar = paintedBar(gauge);
    EXPECT_EQ(shadeAt(bar, 3, 197), Shade::Green);
    // The 160 green pixels count from the bottom, so the edge is at y = 40. The probes at 43 and
    // 37 lie on either side of it.
    EXPECT_EQ(shadeAt(bar, 3, 200 - 157), Shade::Green);
    EXPECT_EQ(shadeAt(bar, 3, 200 - 163), Shade::Red);
    EXPECT_EQ(shadeAt(bar, 3, 2), Shade::Red);
}

TEST(RVFotoBookGaugeTest, DegreesThatAreNoNumberPaintAsZero)
{
    // None of these is a usable share: NaN fails comparisons, and the others are negative or
    // endless. The gauge has to treat them as 0 before it computes a length.
    const double degrees[] = {std::nan(""), -1.0, std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (double degree : degrees) {
        // Adds the degree to failure messages, which would otherwise not tell the rounds apart.
        SCOPED_TRACE(degree);
        for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            RVFotoBookGauge gauge(nullptr, orientation);
            gauge.resize(orientation == Qt::Horizontal ? QSize(200, 20) : QSize(20, 200));
            gauge.setValues(0, 0, degree);
            EXPECT_EQ(gauge.relativeGreen(), 0.0);
            EXPECT_EQ(gauge.greenLength(200), 0);
            // Infinity must not count as overfull: 2.0 with the same counts gives a sentence, this
            // gives none.
            EXPECT_TRUE(gauge.labelText().isEmpty());
            // Only the display falls back to 0; value() returns what was set. NaN differs from
            // itself and so needs isnan().
            EXPECT_TRUE(std::isnan(degree) ? std::isnan(gauge.value()) : gauge.value() == degree);
            const QImage bar = paintedBar(gauge);
            EXPECT_EQ(shadeAt(bar, 3, 3), Shade::Grey);
            // Opposite corners cover both ends of the bar in either orientation, so green or red
            // at either end would show.
            EXPECT_EQ(shadeAt(bar, bar.width() - 4, bar.height() - 4), Shade::Grey);
        }
    }
}

TEST(RVFotoBookGaugeScreenshot, HorizontalAndVertical)
{
    // Parent of the gauges and owner of the layouts, so the raw pointers below need no delete.
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *column = new QVBoxLayout;
    layout->addLayout(column);
    const QList<std::tuple<int, int, double>> values = {{0, 0, 0.0}, {50, 40, 1.25}, {30, 30, 0.5}, {12, 0, 0.0}};
    for (const auto &row : values) {
        auto *gauge = new RVFotoBookGauge(&window, Qt::Horizontal);
        gauge->setMinimumWidth(320);
        gauge->setValues(std::get<0>(row), std::get<1>(row), std::get<2>(row));
        column->addWidget(gauge);
    }
    auto *vertical = new RVFotoBookGauge(&window, Qt::Vertical);
    vertical->setMinimumHeight(260);
    vertical->setValues(50, 40, 1.25);
    layout->addWidget(vertical);
    // Lays the window out at its preferred size without showing it, so the grab below has the
    // gauges in place.
    window.adjustSize();
    EXPECT_TRUE(window.grab().save(RVStagedResources::screenshotPath("RVFotoBookGauge.png")));
}

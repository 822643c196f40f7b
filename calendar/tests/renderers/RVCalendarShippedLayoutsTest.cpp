#include "calendar/events/RVCalendarEventRegistry.h"
#include "calendar/renderers/RVCalendariumRenderer.h"
#include "calendar/renderers/RVCalendariumRendererFactory.h"
#include "calendar/schemas/RVCalendariumColorSchemaListModel.h"
#include "calendar/schemas/RVCalendariumLayoutSchemaListModel.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestEnvironment.h"
#include "xml/calendar/RVCalendariumConfig.h"

#include <QSet>

#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

namespace {

const QDate MARCH_2027(2027, 3, 1);
const QSizeF PRINT_AREA(2970, 2100);

// The German holidays of the shipped data, Bavaria's school vacations and the user's events.
RVCalendariumHolidayConfig bavaria()
{
    RVCalendariumHolidayConfig config;
    config.setCountry(QStringLiteral("DE"));
    config.setProvince(QStringLiteral("Bayern"));
    config.setShowHolidays(true);
    config.setShowSchoolVacations(true);
    config.setShowEvents(true);
    return config;
}

// March 2027 in theParameters, theWidth pixels wide: the print area through a scaled painter.
QImage march2027(const RVCalendariumParameters &theParameters, int theWidth)
{
    std::unique_ptr<RVCalendariumRenderer> renderer(
        RVCalendariumRendererFactory::instance()->createRenderer(theParameters));
    renderer->setHolidayConfig(bavaria());
    renderer->setCalendarInformation(MARCH_2027, QDate(2027, 1, 1), QDate(2027, 12, 31), PRINT_AREA);
    const double scale = theWidth / PRINT_AREA.width();
    QImage image(QSize(theWidth, qRound(PRINT_AREA.height() * scale)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    renderer->render(painter, QRectF(QPointF(0, 0), PRINT_AREA), MARCH_2027);
    painter.end();
    return image;
}

// Every layout of the shipped schemas for March 2027 with the German holidays of the shipped
// data and two events with pictures, at print size and as a template thumbnail paints it (a
// scaled painter over the same area), saved where screenshots go.
TEST(RVCalendarShippedLayouts, EveryLayoutPaintsMarch2027)
{
    const QString savedLocale = RVCalendariumConfig::instance()->locale();
    RVCalendariumConfig::instance()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    RVTestTree tree;
    RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
    const RVCalendarEventList saved = registry->events();
    RVCalendarEvent birthday(QStringLiteral("Geburtstag Anna"), QDateTime(QDate(2027, 3, 10), QTime(0, 0)), true,
                             RVFoto());
    birthday.setFoto(QFileInfo(tree.copyPhoto(QStringLiteral("orientation/landscape_1.jpg"))));
    RVCalendarEvent trip(QStringLiteral("Ausflug"), QDateTime(QDate(2027, 3, 19), QTime(0, 0)), false, RVFoto());
    trip.setFoto(QFileInfo(tree.copyPhoto(QStringLiteral("Canon_40D.jpg"))));
    ASSERT_TRUE(registry->setEvents({birthday, trip}));

    const RVCalendariumLayoutSchemaListModel *layouts = RVCalendariumLayoutSchemaListModel::instance();
    const RVCalendariumColorSchema colors = RVCalendariumColorSchemaListModel::instance()->schema(0);
    ASSERT_TRUE(colors.isValid());
    ASSERT_EQ(layouts->rowCount(), 9);
    QSet<int> types;
    for (int row = 0; row < layouts->rowCount(); ++row) {
        const RVCalendariumLayoutSchema layout = layouts->schema(row);
        SCOPED_TRACE(layout.name().toStdString());
        types.insert(layout.type());
        RVCalendariumParameters parameters;
        parameters.setLayoutSchema(layout);
        parameters.setColorSchema(colors);
        for (const int width : {2970, 160}) {
            const QImage image = march2027(parameters, width);
            QSet<QRgb> seen;
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2)
                    seen.insert(image.pixel(x, y));
            EXPECT_GT(seen.size(), 2);
            EXPECT_TRUE(image.save(RVStagedResources::screenshotPath(
                QStringLiteral("calendar-%1-%2.png").arg(int(layout.type())).arg(width))));
        }
    }
    EXPECT_EQ(types.size(), 9);
    ASSERT_TRUE(registry->setEvents(saved));
    RVCalendariumConfig::instance()->setLocale(QLocale(savedLocale));
}

// March 2027 in the layout and the colour scheme of the shipped rows, theWidth pixels wide.
QImage thumbnail(int theLayout, int theColors, int theWidth)
{
    RVCalendariumParameters parameters;
    parameters.setLayoutSchema(RVCalendariumLayoutSchemaListModel::instance()->schema(theLayout));
    parameters.setColorSchema(RVCalendariumColorSchemaListModel::instance()->schema(theColors));
    return march2027(parameters, theWidth);
}

// A thread keeps the fonts, metrics and laid-out texts of what it painted for the renderers
// after: a thread that painted every layout, colour scheme and size before paints each as a
// new thread does. (At print size Qt draws large glyphs a little differently once it has
// drawn them before, whatever the renderer keeps: thumbnail sizes show what it keeps.)
TEST(RVCalendarShippedLayouts, AThreadPaintsAsANewThreadWhateverItPaintedBefore)
{
    const int layouts = RVCalendariumLayoutSchemaListModel::instance()->rowCount();
    const int colors = RVCalendariumColorSchemaListModel::instance()->rowCount();
    ASSERT_GE(colors, 2);
    std::vector<std::tuple<int, int, int>> cases;
    for (int layout = 0; layout < layouts; ++layout)
        for (const int scheme : {0, colors - 1})
            for (const int width : {160, 1000})
                cases.emplace_back(layout, scheme, width);
    std::vector<QImage> fresh;
    for (const auto &[layout, scheme, width] : cases)
        std::thread([&, layout = layout, scheme = scheme, width = width] {
            fresh.push_back(thumbnail(layout, scheme, width));
        }).join();
    std::vector<QImage> again;
    std::thread([&] {
        for (auto one = cases.rbegin(); one != cases.rend(); ++one)
            thumbnail(std::get<0>(*one), std::get<1>(*one), std::get<2>(*one));
        for (const auto &[layout, scheme, width] : cases)
            again.push_back(thumbnail(layout, scheme, width));
    }).join();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(testing::Message() << std::get<0>(cases[i]) << " " << std::get<1>(cases[i]) << " "
                                        << std::get<2>(cases[i]));
        EXPECT_TRUE(again[i] == fresh[i]);
    }
}

} // namespace

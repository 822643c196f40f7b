#include "startscreen/widgets/RVStartScreenLabel.h"

#include "apm/prices/RVCurrency.h"
#include "startscreen/tests/RVStubTile.h"
#include "startscreen/tests/widgets/RVStartScreenPictures.h"
#include "startscreen/widgets/RVStartScreenFoto.h"
#include "testsupport/RVStagedResources.h"

#include <QApplication>
#include <QDomDocument>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

const QColor RED(220, 40, 40);
const QColor BLUE(40, 60, 230);

QDomElement element(const QString &theXml)
{
    static QDomDocument document;
    document.setContent(theXml);
    return document.documentElement();
}

QByteArray priceSvg(const QByteArray &theText, const QByteArray &theId = "price")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"60\">"
           "<rect width=\"200\" height=\"60\" fill=\"#3050e0\"/>"
           "<text x=\"10\" y=\"40\" font-size=\"24\" fill=\"white\" id=\"" +
        theId + "\">" + theText + "</text></svg>";
}

class LabelFixture : public ::testing::Test
{
protected:
    RVStartScreenPictures myPictures;
    RVStubTileBuilder myBuilder;
    RVStubTile myTile;
};

TEST_F(LabelFixture, BgWinsOverImageAndOnlyALowerCaseSvgSuffixIsADrawing)
{
    ASSERT_TRUE(myPictures.isValid());
    myPictures.png(QStringLiteral("photo.png"), QSize(40, 20), RED);
    myPictures.write(QStringLiteral("drawing.svg"), priceSvg("x"));
    myPictures.write(QStringLiteral("upper.SVG"), priceSvg("x"));

    RVStartScreenLabel both(&myTile, element(QStringLiteral("<label bg=\"photo.png\" image=\"drawing.svg\"/>")));
    EXPECT_TRUE(both.foto().isValid());
    EXPECT_EQ(both.svgRenderer(), nullptr);
    EXPECT_EQ(both.sizeHint(), QSize(40, 20));

    RVStartScreenLabel drawing(&myTile, element(QStringLiteral("<label bg=\"\" image=\"drawing.svg\"/>")));
    EXPECT_FALSE(drawing.foto().isValid());
    ASSERT_NE(drawing.svgRenderer(), nullptr);
    EXPECT_TRUE(drawing.svgRenderer()->isValid());

    RVStartScreenLabel upper(&myTile, element(QStringLiteral("<label image=\"upper.SVG\"/>")));
    EXPECT_TRUE(upper.foto().isValid());
    EXPECT_EQ(upper.svgRenderer(), nullptr);
}

TEST_F(LabelFixture, StretchesItsPhotoAndPaintsNothingInNoPaintMode)
{
    QImage picture = RVStartScreenPictures::filled(QSize(40, 20), RED);
    for (int x = 20; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            picture.setPixelColor(x, y, BLUE);
    myPictures.write(QStringLiteral("halves.png"), RVStartScreenPictures::encoded(picture, "PNG"));
    RVStartScreenLabel label(&myTile, element(QStringLiteral("<label image=\"halves.png\"/>")));
    label.resize(200, 50);
    const QImage shown = label.grab().toImage();
    label.grab().save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_label_photo.png")));
    EXPECT_EQ(shown.pixelColor(5, 45), RED);
    EXPECT_EQ(shown.pixelColor(95, 5), RED);
    EXPECT_EQ(shown.pixelColor(105, 5), BLUE) << "stretched to the label's width";
    EXPECT_EQ(shown.pixelColor(195, 45), BLUE);

    myTile.noPaint = true;
    QImage untouched(200, 50, QImage::Format_ARGB32);
    untouched.fill(Qt::green);
    label.render(&untouched, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(untouched.pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(untouched.pixelColor(150, 40), QColor(Qt::green));
}

TEST_F(LabelFixture, APriceDrawingShowsTheLowestPriceWithItsToolTip)
{
    myBuilder.prices.insert(QStringLiteral("ALB6@normal@"), 1999);
    myBuilder.intros.insert(QStringLiteral("ALB6@normal@"), QStringLiteral("ab"));
    myPictures.write(QStringLiteral("price.svg"), priceSvg("$AB $EUR$DEC$CNT $CUR"));
    RVStartScreenLabel label(&myTile,
                             element(QStringLiteral("<label image=\"price.svg\" products=\"ALB6@normal@\"/>")));
    ASSERT_NE(label.svgRenderer(), nullptr);
    EXPECT_TRUE(label.svgRenderer()->isValid());
    EXPECT_EQ(label.toolTip(), QStringLiteral("ab 19,99 € inkl. MwSt zzgl. Versandkosten"));
    label.resize(200, 60);
    const QImage shown = label.grab().toImage();
    label.grab().save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_label_price.png")));
    EXPECT_EQ(shown.pixelColor(195, 5), QColor(0x30, 0x50, 0xe0));

    const QByteArray filled = label.initPriceSVG("$AB|$EUR|$DEC|$CNT|$CUR", QStringLiteral("ALB6@normal@"));
    EXPECT_EQ(filled, QByteArray("ab|19|,|99|€"));
}

TEST_F(LabelFixture, WithoutPriceThePriceDrawingIsEmptyAndResAloneIsNoPriceDrawing)
{
    myPictures.write(QStringLiteral("price.svg"), priceSvg("$EUR"));
    RVStartScreenLabel noPrice(&myTile, element(QStringLiteral("<label image=\"price.svg\" products=\"X@normal@\"/>")));
    ASSERT_NE(noPrice.svgRenderer(), nullptr);
    EXPECT_FALSE(noPrice.svgRenderer()->isValid());
    EXPECT_TRUE(noPrice.toolTip().isEmpty());

    myBuilder.prices.insert(QStringLiteral("X@normal@"), 500);
    myPictures.write(QStringLiteral("res.svg"), priceSvg("$RES"));
    RVStartScreenLabel resOnly(&myTile, element(QStringLiteral("<label image=\"res.svg\" products=\"X@normal@\"/>")));
    ASSERT_NE(resOnly.svgRenderer(), nullptr);
    EXPECT_TRUE(resOnly.svgRenderer()->isValid());
    EXPECT_TRUE(resOnly.toolTip().isEmpty()) << "the products are not asked";
    EXPECT_FALSE(resOnly.isPriceSVG(priceSvg("$RES")));
}

struct PriceRow
{
    int cents;
    const char *main;
    const char *fraction;
};

class PriceDigits : public ::testing::TestWithParam<PriceRow>
{
};

TEST_P(PriceDigits, FillTheWholeUnitsAndCents)
{
    const RVCurrency euro;
    EXPECT_EQ(RVStartScreenLabel::fillPricePlaceholders("$EUR/$CNT", QString(), GetParam().cents, euro),
              QByteArray(GetParam().main) + "/" + GetParam().fraction);
}

INSTANTIATE_TEST_SUITE_P(RVStartScreenLabel, PriceDigits,
                         ::testing::Values(PriceRow {1999, "19", "99"}, PriceRow {1905, "19", "05"},
                                           PriceRow {5, "0", "05"}));

RVCurrency currencyOf(const QString &theChildren)
{
    return RVCurrency(element(QStringLiteral("<currency isocode=\"XXX\">%1</currency>").arg(theChildren)));
}

TEST(RVStartScreenLabelPrices, AZeroDecimalCurrencyEmptiesCentsAndSeparator)
{
    const RVCurrency yen = currencyOf(QStringLiteral("<symbol>¥</symbol><decimalplaces>0</decimalplaces>"));
    EXPECT_EQ(RVStartScreenLabel::fillPricePlaceholders("[$EUR][$DEC][$CNT][$CUR]", QString(), 1999, yen),
              QByteArray("[19][][][¥]"));
}

TEST(RVStartScreenLabelPrices, InsertedValuesAreEscapedSoTheDrawingStaysValid)
{
    const RVCurrency odd = currencyOf(QStringLiteral("<symbol>&lt;&amp;&quot;'&gt;</symbol>"));
    const QByteArray svg =
        RVStartScreenLabel::fillPricePlaceholders(priceSvg("$AB $EUR $CUR", "$CUR"), QStringLiteral("a&b"), 1999, odd);
    EXPECT_TRUE(QSvgRenderer(svg).isValid()) << svg.constData();
    QDomDocument document;
    ASSERT_TRUE(document.setContent(svg));
    const QDomElement text = document.documentElement().lastChildElement(QStringLiteral("text"));
    EXPECT_EQ(text.text(), QStringLiteral("a&b 19 <&\"'>"));
    EXPECT_EQ(text.attribute(QStringLiteral("id")), QStringLiteral("<&\"'>"));
    // Plain values give the bytes the placeholders stood for.
    EXPECT_EQ(RVStartScreenLabel::fillPricePlaceholders("$AB $EUR", QStringLiteral("ab"), 1999, RVCurrency()),
              QByteArray("ab 19"));
}

TEST(RVStartScreenLabelPrices, RandomPricesAndCurrenciesGiveValidDrawings)
{
    QRandomGenerator random(20261219);
    const QString alphabet = QStringLiteral("<>&\"'€$ab1,.-");
    for (int round = 0; round < 300; ++round) {
        QString symbol;
        for (int i = random.bounded(6); i > 0; --i)
            symbol.append(alphabet.at(random.bounded(alphabet.size())));
        QDomDocument document;
        QDomElement currency = document.createElement(QStringLiteral("currency"));
        QDomElement child = document.createElement(QStringLiteral("symbol"));
        child.appendChild(document.createTextNode(symbol));
        currency.appendChild(child);
        QDomElement places = document.createElement(QStringLiteral("decimalplaces"));
        places.appendChild(document.createTextNode(QString::number(random.bounded(4))));
        currency.appendChild(places);
        const int cents = int(random.generate());
        const QByteArray svg = RVStartScreenLabel::fillPricePlaceholders(priceSvg("$AB$EUR$DEC$CNT$CUR", "$CUR"),
                                                                         symbol, cents, RVCurrency(currency));
        ASSERT_TRUE(QDomDocument().setContent(svg)) << "round " << round << ": " << svg.constData();
    }
}

TEST_F(LabelFixture, AResourceFolderWithMarkupCharactersStillRenders)
{
    RVTestTree odd;
    const QString root = odd.path(QStringLiteral("a&b<c"));
    odd.write(QStringLiteral("a&b<c/startscreen/res.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"10\" "
              "height=\"10\"><image xlink:href=\"$RESdot.png\" width=\"10\" height=\"10\"/><desc>$RES</desc></svg>");
    RVResourceOverride override;
    ASSERT_TRUE(override.point(root));
    RVStartScreenLabel label(&myTile, element(QStringLiteral("<label image=\"res.svg\"/>")));
    ASSERT_NE(label.svgRenderer(), nullptr);
    EXPECT_TRUE(label.svgRenderer()->isValid());
}

TEST_F(LabelFixture, SlidesStepAroundAndAnEmptyListIsHarmless)
{
    RVStartScreenLabel label(&myTile, element(QStringLiteral("<label image=\"one.png\"/>")));
    label.nextImage();
    label.prevImage();
    EXPECT_EQ(label.foto().description(), RVStartScreenFoto::create(QStringLiteral("one.png")).description());

    label.setImages({QStringLiteral("one.png"), QStringLiteral("two.png"), QStringLiteral("three.png")});
    label.prevImage();
    EXPECT_TRUE(label.foto().description().endsWith(QLatin1String("three.png")));
    label.nextImage();
    label.nextImage();
    EXPECT_TRUE(label.foto().description().endsWith(QLatin1String("two.png")));
}

TEST_F(LabelFixture, ABrowseLabelShowsTheHandAndReportsTheClick)
{
    RVStartScreenLabel label(&myTile, element(QStringLiteral("<label image=\"one.png\" browse=\"mailto:x@y\"/>")));
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    RVStartScreenLabel plain(&myTile, element(QStringLiteral("<label image=\"one.png\"/>")));
    EXPECT_NE(plain.cursor().shape(), Qt::PointingHandCursor);
    QSignalSpy clicked(&plain, &RVStartScreenLabel::clicked);
    QSignalSpy entered(&plain, &RVStartScreenLabel::entered);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&plain, &release);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&plain, &enter);
    EXPECT_EQ(clicked.count(), 1) << "any button counts";
    EXPECT_EQ(entered.count(), 1);
}

} // namespace

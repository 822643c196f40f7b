#include "modelbase/areas/RVAreaDecoration.h"

#include "modelbase/errors/RVModelLoaderError.h"

#include <QDomDocument>
#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const RVBorderConfig RED_BORDER(QColor(255, 0, 0), 5, true);
const RVShadowConfig SHADOW(true, 30, 90, 200, 3.5, 4.0);

RVBorderConfig disabled(RVBorderConfig theBorder)
{
    theBorder.setIsEnabled(false);
    return theBorder;
}

RVShadowConfig disabled(RVShadowConfig theShadow)
{
    theShadow.setEnabled(false);
    return theShadow;
}

/// The attributes of an element as sorted "name=value" texts: the DOM keeps no order.
QStringList attributes(const QDomElement &theElement)
{
    QStringList texts;
    const QDomNamedNodeMap map = theElement.attributes();
    for (int i = 0; i < map.count(); ++i)
        texts << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    texts.sort();
    return texts;
}

class RVAreaDecorationTest : public ::testing::Test
{
protected:
    QDomElement area() { return myDocument.appendChild(myDocument.createElement(QStringLiteral("area"))).toElement(); }

    QDomDocument myDocument;
};

} // namespace

TEST_F(RVAreaDecorationTest, AnElementWithoutChildrenReadsAsNoBorderNoShadowAndOpaque)
{
    const RVAreaDecoration read = RVAreaDecoration::createFromXml(area());
    EXPECT_EQ(read.alpha(), 1.0);
    EXPECT_EQ(read.borderConfig(), RVBorderConfig::NoBorder);
    EXPECT_EQ(read.shadowConfig(), RVShadowConfig::NoShadow);
    EXPECT_EQ(read, RVAreaDecoration(RVBorderConfig::NoBorder, RVShadowConfig::NoShadow, 1.0));
    EXPECT_EQ(RVAreaDecoration::createFromPqd(area(), nullptr, QSizeF(100, 100)), read);
}

TEST_F(RVAreaDecorationTest, BothFormsReadBackWhatWasWritten)
{
    const struct
    {
        RVBorderConfig border;
        RVShadowConfig shadow;
    } cases[] = {
        {RED_BORDER, SHADOW},
        {disabled(RED_BORDER), disabled(SHADOW)},
        {RED_BORDER, disabled(SHADOW)},
        {disabled(RED_BORDER), SHADOW},
    };
    for (const auto &c : cases) {
        const RVAreaDecoration decoration(c.border, c.shadow, 0.5);
        QDomElement xml = area();
        decoration.toXml(xml);
        EXPECT_FALSE(xml.firstChildElement(QStringLiteral("border")).isNull());
        EXPECT_FALSE(xml.firstChildElement(QStringLiteral("shadow")).isNull());
        EXPECT_EQ(RVAreaDecoration::createFromXml(xml), decoration);

        // The project file keeps no values of what is switched off.
        QDomElement pqd = area();
        decoration.toPqd(pqd);
        EXPECT_TRUE(pqd.firstChildElement().isNull());
        const RVAreaDecoration expected(c.border.enabled() ? c.border : RVBorderConfig::NoBorder,
                                        c.shadow.enabled() ? c.shadow : RVShadowConfig::NoShadow, 0.5);
        EXPECT_EQ(RVAreaDecoration::createFromPqd(pqd, nullptr, QSizeF(100, 100)), expected);
    }
}

TEST_F(RVAreaDecorationTest, GoldenAttributes)
{
    const RVAreaDecoration decoration(RED_BORDER, SHADOW, 0.5);
    QDomElement xml = area();
    decoration.toXml(xml);
    EXPECT_EQ(attributes(xml), QStringList({QStringLiteral("alpha=0.5")}));
    EXPECT_EQ(attributes(xml.firstChildElement(QStringLiteral("border"))),
              QStringList({QStringLiteral("color=#ff0000"), QStringLiteral("enabled=1"), QStringLiteral("width=5")}));
    EXPECT_EQ(attributes(xml.firstChildElement(QStringLiteral("shadow"))),
              QStringList({QStringLiteral("angle=90"), QStringLiteral("blur=3.5"), QStringLiteral("distance=30"),
                           QStringLiteral("enabled=1"), QStringLiteral("intensity=200"),
                           QStringLiteral("shadowWidthInMM=4")}));

    QDomElement pqd = area();
    decoration.toPqd(pqd);
    EXPECT_EQ(attributes(pqd),
              QStringList({QStringLiteral("alpha=0.5"), QStringLiteral("borderenabled=1"),
                           QStringLiteral("colorborder=#ff0000"), QStringLiteral("shadowAngle=90"),
                           QStringLiteral("shadowBlurNew=3.5"), QStringLiteral("shadowDistance=30"),
                           QStringLiteral("shadowEnabled=1"), QStringLiteral("shadowIntensity=200"),
                           QStringLiteral("shadowWidthInMM=4"), QStringLiteral("sizeborder=5")}));
}

TEST_F(RVAreaDecorationTest, AlphaTextsAsTheReaderTakesThem)
{
    const struct
    {
        const char *text;
        double alpha;
    } cases[] = {{"0,25", 0.25}, {"", 1.0}, {"abc", 0.0}, {" 0.75 ", 0.75}};
    for (const auto &c : cases) {
        QDomElement element = area();
        element.setAttribute(QStringLiteral("alpha"), QString::fromUtf8(c.text));
        EXPECT_EQ(RVAreaDecoration::createFromXml(element).alpha(), c.alpha) << c.text;
        EXPECT_EQ(RVAreaDecoration::createFromPqd(element, nullptr, QSizeF()).alpha(), c.alpha) << c.text;
    }
}

TEST_F(RVAreaDecorationTest, EqualityIsExact)
{
    EXPECT_EQ(RVAreaDecoration(RED_BORDER, SHADOW, 0.5), RVAreaDecoration(RED_BORDER, SHADOW, 0.5));
    EXPECT_FALSE(RVAreaDecoration(RED_BORDER, SHADOW, 0.5) != RVAreaDecoration(RED_BORDER, SHADOW, 0.5));
    EXPECT_NE(RVAreaDecoration(RED_BORDER, SHADOW, 0.5), RVAreaDecoration(RED_BORDER, SHADOW, 0.5000001));
    EXPECT_NE(RVAreaDecoration(RED_BORDER, SHADOW, 0.5), RVAreaDecoration(disabled(RED_BORDER), SHADOW, 0.5));
    EXPECT_NE(RVAreaDecoration(RED_BORDER, SHADOW, 0.5), RVAreaDecoration(RED_BORDER, disabled(SHADOW), 0.5));
    EXPECT_EQ(RVAreaDecoration(), RVAreaDecoration(RVBorderConfig(), RVShadowConfig(), 1.0));
}

TEST_F(RVAreaDecorationTest, UpdateWithTakesOnlyWhatTheOtherHasSwitchedOn)
{
    RVAreaDecoration decoration(RED_BORDER, SHADOW, 0.5);
    decoration.updateWith(RVAreaDecoration(disabled(RVBorderConfig(Qt::blue, 9, true)),
                                           disabled(RVShadowConfig(true, 1, 2, 3, 4, 5)), 0.2));
    EXPECT_EQ(decoration, RVAreaDecoration(RED_BORDER, SHADOW, 0.2));

    const RVBorderConfig blue(Qt::blue, 9, true);
    const RVShadowConfig other(true, 1, 2, 3, 4, 5);
    decoration.updateWith(RVAreaDecoration(blue, other, 0.7));
    EXPECT_EQ(decoration, RVAreaDecoration(blue, other, 0.7));
}

TEST_F(RVAreaDecorationTest, FillUpWithCompletesButKeepsBorderAndShadowOff)
{
    const RVAreaDecoration source(RED_BORDER, SHADOW, 0.8);

    RVAreaDecoration empty(RVBorderConfig::NoBorder, RVShadowConfig::NoShadow, 0.0);
    empty.fillUpWith(source, true, true);
    EXPECT_EQ(empty, RVAreaDecoration(disabled(RED_BORDER), disabled(SHADOW), 0.8));

    RVAreaDecoration onlyBorder(RVBorderConfig::NoBorder, RVShadowConfig::NoShadow, 0.0);
    onlyBorder.fillUpWith(source, true, false);
    EXPECT_EQ(onlyBorder, RVAreaDecoration(disabled(RED_BORDER), RVShadowConfig::NoShadow, 0.8));

    const RVAreaDecoration own(RVBorderConfig(Qt::green, 2, true), RVShadowConfig(true, 7, 8, 9, 1.0, 2.0), 0.3);
    RVAreaDecoration full = own;
    full.fillUpWith(source, true, true);
    EXPECT_EQ(full, own);
}

TEST_F(RVAreaDecorationTest, ModifyingACopyLeavesTheOriginal)
{
    const RVAreaDecoration original(RED_BORDER, SHADOW, 0.5);
    RVAreaDecoration copy = original;
    EXPECT_EQ(copy, original);
    copy.disableBorder();
    copy.disableShadow();
    copy.setAlpha(0.1);
    EXPECT_TRUE(original.borderConfig().enabled());
    EXPECT_TRUE(original.shadowConfig().enabled());
    EXPECT_EQ(original.alpha(), 0.5);
    EXPECT_EQ(copy.borderConfig(), disabled(RED_BORDER));
    EXPECT_EQ(copy.shadowConfig(), disabled(SHADOW));
}

TEST_F(RVAreaDecorationTest, AnOldShadowIsReportedOnceAndOnlyToAGivenCollector)
{
    QDomElement old = area();
    old.setAttribute(QStringLiteral("shadowEnabled"), 1);
    old.setAttribute(QStringLiteral("shadowBlur"), 4);
    old.setAttribute(QStringLiteral("shadowScaleFactor"), 110);

    RVModelLoaderError errors;
    const RVAreaDecoration first = RVAreaDecoration::createFromPqd(old, &errors, QSizeF(100, 100));
    RVAreaDecoration::createFromPqd(old, &errors, QSizeF(100, 100));
    EXPECT_TRUE(errors.warningsOccurred());
    EXPECT_FALSE(errors.errorsOccurred());
    EXPECT_EQ(errors.describeWarnings().count(QStringLiteral("Die Darstellung der Schatten hat sich geändert.")), 1);
    EXPECT_TRUE(first.shadowConfig().enabled());

    // Without a collector the same conversion happens silently.
    EXPECT_EQ(RVAreaDecoration::createFromPqd(old, nullptr, QSizeF(100, 100)), first);

    RVModelLoaderError untouched;
    QDomElement current = area();
    RVAreaDecoration(RED_BORDER, SHADOW, 0.5).toPqd(current);
    RVAreaDecoration::createFromPqd(current, &untouched, QSizeF(100, 100));
    EXPECT_FALSE(untouched.warningsOccurred());
}

TEST_F(RVAreaDecorationTest, RandomProjectAttributesReadWithoutHarm)
{
    // Project files are outside input: any attribute text must give some decoration.
    const QStringList names = {
        QStringLiteral("alpha"),           QStringLiteral("sizeborder"),      QStringLiteral("colorborder"),
        QStringLiteral("borderenabled"),   QStringLiteral("shadowEnabled"),   QStringLiteral("shadowDistance"),
        QStringLiteral("shadowAngle"),     QStringLiteral("shadowIntensity"), QStringLiteral("shadowBlurNew"),
        QStringLiteral("shadowWidthInMM"), QStringLiteral("shadowBlur"),      QStringLiteral("shadowScaleFactor")};
    const QStringList values = {QStringLiteral("1"),    QStringLiteral("-1"),  QStringLiteral("1e308"),
                                QStringLiteral("nan"),  QStringLiteral("inf"), QStringLiteral("#zzzzzz"),
                                QStringLiteral("true"), QStringLiteral(""),    QStringLiteral("99999999999"),
                                QStringLiteral("0,5")};
    QRandomGenerator random(83);
    for (int round = 0; round < 500; ++round) {
        QDomElement element = area();
        const int count = int(random.bounded(names.size()));
        for (int i = 0; i < count; ++i)
            element.setAttribute(names.at(int(random.bounded(names.size()))),
                                 values.at(int(random.bounded(values.size()))));
        RVModelLoaderError errors;
        const RVAreaDecoration read =
            RVAreaDecoration::createFromPqd(element, &errors, QSizeF(random.bounded(500.0), 50));
        QDomElement written = area();
        read.toPqd(written);
        EXPECT_FALSE(errors.errorsOccurred());
    }
}

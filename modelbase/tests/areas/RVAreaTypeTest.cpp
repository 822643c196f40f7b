#include "modelbase/areas/RVAreaType.h"

#include "testsupport/RVMessageCapture.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

TEST(RVAreaType, KeyTextDecodesThroughTheKeyTable)
{
    const struct
    {
        const char *text;
        qint32 value;
    } cases[] = {
        {"TEXTAREA", 32},
        {"freetextarea", 32},
        {"CalendarArea", 64},
        {"CALENDARIUMAREA", 64},
        {"nosuchkey", 1},
        {"", 1},
        {"imagearea, textarea", 34},
        {"IMAGEAREA,,TEXTAREA", 35},
        {" svgarea ,qrcodearea", 1024 | 4096},
        {"USABLEAREA", 5502},
        {"unusablearea", 5502},
        {"ALLAREATYPES", 8191},
        {"ABSTRACTTEXTAREA", 1120},
        {"CONTENTAREAS", 58},
        {"ABSTRACTIMAGEAREA", 30},
    };
    for (const auto &c : cases) {
        const RVAreaType type(QString::fromUtf8(c.text));
        EXPECT_EQ(type.value(), c.value) << c.text;
        EXPECT_TRUE(type.isValid()) << c.text;
    }
    EXPECT_EQ(RVAreaType(QStringLiteral("TEXTAREA")), RVAreaType(QStringLiteral("freetextarea")));
}

TEST(RVAreaType, EncodeWritesSingleFlagKeysThatDecodeToTheSameValue)
{
    const RVAreaType both(RVAreaTypeEnum(IMAGEAREA | TEXTAREA));
    EXPECT_EQ(both.encode().split(QLatin1Char(',')).size(), 2);
    EXPECT_EQ(RVAreaType(both.encode()), both);
    EXPECT_EQ(both.value(), 34);

    // Group values are written as their single flags, never as the group's own key.
    for (const RVAreaTypeEnum group : {USABLEAREA, ALLAREATYPES, ABSTRACTTEXTAREA, CONTENTAREAS, ABSTRACTIMAGEAREA}) {
        const QString text = RVAreaType(group).encode();
        for (const char *key :
             {"USABLEAREA", "UNUSABLEAREA", "ALLAREATYPES", "ABSTRACTTEXTAREA", "CONTENTAREAS", "ABSTRACTIMAGEAREA"})
            EXPECT_FALSE(text.split(QLatin1Char(',')).contains(QLatin1String(key))) << text.toStdString();
        EXPECT_EQ(RVAreaType(text).value(), group) << text.toStdString();
    }
    EXPECT_EQ(RVAreaType().encode(), QString());
}

TEST(RVAreaType, ValidityMatchingAndExclusion)
{
    EXPECT_FALSE(RVAreaType().isValid());
    EXPECT_EQ(RVAreaType().value(), 0);
    EXPECT_TRUE(RVAreaType(NULLAREA).isValid());

    RVAreaType type(RVAreaTypeEnum(IMAGEAREA | TEXTAREA));
    EXPECT_TRUE(type.matches(CONTENTAREAS));
    EXPECT_TRUE(type.matches(RVAreaType(ABSTRACTTEXTAREA)));
    EXPECT_FALSE(type.matches(CLIPARTAREA));
    type.excludeValue(TEXTAREA);
    EXPECT_EQ(type, RVAreaType(IMAGEAREA));
    EXPECT_TRUE(RVAreaType(IMAGEAREA) < RVAreaType(TEXTAREA));
    EXPECT_TRUE(RVAreaType(IMAGEAREA) != RVAreaType(TEXTAREA));
}

TEST(RVAreaType, StackingGroupsAndTheirLowestPositions)
{
    const struct
    {
        qint32 value;
        qint32 group;
        int minimum;
        bool warns;
    } cases[] = {
        {NULLAREA, 1290, 100, false},
        {IMAGEAREA, 1290, 100, false},
        {LOCRMAPAREA, 1290, 100, false},
        {DUMMYAREA, 1290, 100, false},
        {CLIPARTAREA, 1290, 100, false},
        {SVGAREA, 1290, 100, false},
        {1290, 1290, 100, false},
        {TEXTAREA, 96, 1000, false},
        {CALENDARIUMAREA, 96, 1000, false},
        {96, 96, 1000, false},
        {IMAGEBACKGROUNDAREA, 4, 0, false},
        {SPINELOGOAREA, 512, 999, false},
        {BACKGROUNDAREA, 2048, 1, true},
        {LOCRMAPBACKGROUNDAREA, 16, 1, true},
        {QRCODEAREA, 4096, 1, true},
        {IMAGEAREA | TEXTAREA, 34, 1, true},
        {0, 0, 1, true},
    };
    for (const auto &c : cases) {
        const RVAreaType type {RVAreaTypeEnum(c.value)};
        EXPECT_EQ(type.expandedToZPositionGroup().value(), c.group) << c.value;
        const RVMessageCapture capture;
        EXPECT_EQ(type.zPositionMinimum(), c.minimum) << c.value;
        EXPECT_EQ(
            capture.count(QStringLiteral("RVAreaType::zPositionMinimum() requested for \"%1\"").arg(type.encode())),
            c.warns ? 1 : 0)
            << c.value << capture.messages().join(QLatin1Char('\n')).toStdString();
    }
}

TEST(RVAreaType, RandomKeyTextGivesOnlyTableFlags)
{
    // Template files are outside input: whatever their text, the type holds only known flags.
    const QStringList words = {QStringLiteral("imagearea"), QStringLiteral("TEXT"),      QStringLiteral(",,"),
                               QStringLiteral(" "),         QStringLiteral("\u00e4"),    QStringLiteral("usablearea"),
                               QStringLiteral("x"),         QStringLiteral("QRCODEAREA")};
    QRandomGenerator random(83);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int parts = int(random.bounded(12));
        for (int part = 0; part < parts; ++part)
            text += words.at(int(random.bounded(words.size())));
        const RVAreaType type(text);
        EXPECT_TRUE(type.isValid()) << text.toStdString();
        EXPECT_EQ(type.value() & ~ALLAREATYPES, 0) << text.toStdString();
    }
}

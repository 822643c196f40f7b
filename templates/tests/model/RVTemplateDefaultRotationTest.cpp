/*
 * Checks the default rotation of a template, which is an angle together with a flag saying whether
 * one was given at all. Angles are brought into the range 0 to 359 on construction, whether they
 * come from code or from an XML attribute. The flag decides whether anything is written, and it
 * counts in comparisons.
 */
#include "templates/model/RVTemplateDefaultRotation.h"

#include "testsupport/RVCpuTimer.h"

#include <QDomDocument>

#include <climits>
#include <gtest/gtest.h>

TEST(RVTemplateDefaultRotationTest, NormalizesIntoOneTurn)
{
    // In C++ the remainder takes the sign of the dividend, so negative input needs a further 360:
    // INT_MIN % 360 is -128, which becomes 232. Exact negative turns such as -360 must still give
    // 0 and not 360.
    const struct
    {
        int myIn;
        int myOut;
    } CASES[] = {{-90, 270},
                 {720, 0},
                 {359, 359},
                 {360, 0},
                 {-360, 0},
                 {-1, 359},
                 {0, 0},
                 {INT_MAX, INT_MAX % 360},
                 {INT_MIN, 360 + INT_MIN % 360}};
    for (const auto &c : CASES)
        EXPECT_EQ(RVTemplateDefaultRotation::normalizeRotation(c.myIn), c.myOut) << c.myIn;
    EXPECT_EQ(RVTemplateDefaultRotation(true, -450).rotation(), 270);
}

// A rotation read from a file may be any int; the answer must not cost a step per turn.
TEST(RVTemplateDefaultRotationTest, ExtremeRotationIsCheap)
{
    RVCpuTimer timer;
    timer.start();
    const int result = RVTemplateDefaultRotation::normalizeRotation(INT_MIN);
    // The limit is one millisecond. Adding 360 until the angle is positive would take almost six
    // million steps.
    EXPECT_LT(timer.nsecsElapsed(), 1000000);
    EXPECT_EQ(result, 232);
}

TEST(RVTemplateDefaultRotationTest, ReadsTheAttribute)
{
    // A null entry leaves the attribute out, while an empty string sets it without content. Both,
    // like text that is no number, mean undefined with rotation 0.
    const struct
    {
        const char *myAttribute;
        bool myDefined;
        int myRotation;
    } CASES[] = {{"-90", true, 270}, {"abc", false, 0}, {nullptr, false, 0}, {"400", true, 40}, {"", false, 0}};
    QDomDocument document;
    for (const auto &c : CASES) {
        QDomElement element = document.createElement(QStringLiteral("template"));
        if (c.myAttribute)
            element.setAttribute(QStringLiteral("defaultRotation"), QString::fromLatin1(c.myAttribute));
        const RVTemplateDefaultRotation rotation(element);
        EXPECT_EQ(rotation.isDefined(), c.myDefined) << (c.myAttribute ? c.myAttribute : "(none)");
        EXPECT_EQ(rotation.rotation(), c.myRotation) << (c.myAttribute ? c.myAttribute : "(none)");
    }
}

TEST(RVTemplateDefaultRotationTest, WritesOnlyWhenDefinedAndCompares)
{
    QDomDocument document;
    QDomElement undefined = document.createElement(QStringLiteral("template"));
    RVTemplateDefaultRotation(false, 0).buildXML(&undefined);
    EXPECT_FALSE(undefined.hasAttribute(QStringLiteral("defaultRotation")));

    QDomElement defined = document.createElement(QStringLiteral("template"));
    // A defined rotation of 0 is written as well. Leaving it out would make it read back as
    // undefined.
    RVTemplateDefaultRotation(true, 0).buildXML(&defined);
    EXPECT_EQ(defined.attribute(QStringLiteral("defaultRotation")), QStringLiteral("0"));
    EXPECT_EQ(RVTemplateDefaultRotation(defined), RVTemplateDefaultRotation(true, 0));

    EXPECT_NE(RVTemplateDefaultRotation(true, 0), RVTemplateDefaultRotation(false, 0));
    EXPECT_NE(RVTemplateDefaultRotation(true, 10), RVTemplateDefaultRotation(true, 20));
    // Comparison works on normalized angles: 370 was already stored as 10.
    EXPECT_EQ(RVTemplateDefaultRotation(true, 370), RVTemplateDefaultRotation(true, 10));
}

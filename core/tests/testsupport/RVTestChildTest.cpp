#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>

namespace {

// Reports are framed by markers in the child's output; texts that look like the markers'
// halves must come through whole.
TEST(RVTestChildTest, aReportComesThroughWholeWhateverItEndsIn)
{
    const QStringList texts = {QStringLiteral("<a/>"), QStringLiteral("x>>"), QStringLiteral("<<<"),
                               QStringLiteral("zwei\nZeilen"), QStringLiteral("Grün")};
    if (RVTestChild::isChild()) {
        for (const QString &text : texts)
            RVTestChild::report(text);
        return;
    }
    RVTestChild child;
    child.start();
    for (const QString &text : texts)
        EXPECT_EQ(child.waitForReport(), text);
    EXPECT_TRUE(child.waitForFinished());
}

} // namespace

/*
 * The same call serves both sides: a child reports its text and returns before it could start
 * children of its own, while the parent does the comparing.
 */
#include "testsupport/RVHashSeedDeterminism.h"

#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>

namespace {

QString producedUnderSeed(const char *theSeed)
{
    RVTestChild child;
    child.start({{QStringLiteral("QT_HASH_SEED"), QString::fromLatin1(theSeed)}});
    return child.waitForFinished() ? child.reportedText() : QString();
}

} // namespace

namespace RVHashSeedDeterminism {

void expectSameUnderEveryHashSeed(const std::function<QString()> &theProduce)
{
    if (RVTestChild::isChild()) {
        RVTestChild::report(theProduce());
        return;
    }
    const QString first = producedUnderSeed("1");
    // An unfinished child yields an empty text, so without this two failed children would compare
    // equal.
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.toStdString(), producedUnderSeed("48611").toStdString());
    EXPECT_EQ(first.toStdString(), theProduce().toStdString());
}

} // namespace RVHashSeedDeterminism

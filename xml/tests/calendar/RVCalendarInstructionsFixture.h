/*
 * Base for tests of the compiler instructions, with two helpers that look up a key in the result.
 * The factory is reached through instance() and outlives a single test, so SetUp registers the
 * fixture's own holiday cache and empties the factory's cache, and TearDown undoes what a test may
 * have changed.
 */
#pragma once

#include "testsupport/RVFakeHolidayCache.h"
#include "xml/calendar/RVSVGCompilerInstructionsFactory.h"

#include <gtest/gtest.h>

/// The value that takes effect: a key's earliest added instruction.
inline QString valueOf(const RVSVGCompilerInstructions &theInstructions, const QString &theKey)
{
    const QList<RVSVGCompilerInstruction> list = theInstructions.replacements(theKey);
    return list.isEmpty() ? QStringLiteral("<missing>") : list.last().targetValue();
}

inline bool has(const RVSVGCompilerInstructions &theInstructions, const QString &theKey)
{
    return !theInstructions.replacements(theKey).isEmpty();
}

class RVCalendarInstructionsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myFactory = RVSVGCompilerInstructionsFactory::instance();
        myFactory->addHolidayCache(&myCache);
        myFactory->clearCache();
    }

    // myCache dies with the fixture, so its address must leave the factory first. The size is
    // reset in case a test changed it.
    void TearDown() override
    {
        myFactory->setMaximumCacheSize(RVSVGCompilerInstructionsFactory::ourMaximumCacheSize);
        myFactory->removeHolidayCache(&myCache);
    }

    RVSVGCompilerInstructions build(const QDate &theDate) { return myFactory->instructions(theDate, myConfig); }

    RVSVGCompilerInstructionsFactory *myFactory = nullptr;
    RVFakeHolidayCache myCache;
    RVCalendariumHolidayConfig myConfig;
};

#pragma once

#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/cache/RVFotoCacheDrawable.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "testsupport/RVTestEnvironment.h"

#include <gtest/gtest.h>

/// Empty caches around each test; the pool is drained first, so that no load of one test
/// lands in the next.
class RVFotoCacheFixture : public ::testing::Test
{
protected:
    void SetUp() override { myManager->clearCache(); }
    void TearDown() override
    {
        drain();
        myManager->clearCache();
        RVFotoParentChildRelationshipRegistry::instance()->removeAll();
    }

    // Bounded far above a quiet machine's seconds: a loaded one runs the big batches many times slower.
    static void drain() { RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(300); }

    RVFotoCacheDrawable *cache() const { return myManager->fotoCacheDrawableMonitor(); }

    RVTestTree myTree;
    RVFotoCacheManager *myManager = RVFotoCacheManager::instance();
};

#include "testsupport/RVFakeCredentialStore.h"

#include <gtest/gtest.h>

namespace {

// Every networking test runs against an in-memory credential store, which a test may stand
// in for with one of its own: CI has no secret service.
class RVNetworkingTestEnvironment : public ::testing::Environment
{
    RVFakeCredentialStore myStore;
};

const ::testing::Environment *const ourEnvironment =
    ::testing::AddGlobalTestEnvironment(new RVNetworkingTestEnvironment);

} // namespace

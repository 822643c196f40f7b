#include "core/kernel/RVInitializer.h"

RVInitializer::RVInitializer() = default;

RVInitializer::~RVInitializer() = default;

void RVInitializer::setupModule()
{
}

void RVInitializer::teardownModule()
{
}

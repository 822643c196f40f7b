#pragma once

#include <QString>

#include <functional>

/*
 * Text that goes into files or names must not depend on the per-process hash seed. The
 * check runs the calling test again in two child processes with different QT_HASH_SEED
 * values and compares what each of them produces with what this process produces.
 */
namespace RVHashSeedDeterminism {

/// Call from a test: in the child runs it hands theProduce's text to the parent, in the
/// parent it expects the same text from both seeds and from itself.
void expectSameUnderEveryHashSeed(const std::function<QString()> &theProduce);

} // namespace RVHashSeedDeterminism

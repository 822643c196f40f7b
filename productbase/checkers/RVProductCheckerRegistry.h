#pragma once

#include "productbase/checkers/RVProductChecker.h"
#include "rvproductbase_export.h"

#include <mutex>
#include <vector>

/*
 * The process-wide list of product checkers. It neither copies nor deletes them: an owner
 * keeps its checker alive while it is registered and unregisters it before deleting it.
 * Registering and asking may happen from any thread at once; each question walks a copy of
 * the list taken under the lock, so a checker is asked without the registry's lock held.
 */
class RVPRODUCTBASE_EXPORT RVProductCheckerRegistry
{
public:
    static RVProductCheckerRegistry *instance();

    /// Appends theChecker; one registered twice is asked twice.
    void registerChecker(RVProductChecker *theChecker);
    /// Removes every registration of theChecker.
    void unregisterChecker(RVProductChecker *theChecker);

    /// False as soon as a checker whose kind is not in theSkip says no, asking in
    /// registration order; true when none does (also with no checker at all).
    bool isValid(const RVProductType &theType, RVProductChecker::Type theSkip) const;

private:
    RVProductCheckerRegistry() = default;
    RVProductCheckerRegistry(const RVProductCheckerRegistry &) = delete;
    RVProductCheckerRegistry &operator=(const RVProductCheckerRegistry &) = delete;

    mutable std::mutex myMutex;
    /// Not a QList: a copy that shares its data with the original, read after the lock is
    /// gone, races with a change that finds the list unshared too early.
    std::vector<RVProductChecker *> myCheckers;
};

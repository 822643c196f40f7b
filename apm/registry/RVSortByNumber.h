#pragma once

#include "rvapm_export.h"

#include <QString>

class RVProductAbstract;

/*
 * The order of sorted product lists, so that "9 x 13" comes before "10 x 15": texts that
 * begin with digits come first, by the number of their leading digits and, for equal
 * numbers, the shorter first; the others follow, the shorter first and texts of equal length
 * ignoring case. A strict weak ordering, as std::sort needs; digit runs of any length are
 * compared without overflow.
 */
RVAPM_EXPORT bool sortByNumber(const QString &theFirst, const QString &theSecond);
/// sortByNumber of the two names.
RVAPM_EXPORT bool sortProductByNumber(const RVProductAbstract *theFirst, const RVProductAbstract *theSecond);

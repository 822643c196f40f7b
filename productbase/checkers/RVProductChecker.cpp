/*
 * Anchors the checker interface by defining its virtual destructor out of line.
 */
#include "productbase/checkers/RVProductChecker.h"

RVProductChecker::~RVProductChecker() = default;

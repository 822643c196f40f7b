/*
 * Anchors the calculator interface by defining its virtual destructor out of line.
 */
#include "productbase/pages/RVPageOrganizationCalculator.h"

RVPageOrganizationCalculator::~RVPageOrganizationCalculator() = default;

/*
 * Defines the virtual destructor of an otherwise purely abstract interface.
 */
#include "foto/model/RVFotoListSources.h"

RVFotoListSources::~RVFotoListSources() = default;

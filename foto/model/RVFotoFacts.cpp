/*
 * Defines the destructor out of line, giving the vtable one home.
 */
#include "foto/model/RVFotoFacts.h"

RVFotoFacts::~RVFotoFacts() = default;

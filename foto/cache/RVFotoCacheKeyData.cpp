/*
 * Anchors the virtual destructor, so data can be deleted through a base pointer.
 */
#include "foto/cache/RVFotoCacheKeyData.h"

RVFotoCacheKeyData::~RVFotoCacheKeyData() = default;

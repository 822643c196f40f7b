#include "modelbase/jigs/RVJigRegistryAbstract.h"

RVJigRegistryAbstract::~RVJigRegistryAbstract() = default;

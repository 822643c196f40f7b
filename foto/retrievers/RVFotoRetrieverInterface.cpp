#include "foto/retrievers/RVFotoRetrieverInterface.h"

RVFotoRetrieverInterface::~RVFotoRetrieverInterface() = default;

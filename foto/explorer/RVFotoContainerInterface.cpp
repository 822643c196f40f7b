#include "foto/explorer/RVFotoContainerInterface.h"

// Out of line, so that the interface's type information lives in the library.
RVFotoContainerInterface::~RVFotoContainerInterface() = default;

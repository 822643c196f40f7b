/*
 * Defines the defaulted constructor and destructor of the signal-only base.
 */
#include "startscreen/frame/RVStartScreenControllerAbstract.h"

RVStartScreenControllerAbstract::RVStartScreenControllerAbstract() = default;

RVStartScreenControllerAbstract::~RVStartScreenControllerAbstract() = default;

#include "templates/readers/RVTemplateFactorySVGAbstract.h"

RVTemplateFactorySVGAbstract::~RVTemplateFactorySVGAbstract() = default;

/*
 * Splits a list of analyses by whether they count clip-art or text areas; the argument picks the
 * half returned, and the entries keep their order and are the same objects, not copies.
 */
#include "templates/model/RVTemplateAnalysisList.h"

RVTemplateAnalysisList::~RVTemplateAnalysisList() = default;

RVTemplateAnalysisList RVTemplateAnalysisList::filterThoseWithClipart(bool theWithClipart) const
{
    RVTemplateAnalysisList result;
    for (RVTemplateAnalysis *analysis : *this)
        if (analysis->hasClipartDummy() == theWithClipart)
            result.append(analysis);
    return result;
}

RVTemplateAnalysisList RVTemplateAnalysisList::filterThoseWithText(bool theWithText) const
{
    RVTemplateAnalysisList result;
    for (RVTemplateAnalysis *analysis : *this)
        if ((analysis->countTexts() > 0) == theWithText)
            result.append(analysis);
    return result;
}

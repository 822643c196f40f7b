#pragma once

#include "rvtemplates_export.h"
#include "templates/model/RVTemplateAnalysis.h"

#include <QList>

/// Analyses of several templates; it does not own them, their templates do.
class RVTEMPLATES_EXPORT RVTemplateAnalysisList : public QList<RVTemplateAnalysis *>
{
public:
    RVTemplateAnalysisList() = default;
    RVTemplateAnalysisList(const RVTemplateAnalysisList &) = default;
    RVTemplateAnalysisList &operator=(const RVTemplateAnalysisList &) = default;
    virtual ~RVTemplateAnalysisList();

    RVTemplateAnalysisList filterThoseWithClipart(bool theWithClipart) const;
    RVTemplateAnalysisList filterThoseWithText(bool theWithText) const;
};

#pragma once

#include "rvtemplates_export.h"
#include "templates/readers/RVTemplateFactory.h"

#include <QString>

/*
 * Base of the SVG template readers: the build steps they share and the prefix of the
 * production file names, which only the calendar reader sets.
 */
class RVTEMPLATES_EXPORT RVTemplateFactorySVGAbstract : public RVTemplateFactory
{
public:
    RVTemplateFactorySVGAbstract() = default;
    ~RVTemplateFactorySVGAbstract() override;

    QString contentRefPrefix() const { return myContentRefPrefix; }

protected:
    void setContentRefPrefix(const QString &thePrefix) { myContentRefPrefix = thePrefix; }

private:
    QString myContentRefPrefix;
};

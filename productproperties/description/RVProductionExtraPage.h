#pragma once

#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QString>

/*
 * A PDF content that production puts onto pages of a product, read from a "pdf" element:
 * "filename" and "type" taken exactly, "layer" a decimal integer (0 when missing or no
 * number). Equal when file name and template type are; the layer is not compared.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductionExtraPage
{
public:
    RVProductionExtraPage() = default;
    /// The defaults for a null element.
    explicit RVProductionExtraPage(const QDomElement &thePdf);
    RVProductionExtraPage(const RVProductionExtraPage &) = default;
    RVProductionExtraPage &operator=(const RVProductionExtraPage &) = default;
    virtual ~RVProductionExtraPage();

    const QString &filename() const { return myFilename; }
    const QString &templateType() const { return myTemplateType; }
    int targetLayer() const { return myTargetLayer; }

    bool operator==(const RVProductionExtraPage &theOther) const
    {
        return myFilename == theOther.myFilename && myTemplateType == theOther.myTemplateType;
    }
    bool operator!=(const RVProductionExtraPage &theOther) const { return !(*this == theOther); }

private:
    QString myFilename;
    QString myTemplateType;
    int myTargetLayer = 0;
};

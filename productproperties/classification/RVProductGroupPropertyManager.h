#pragma once

#include "productbase/types/RVProductGroup.h"
#include "productproperties/classification/RVProductGroupProperties.h"
#include "rvproductproperties_export.h"

#include <map>
#include <memory>

/*
 * One record of order settings per product group, every distinct combination of group
 * flags its own, made with its defaults when a group is first asked about (by a getter
 * too) and kept until the process ends; the pointers handed out stay valid. GUI thread only.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductGroupPropertyManager
{
public:
    static RVProductGroupPropertyManager *instance();

    RVProductGroupProperties *productGroupProperties(const RVProductGroup &theGroup) const;

    QString fotoIndex(const RVProductGroup &theGroup) const;
    void setFotoIndex(const RVProductGroup &theGroup, const QString &theFotoIndex);
    bool copyToWebAlbum(const RVProductGroup &theGroup) const;
    void setCopyToWebAlbum(const RVProductGroup &theGroup, bool theCopy);
    QColor borderColor(const RVProductGroup &theGroup) const;
    void setBorderColor(const RVProductGroup &theGroup, const QColor &theColor);
    RVFotoPaperType paperType(const RVProductGroup &theGroup) const;
    void setPaperType(const RVProductGroup &theGroup, RVFotoPaperType thePaperType);

private:
    RVProductGroupPropertyManager() = default;
    RVProductGroupPropertyManager(const RVProductGroupPropertyManager &) = delete;
    RVProductGroupPropertyManager &operator=(const RVProductGroupPropertyManager &) = delete;

    mutable std::map<qint32, std::unique_ptr<RVProductGroupProperties>> myProperties;
};

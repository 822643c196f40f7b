#pragma once

#include "productbase/types/RVProductTypeList.h"
#include "productproperties/context/RVProductContextsGroup.h"
#include "productproperties/themes/RVThemeList.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"
#include "templates/readers/RVTemplateFactory.h"

#include <QDomElement>
#include <QString>

class RVTemplate;

/*
 * Reader of theme content files: per "content" element the book versions of a theme, each
 * an ordered bundle of page templates whose pictures lie in the theme folders. The reader
 * keeps no state, so the load jobs share the one instance.
 */
class RVTEMPLATES_EXPORT RVTemplateFactoryTheme : public RVTemplateFactory
{
public:
    ~RVTemplateFactoryTheme() override;

    static RVTemplateFactoryTheme *instance();

    /// All templates of theContent, owned by the caller.
    RVTemplateList buildTemplates(const QDomElement &theContent) const;
    /// The templates of one book version, chained into one bundle in document order.
    RVTemplateList parseBookVersion(const QDomElement &theBookVersion, const RVThemeList &theThemes,
                                    const QString &theCategory) const;
    RVTemplate *parseTemplate(const QDomElement &theElement, const RVProductContextsGroup &theGroup,
                              const QString &theCategory, const QString &theThumbnail, const QString &theName,
                              const QString &thePathPrefix) const;
    /// The codes of the first "booktypes" child, then the companions of the product range.
    RVProductTypeList createBookTypeList(const QDomElement &theBookVersion) const;
    /// "unbekannt.png" without a "thumbnail" child.
    QString readThumbnailFile(const QDomElement &theBookVersion) const;

private:
    RVTemplateFactoryTheme() = default;
};

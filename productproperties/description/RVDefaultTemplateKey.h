#pragma once

#include "productproperties/pages/RVPageContext.h"
#include "rvproductproperties_export.h"

#include <QHashFunctions>
#include <QString>

/*
 * The key of a default template: a theme id as written (compared with case), a page context
 * and whether the layout or the background template is meant.
 */
class RVPRODUCTPROPERTIES_EXPORT RVDefaultTemplateKey
{
public:
    enum DefaultTemplateType { LayoutTemplate = 0, BackgroundTemplate = 1 };

    RVDefaultTemplateKey(const QString &theTheme, const RVPageContext &thePageContext,
                         DefaultTemplateType theDefaultTemplateType)
        : myTheme(theTheme)
        , myPageContext(thePageContext)
        , myDefaultTemplateType(theDefaultTemplateType)
    {
    }

    const QString &theme() const { return myTheme; }
    const RVPageContext &pageContext() const { return myPageContext; }
    const RVPageType &pageType() const { return myPageContext.pageType(); }
    RVPageAlignment pageAlignment() const { return myPageContext.alignment(); }
    DefaultTemplateType defaultTemplateType() const { return myDefaultTemplateType; }

    /// The theme every product type has: "normal".
    void setDefaultTheme();

    bool operator==(const RVDefaultTemplateKey &theOther) const
    {
        return myDefaultTemplateType == theOther.myDefaultTemplateType && myTheme == theOther.myTheme &&
            myPageContext == theOther.myPageContext;
    }
    bool operator!=(const RVDefaultTemplateKey &theOther) const { return !(*this == theOther); }

private:
    QString myTheme;
    RVPageContext myPageContext;
    DefaultTemplateType myDefaultTemplateType;
};

/// Kind, theme hash, page type and alignment, combined by exclusive or.
inline uint qHash(const RVDefaultTemplateKey &theKey, uint theSeed = 0)
{
    return uint(theKey.defaultTemplateType()) ^ qHash(theKey.theme(), theSeed) ^ uint(theKey.pageType().value()) ^
        uint(theKey.pageAlignment());
}

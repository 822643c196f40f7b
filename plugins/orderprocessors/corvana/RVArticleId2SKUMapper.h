#pragma once

#include <QString>

/*
 * The partner's merchandise ids of the lab's articles: the product, its cover (attribute
 * and supplement, some by cover colour, compared exactly) and the additional-pages packages.
 * Unknown articles give 0 and the empty text.
 */
class RVArticleId2SKUMapper
{
public:
    int leadingMrchId(int theArticleId) const;
    int pagePackageSupplementMrchId(int theArticleId) const;
    QString coverAttribute(int theArticleId, const QString &theCoverColor) const;
    int coverSupplementMrchId(int theArticleId, const QString &theCoverColor) const;
};

#include "plugins/orderprocessors/corvana/RVArticleId2SKUMapper.h"

#include <QHash>

namespace {

struct ColorCover
{
    const char *color;
    const char *attribute;
    int supplement;
};

struct Article
{
    int leading;
    /// The supplement of every colour not listed.
    int supplement;
    QList<ColorCover> colors;
};

const char *const CUSTOM_COVER = "CustomCover";

const QHash<int, Article> &articles()
{
    static const QHash<int, Article> theArticles = {
        {8258, {70537, 70542, {}}},
        {8275, {70538, 70540, {}}},
        {8292, {70549, 70551, {}}},
        {8577, {70562, 70564, {}}},
        {9141, {70508, 70510, {}}},
        {9171, {70506, 70533, {}}},
        {9221, {70511, 70513, {}}},
        {9231, {70514, 70516, {}}},
        {9264, {70546, 70548, {}}},
        {9759, {70534, 70536, {}}},
        {9773, {70556, 70561, {}}},
        {9787, {70543, 70545, {}}},
        {9896, {70557, 70559, {}}},
        {9181,
         {70504,
          70533,
          {{"#000000", "black", 70530},
           {"#0000ff", "blue", 70531},
           {"#ff0000", "red", 70532},
           {"11", "brown", 70533},
           {"12", "grey", 70533},
           {"13", "black", 70533},
           {"14", "brown", 70533},
           {"20", "beige", 70533},
           {"18", "blue", 70533}}}},
        {9618,
         {70522,
          70548,
          {{"11", "brown", 70524},
           {"12", "grey", 70525},
           {"13", "black", 70528},
           {"14", "brown", 70529},
           {"20", "beige", 70519},
           {"18", "blue", 70521}}}},
        {9604,
         {70526,
          70548,
          {{"13", "black", 70528}, {"14", "brown", 70529}, {"20", "beige", 70519}, {"18", "blue", 70521}}}},
        {9254,
         {70517,
          70548,
          {{"20", "beige", 70519}, {"18", "blue", 70521}, {"13", "black", 70554}, {"14", "brown", 70555}}}},
        {9274, {70552, 70548, {{"13", "black", 70554}, {"14", "brown", 70555}}}},
    };
    return theArticles;
}

const ColorCover *colorCover(const Article &theArticle, const QString &theColor)
{
    for (const ColorCover &cover : theArticle.colors)
        if (theColor == QLatin1String(cover.color))
            return &cover;
    return nullptr;
}

} // namespace

int RVArticleId2SKUMapper::leadingMrchId(int theArticleId) const
{
    return articles().value(theArticleId).leading;
}

int RVArticleId2SKUMapper::pagePackageSupplementMrchId(int theArticleId) const
{
    static const QHash<int, int> thePackages = {
        {8471, 70505}, {8478, 70507}, {8479, 70515}, {8480, 70544}, {8482, 70509}, {8483, 70512},
        {8484, 70535}, {8487, 70518}, {8488, 70553}, {8489, 70547}, {8490, 70523}, {8491, 70527},
        {8492, 70560}, {8493, 70558}, {8497, 70541}, {8498, 70539}, {8499, 70550}, {8578, 70563}};
    return thePackages.value(theArticleId);
}

QString RVArticleId2SKUMapper::coverAttribute(int theArticleId, const QString &theCoverColor) const
{
    const auto found = articles().constFind(theArticleId);
    if (found == articles().constEnd())
        return QString();
    const ColorCover *cover = colorCover(*found, theCoverColor);
    return QLatin1String(cover ? cover->attribute : CUSTOM_COVER);
}

int RVArticleId2SKUMapper::coverSupplementMrchId(int theArticleId, const QString &theCoverColor) const
{
    const auto found = articles().constFind(theArticleId);
    if (found == articles().constEnd())
        return 0;
    const ColorCover *cover = colorCover(*found, theCoverColor);
    return cover ? cover->supplement : found->supplement;
}

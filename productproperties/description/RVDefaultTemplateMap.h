#pragma once

#include "productproperties/description/RVDefaultTemplateKey.h"
#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QHash>
#include <QString>

/*
 * The default templates of a product type, from its description file and from the user's
 * defaults file: which layout and background template a new page gets, per theme and page
 * context. Template names are stored with their umlauts replaced, as the template model
 * folds them.
 *
 * Each "default" child of the element handed in names, all attributes read as written:
 * "theme" (theme ids separated by ",", default "normal"), "pageType" (page-type keys),
 * "alignment" (alignment keys, default every alignment but full page) and the templates,
 * either "templates" (background, or background and layout) or "layout" and "background",
 * which win. Every theme, page type and alignment gets both names; later entries replace
 * earlier ones. The table holds at most ourMaximumEntries keys: a file cannot make it grow
 * without bound, whatever its lists multiply to.
 */
class RVPRODUCTPROPERTIES_EXPORT RVDefaultTemplateMap
{
public:
    static const QString ourDefaultTheme;
    static constexpr int ourMaximumEntries = 100000;

    RVDefaultTemplateMap() = default;
    explicit RVDefaultTemplateMap(const QDomElement &theDefaults);

    /// Reads theDefaults' "default" children into the table.
    void applyDefaultsNode(const QDomElement &theDefaults);
    /// The name stored for theKey; when that is empty and theFallBack is set, the name
    /// stored for the same key under the theme "normal".
    QString findTemplate(const RVDefaultTemplateKey &theKey, bool theFallBack) const;
    int size() const { return myTemplates.size(); }

    /// "ä", "ö", "ü" and "ß", in either case, as "ae", "oe", "ue" and "ss".
    static QString removeUmlauts(const QString &theName);

private:
    /// False, with one warning, when the table is full and theKey is new.
    bool store(const RVDefaultTemplateKey &theKey, const QString &theName);

    QHash<RVDefaultTemplateKey, QString> myTemplates;
};

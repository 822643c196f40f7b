/*
 * Flattens the "default" elements of a description into one table with a single name per
 * combination of theme, page type, alignment and template kind. applyDefaultsNode() expands the
 * attribute lists of an entry and hands each combination to store(), so findTemplate() needs no
 * more than a lookup or two. Entries are applied in document order on top of what the table
 * already holds, so a second call adds to the first.
 */
#include "productproperties/description/RVDefaultTemplateMap.h"

#include "enums/RVTemplateUnit.h"
#include "productproperties/log/RVProductPropertiesLog.h"
#include "productproperties/pages/RVPageTypeList.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString TAG_DEFAULT = QStringLiteral("default");
const QString ATTRIBUTE_THEME = QStringLiteral("theme");
const QString ATTRIBUTE_PAGE_TYPE = QStringLiteral("pageType");
const QString ATTRIBUTE_ALIGNMENT = QStringLiteral("alignment");
const QString ATTRIBUTE_TEMPLATES = QStringLiteral("templates");
const QString ATTRIBUTE_LAYOUT = QStringLiteral("layout");
const QString ATTRIBUTE_BACKGROUND = QStringLiteral("background");
const QString DEFAULT_ALIGNMENT = QStringLiteral("left,right,top,bottom,center,middle");
const QChar SEPARATOR = QLatin1Char(',');

/// Each element once, in first-seen order: a later equal element would store the same
/// names under the same keys again.
template <typename T>
QList<T> distinct(const QList<T> &theList)
{
    QList<T> kept;
    QSet<T> seen;
    for (const T &element : theList) {
        if (!seen.contains(element)) {
            seen.insert(element);
            kept.append(element);
        }
    }
    return kept;
}

// The default theme stands in only when the attribute is missing. An attribute that is present but
// empty splits into no parts, so that entry stores nothing.
QList<QString> themeIds(const QDomElement &theDefault)
{
    QList<QString> themes;
    const QStringList parts = theDefault.attribute(ATTRIBUTE_THEME, RVDefaultTemplateMap::ourDefaultTheme)
                                  .split(SEPARATOR, Qt::SkipEmptyParts);
    for (const QString &part : parts)
        themes.append(part.trimmed());
    return distinct(themes);
}

} // namespace

const QString RVDefaultTemplateMap::ourDefaultTheme = QStringLiteral("normal");

RVDefaultTemplateMap::RVDefaultTemplateMap(const QDomElement &theDefaults)
{
    applyDefaultsNode(theDefaults);
}

void RVDefaultTemplateMap::applyDefaultsNode(const QDomElement &theDefaults)
{
    for (QDomElement entry = theDefaults.firstChildElement(TAG_DEFAULT); !entry.isNull();
         entry = entry.nextSiblingElement(TAG_DEFAULT)) {
        const QList<QString> themes = themeIds(entry);
        const QList<RVPageType> pageTypes = distinct<RVPageType>(RVPageTypeList(entry.attribute(ATTRIBUTE_PAGE_TYPE)));
        const QList<RVPageAlignment> alignments =
            distinct(EnumHelper::decodePageAlignmentAsList(entry.attribute(ATTRIBUTE_ALIGNMENT, DEFAULT_ALIGNMENT)));

        // Two names are background and layout, one is the background, more give no layout.
        const QStringList names = entry.attribute(ATTRIBUTE_TEMPLATES).split(SEPARATOR, Qt::SkipEmptyParts);
        // With "a,b" the layout is "b" and the background "a"; with "a,b,c" the background is
        // still "a" and the layout is empty. A "layout" or "background" attribute that is present
        // wins, even when it is empty.
        const QString layout =
            removeUmlauts(entry.attribute(ATTRIBUTE_LAYOUT, names.size() == 2 ? names.at(1) : QString()).trimmed());
        const QString background = removeUmlauts(entry.attribute(ATTRIBUTE_BACKGROUND, names.value(0)).trimmed());

        // Two themes, three page types and two alignments take 2 x 3 x 2 x 2 = 24 keys. Both names
        // are stored each time, so a name this entry leaves out still replaces one from an earlier
        // entry.
        for (const QString &theme : themes) {
            for (const RVPageType &pageType : pageTypes) {
                for (RVPageAlignment alignment : alignments) {
                    const RVPageContext context(pageType, alignment);
                    if (!store(RVDefaultTemplateKey(theme, context, RVDefaultTemplateKey::LayoutTemplate), layout) ||
                        !store(RVDefaultTemplateKey(theme, context, RVDefaultTemplateKey::BackgroundTemplate),
                               background))
                        return;
                }
            }
        }
    }
}

bool RVDefaultTemplateMap::store(const RVDefaultTemplateKey &theKey, const QString &theName)
{
    auto found = myTemplates.find(theKey);
    // A known key is handled before the size check, so replacing a name still works when the table
    // is full.
    if (found != myTemplates.end()) {
        found.value() = theName;
        return true;
    }
    if (myTemplates.size() >= ourMaximumEntries) {
        qCWarning(rvProductPropertiesLog).noquote()
            << QStringLiteral(
                   "RVDefaultTemplateMap::applyDefaultsNode -- more than %1 default templates, the rest are left out")
                   .arg(ourMaximumEntries);
        // False makes applyDefaultsNode() return at once, which keeps the warning to one per call
        // and also skips the entries that follow.
        return false;
    }
    myTemplates.insert(theKey, theName);
    return true;
}

QString RVDefaultTemplateMap::findTemplate(const RVDefaultTemplateKey &theKey, bool theFallBack) const
{
    // A missing key and a key stored with an empty name both read as empty here, so both lead to
    // the fallback.
    const QString name = myTemplates.value(theKey);
    if (!name.isEmpty() || !theFallBack)
        return name;
    RVDefaultTemplateKey fallBack = theKey;
    fallBack.setDefaultTheme();
    return myTemplates.value(fallBack);
}

QString RVDefaultTemplateMap::removeUmlauts(const QString &theName)
{
    return RVTemplateUnit::foldTemplateName(theName);
}

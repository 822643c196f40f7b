/*
 * Holds the style sheets of a design as titles with their ids, plus a default title, an untitled
 * standard sheet and a custom sheet. The default may be stored explicitly or follow from the
 * titles, and several methods depend on which of the two applies. Maps from include files are
 * joined with merge(), and a map can be written to an XML element and read back from one.
 */
#include "xml/css/RVCssSheetTitleIdMap.h"

#include "xml/dom/RVXMLBuilder.h"
#include "xml/log/RVXMLLog.h"

#include <QDebug>

namespace {
const QString STR_MAP = QStringLiteral("cssSheetTitleIdMap");
const QString STR_ENTRY = QStringLiteral("entry");
const QString STR_KEY = QStringLiteral("key");
const QString STR_VALUE = QStringLiteral("value");
const QString STR_DEFAULT_TITLE = QStringLiteral("DefaultCssSheetTitle");
const QString STR_STANDARD_SHEET = QStringLiteral("StandardSheet");
const QString STR_CUSTOM_SHEET = QStringLiteral("CustomCssSheet");
// Older readers looked for this name; files may still carry it.
const QString STR_CUSTOM_SHEET_TITLE = QStringLiteral("CustomCssSheetTitle");
} // namespace

RVCssSheetTitleIdMap::RVCssSheetTitleIdMap() = default;

RVCssSheetTitleIdMap::RVCssSheetTitleIdMap(const QDomElement &theElement)
{
    if (theElement.isNull()) {
        qCWarning(rvXmlLog) << "RVCssSheetTitleIdMap::RVCssSheetTitleIdMap could not find element cssSheetTitleIdMap";
        return;
    }
    for (QDomElement entry = theElement.firstChildElement(STR_ENTRY); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        const QString title = entry.hasAttribute(STR_KEY) ? entry.attribute(STR_KEY) : QString();
        insert(title, entry.hasAttribute(STR_VALUE) ? entry.attribute(STR_VALUE) : QString());
    }
    myDefaultTitle = theElement.attribute(STR_DEFAULT_TITLE);
    myStandardSheet = theElement.attribute(STR_STANDARD_SHEET);
    // The older attribute counts only when the current one is absent. An empty current attribute,
    // which buildXML() writes when there is no custom sheet, already hides it.
    myCustomSheet = theElement.hasAttribute(STR_CUSTOM_SHEET) ? theElement.attribute(STR_CUSTOM_SHEET)
                                                              : theElement.attribute(STR_CUSTOM_SHEET_TITLE);
}

bool RVCssSheetTitleIdMap::isEmpty() const
{
    // Looks at titles only: a map that holds just a standard or custom sheet counts as empty.
    return myTitles.isEmpty();
}

bool RVCssSheetTitleIdMap::contains(const QString &theTitle) const
{
    return myTitles.contains(theTitle);
}

void RVCssSheetTitleIdMap::insert(const QString &theTitle, const RVCssSheetId &theId)
{
    myTitles.insert(theTitle, theId);
}

QStringList RVCssSheetTitleIdMap::keys() const
{
    return myTitles.keys();
}

QStringList RVCssSheetTitleIdMap::values() const
{
    return myTitles.values();
}

QString RVCssSheetTitleIdMap::key(const RVCssSheetId &theId) const
{
    // Searches by value, so the cost grows with the number of titles. When several titles share
    // the id, the first in the map's order is returned; an unknown id gives a null title.
    for (auto it = myTitles.cbegin(); it != myTitles.cend(); ++it) {
        if (it.value() == theId)
            return it.key();
    }
    return QString();
}

RVCssSheetId RVCssSheetTitleIdMap::value(const QString &theTitle, const RVCssSheetId &theDefault) const
{
    return myTitles.value(theTitle, theDefault);
}

void RVCssSheetTitleIdMap::setDefaultCssSheetTitle(const QString &theTitle)
{
    myDefaultTitle = theTitle;
}

QString RVCssSheetTitleIdMap::defaultCssSheetTitle() const
{
    // Without titles there is no default, even if a title was set explicitly.
    if (myTitles.isEmpty())
        return QString();
    if (!myDefaultTitle.isEmpty())
        return myDefaultTitle;
    // No explicit default: the first title in the map's order stands in. It is not stored, so
    // inserting another title can change the answer.
    return myTitles.cbegin().key();
}

bool RVCssSheetTitleIdMap::hasExplicitDefaultCssSheet() const
{
    return !myDefaultTitle.isEmpty();
}

void RVCssSheetTitleIdMap::setDefaultCssSheet(const RVCssSheetId &theId)
{
    // An id that no title carries stores a null title, which removes the explicit default and
    // brings back the fallback to the first title.
    myDefaultTitle = key(theId);
}

RVCssSheetId RVCssSheetTitleIdMap::defaultCssSheet() const
{
    if (myTitles.isEmpty())
        return RVCssSheetId();
    // An explicit default title that is not among the titles gives an empty id here; there is no
    // second fallback to the first title.
    return myTitles.value(defaultCssSheetTitle());
}

void RVCssSheetTitleIdMap::setCustomCssSheet(const RVCssSheetId &theId)
{
    myCustomSheet = theId;
}

RVCssSheetId RVCssSheetTitleIdMap::customCssSheet() const
{
    return myCustomSheet;
}

void RVCssSheetTitleIdMap::setStandardSheet(const RVCssSheetId &theId)
{
    myStandardSheet = theId;
}

RVCssSheetId RVCssSheetTitleIdMap::standardSheet() const
{
    return myStandardSheet;
}

void RVCssSheetTitleIdMap::merge(const RVCssSheetTitleIdMap &theOther)
{
    // Entries of theOther replace those with the same title, so an include read later overrides a
    // sheet named before it.
    for (auto it = theOther.myTitles.cbegin(); it != theOther.myTitles.cend(); ++it)
        myTitles.insert(it.key(), it.value());
    // The getter also supplies theOther's fallback title, so an implicit default becomes explicit
    // here. Merging a map with only "Blue" into one with only "Red" and no default stores "Blue"
    // as the default.
    if (!hasExplicitDefaultCssSheet())
        myDefaultTitle = theOther.defaultCssSheetTitle();
    if (myStandardSheet.isEmpty())
        myStandardSheet = theOther.myStandardSheet;
    myCustomSheet = theOther.myCustomSheet;
}

bool RVCssSheetTitleIdMap::operator==(const RVCssSheetTitleIdMap &theOther) const
{
    // Compares the stored default title, not the effective one: two maps with the same titles
    // differ if one names its first title explicitly and the other relies on the fallback.
    return myDefaultTitle == theOther.myDefaultTitle && myTitles == theOther.myTitles &&
        myStandardSheet == theOther.myStandardSheet && myCustomSheet == theOther.myCustomSheet;
}

bool RVCssSheetTitleIdMap::operator!=(const RVCssSheetTitleIdMap &theOther) const
{
    return !(*this == theOther);
}

QDomElement RVCssSheetTitleIdMap::buildXML(QDomElement &theParent) const
{
    QDomElement map = RVXMLBuilder::buildDomElement(theParent, STR_MAP);
    for (auto it = myTitles.cbegin(); it != myTitles.cend(); ++it) {
        QDomElement entry = RVXMLBuilder::buildDomElement(map, STR_ENTRY);
        entry.setAttribute(STR_KEY, it.key());
        entry.setAttribute(STR_VALUE, it.value());
    }
    // Writes the stored title rather than defaultCssSheetTitle(), so a map without an explicit
    // default still has none after it is read back.
    map.setAttribute(STR_DEFAULT_TITLE, myDefaultTitle);
    map.setAttribute(STR_STANDARD_SHEET, myStandardSheet);
    map.setAttribute(STR_CUSTOM_SHEET, myCustomSheet);
    return map;
}

QStringList RVCssSheetTitleIdMap::toDebugStringList() const
{
    QStringList lines;
    for (auto it = myTitles.cbegin(); it != myTitles.cend(); ++it) {
        const QString mark = it.key() == myDefaultTitle ? QStringLiteral("*") : QString();
        // The three-argument arg() replaces all markers in one pass, so a "%2" inside a title
        // stays as it is. A stored default title "Red" gives "Red* <=> categories/red.css".
        lines.append(QStringLiteral("%1%3 <=> %2").arg(it.key(), it.value(), mark));
    }
    return lines;
}

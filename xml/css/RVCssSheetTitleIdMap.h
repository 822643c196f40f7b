#pragma once

#include "rvxml_export.h"
#include "xml/css/RVCssSheet.h"

#include <QDomElement>
#include <QHash>
#include <QStringList>

/*
 * The colour variants of an SVG design: sheet titles and their sheet ids, the default
 * title, the standard sheet (named without a title) and the user's custom sheet. Its XML
 * form is the element "cssSheetTitleIdMap" of template files.
 */
class RVXML_EXPORT RVCssSheetTitleIdMap
{
public:
    RVCssSheetTitleIdMap();
    /// Reads the element "cssSheetTitleIdMap" itself; a null element gives an empty map.
    explicit RVCssSheetTitleIdMap(const QDomElement &theElement);

    /// No title (custom and standard sheet do not count).
    bool isEmpty() const;
    bool contains(const QString &theTitle) const;
    void insert(const QString &theTitle, const RVCssSheetId &theId);
    QStringList keys() const;
    QStringList values() const;
    /// The first title with that id; a null text when there is none.
    QString key(const RVCssSheetId &theId) const;
    /// The title's id; theDefault when the title is absent.
    RVCssSheetId value(const QString &theTitle, const RVCssSheetId &theDefault = RVCssSheetId()) const;

    void setDefaultCssSheetTitle(const QString &theTitle);
    /// Empty for an empty map; else the stored title, or the first title when none is stored.
    QString defaultCssSheetTitle() const;
    bool hasExplicitDefaultCssSheet() const;
    /// Stores the title of that id as the default title.
    void setDefaultCssSheet(const RVCssSheetId &theId);
    /// The id of defaultCssSheetTitle(); empty when the map lacks it.
    RVCssSheetId defaultCssSheet() const;

    void setCustomCssSheet(const RVCssSheetId &theId);
    RVCssSheetId customCssSheet() const;
    void setStandardSheet(const RVCssSheetId &theId);
    RVCssSheetId standardSheet() const;

    /// Takes theOther's titles, its default title unless this map has its own, its standard
    /// sheet when this map has none, and its custom sheet always.
    void merge(const RVCssSheetTitleIdMap &theOther);

    bool operator==(const RVCssSheetTitleIdMap &theOther) const;
    bool operator!=(const RVCssSheetTitleIdMap &theOther) const;

    /// Writes the map as a child "cssSheetTitleIdMap" of theParent and returns it.
    QDomElement buildXML(QDomElement &theParent) const;
    /// "title[*] <=> id", one line per title, "*" on the stored default title.
    QStringList toDebugStringList() const;

private:
    QHash<QString, RVCssSheetId> myTitles;
    QString myDefaultTitle;
    RVCssSheetId myCustomSheet;
    RVCssSheetId myStandardSheet;
};

#pragma once

#include "rvproductproperties_export.h"

#include <QHashFunctions>
#include <QString>

/*
 * A thematic category of design content: the name by which files and sets refer to it and
 * the text shown for it. Names are compared ignoring case, so the hash folds case too.
 */
class RVPRODUCTPROPERTIES_EXPORT RVThematicCategory
{
public:
    RVThematicCategory() = default;
    /// An empty display text shows the name.
    RVThematicCategory(const QString &theName, const QString &theVisibleName);

    const QString &name() const { return myName; }
    const QString &visibleName() const { return myVisibleName; }
    void setName(const QString &theName) { myName = theName; }
    void setVisibleName(const QString &theVisibleName) { myVisibleName = theVisibleName; }
    bool isEmpty() const { return myName.isEmpty(); }
    bool isRecycleBin() const;

    bool operator==(const RVThematicCategory &theOther) const;
    bool operator!=(const RVThematicCategory &theOther) const { return !(*this == theOther); }
    /// Case-sensitive, by UTF-16 code unit.
    bool operator<(const RVThematicCategory &theOther) const { return myName < theOther.myName; }

    static const RVThematicCategory &recycleBin();
    static const RVThematicCategory &multiColor();
    static const RVThematicCategory &favourites();
    static const RVThematicCategory &passpartouts();
    static const RVThematicCategory &frames();
    /// Built on each call, so that it follows the language in use.
    static RVThematicCategory categoryAll();
    static QString allText();

private:
    QString myName;
    QString myVisibleName;
};

inline uint qHash(const RVThematicCategory &theCategory, uint theSeed = 0)
{
    return qHash(theCategory.name().toCaseFolded(), theSeed);
}

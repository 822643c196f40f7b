/*
 * Implements thematic categories, which are identified by name alone, and supplies the built-in
 * ones. Most built-ins are created on first use and then handed out by reference for the rest of
 * the program, while the "show all" category is created anew on each call.
 */
#include "productproperties/themes/RVThematicCategory.h"

#include <QObject>

// The fallback to the name is settled here once; a later setName() does not change the visible
// text.
RVThematicCategory::RVThematicCategory(const QString &theName, const QString &theVisibleName)
    : myName(theName)
    , myVisibleName(theVisibleName.isEmpty() ? theName : theVisibleName)
{
}

bool RVThematicCategory::isRecycleBin() const
{
    return *this == recycleBin();
}

bool RVThematicCategory::operator==(const RVThematicCategory &theOther) const
{
    // The visible name takes no part. This has to agree with qHash(), which folds the case of the
    // name, or hashed sets would miss equal categories.
    return myName.compare(theOther.myName, Qt::CaseInsensitive) == 0;
}

const RVThematicCategory &RVThematicCategory::recycleBin()
{
    static const RVThematicCategory theCategory(QStringLiteral("Papierkorb"), QStringLiteral("Papierkorb"));
    return theCategory;
}

const RVThematicCategory &RVThematicCategory::multiColor()
{
    static const RVThematicCategory theCategory(QStringLiteral("Multicolor"), QStringLiteral("Multicolor"));
    return theCategory;
}

const RVThematicCategory &RVThematicCategory::favourites()
{
    static const RVThematicCategory theCategory(QStringLiteral("Favoriten"), QStringLiteral("Favoriten"));
    return theCategory;
}

const RVThematicCategory &RVThematicCategory::passpartouts()
{
    // Only the visible text is translated, in the language of the first call; the name stays fixed
    // and can be stored.
    static const RVThematicCategory theCategory(QStringLiteral("InterneMasken"), QObject::tr("Masken"));
    return theCategory;
}

const RVThematicCategory &RVThematicCategory::frames()
{
    static const RVThematicCategory theCategory(QStringLiteral("InterneRahmen"), QObject::tr("Rahmen"));
    return theCategory;
}

RVThematicCategory RVThematicCategory::categoryAll()
{
    // The translated text is the name too, so whether a category equals this one depends on the
    // language.
    return RVThematicCategory(allText(), allText());
}

QString RVThematicCategory::allText()
{
    return QObject::tr("Alles anzeigen...");
}

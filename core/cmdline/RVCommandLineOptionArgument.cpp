/*
 * Turns words from the command line into typed values and decides how many of them one argument
 * takes. parseParameters() runs convert() on the leading words and stores the results as a list,
 * even for a single value. value() then chooses the form the caller sees: bare value, generic list
 * or file list. The type and the range therefore matter both while parsing and when the value is
 * read.
 */
#include "core/cmdline/RVCommandLineOptionArgument.h"

#include "core/kernel/RVMetaTypeCoreRegistry.h"
#include "core/log/RVCoreLog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

RVCommandLineOptionArgument::RVCommandLineOptionArgument() = default;

RVCommandLineOptionArgument::RVCommandLineOptionArgument(const QString &theName, QVariant::Type theType,
                                                         int theMinCount, int theMaxCount, bool theOptional)
    : myType(theType)
    , myMinParameterCount(theMinCount)
    , myMaxParameterCount(theMaxCount)
    , myOptional(theOptional)
    , myName(theName)
{
}

void RVCommandLineOptionArgument::setName(const QString &theName)
{
    myName = theName;
}

QString RVCommandLineOptionArgument::name() const
{
    return myName;
}

void RVCommandLineOptionArgument::setType(QVariant::Type theType, int theUserType)
{
    myType = theType;
    myUserType = theUserType;
}

QVariant::Type RVCommandLineOptionArgument::type() const
{
    return myType;
}

void RVCommandLineOptionArgument::setRange(int theMinCount, int theMaxCount)
{
    myMinParameterCount = theMinCount;
    myMaxParameterCount = theMaxCount;
}

int RVCommandLineOptionArgument::minParameterCount() const
{
    return myMinParameterCount;
}

int RVCommandLineOptionArgument::maxParameterCount() const
{
    return myMaxParameterCount;
}

bool RVCommandLineOptionArgument::isOptional() const
{
    return myOptional;
}

QString RVCommandLineOptionArgument::error() const
{
    return myError;
}

bool RVCommandLineOptionArgument::convert(const QString &theWord, QVariant &theValue) const
{
    const RVMetaTypeCoreRegistry *registry = RVMetaTypeCoreRegistry::instance();
    if (myType == QVariant::Char) {
        // The size counts UTF-16 units, so an empty word, a longer one and a character made of a
        // surrogate pair are all refused.
        if (theWord.size() != 1)
            return false;
        theValue = QVariant(theWord.at(0));
        return true;
    }
    if (myType == QVariant::UserType && myUserType == registry->qDirVariantUserType()) {
        const QDir dir(theWord);
        // This QVariant constructor copies the object behind the pointer, so the local may go out
        // of scope. The path is not checked for existence; any word converts to a directory, and
        // likewise to a file below.
        theValue = QVariant(myUserType, &dir);
        return true;
    }
    if (myType == QVariant::UserType && myUserType == registry->qFileInfoVariantUserType()) {
        const QFileInfo info(theWord);
        theValue = QVariant(myUserType, &info);
        return true;
    }
    theValue = QVariant(theWord);
    // Converts in place and reports whether it worked: for Int, "12" becomes 12 and "abc" fails. A
    // user type other than the two above is converted by its own id.
    return theValue.convert(myType == QVariant::UserType ? myUserType : int(myType));
}

bool RVCommandLineOptionArgument::parseParameters(const QStringList &theWords, QStringList &theRest)
{
    theRest.clear();
    QList<QVariant> values;
    int count = 0;
    // A negative maximum lifts the limit, while 0 takes no word at all.
    while (count < theWords.size() && (count < myMaxParameterCount || myMaxParameterCount < 0)) {
        const QString &word = theWords.at(count);
        QVariant value;
        // A word that does not convert ends the argument without failing it by itself. An int
        // argument with minimum 1 and no maximum, given "1 2 x 3", keeps 1 and 2, hands back "x 3"
        // and succeeds.
        if (!convert(word, value)) {
            qCWarning(rvCoreLog) << "RVCommandLineOptionArgument::parseParameters(const QStringList&, QStringList&)";
            qCWarning(rvCoreLog) << "Konnte String :" << word << " nicht in QVariant vom Typ " << myType
                                 << " umwandeln";
            break;
        }
        values.append(value);
        ++count;
    }
    // Set before the minimum is tested, so the caller gets the remaining words on failure as well.
    theRest = theWords.mid(count);
    if (count < myMinParameterCount) {
        // Drops the value of an earlier parse, which would otherwise still be readable.
        myValue = QVariant();
        return false;
    }
    myValue = QVariant(values);
    return true;
}

QVariant RVCommandLineOptionArgument::value() const
{
    if (!myValue.isValid() || myType == QVariant::Invalid)
        return QVariant();
    const QList<QVariant> values = myValue.toList();
    // Both conditions count: an argument with range 0 to 1 that took no word falls through and
    // returns an empty list.
    if (values.size() == 1 && myMaxParameterCount == 1)
        return values.first();
    if (myUserType == RVMetaTypeCoreRegistry::instance()->qFileInfoVariantUserType())
        return toFileInfoVariantList(values);
    return myValue;
}

QVariant RVCommandLineOptionArgument::toFileInfoVariantList(const QList<QVariant> &theList) const
{
    const RVMetaTypeCoreRegistry *registry = RVMetaTypeCoreRegistry::instance();
    QFileInfoList infos;
    for (const QVariant &element : theList) {
        // Elements of another type are left out, so the result can be shorter than theList.
        if (element.userType() == registry->qFileInfoVariantUserType())
            infos.append(element.value<QFileInfo>());
    }
    return QVariant(registry->qFileInfoListVariantUserType(), &infos);
}

QDebug operator<<(QDebug theDebug, const RVCommandLineOptionArgument &theArgument)
{
    theDebug << theArgument.name();
    return theDebug;
}

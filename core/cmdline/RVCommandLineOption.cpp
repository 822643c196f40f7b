/*
 * Implements one option that a command line can carry, from its definition to its parsed values.
 * The static factories build an option with a single argument through withArgument(), while
 * setArgumentList() can define several arguments. setCommandLineArguments() passes the words along
 * these arguments in list order, each leaving its rest to the next, and marks the option valid at
 * the end. Only then do the argument() overloads hand out values.
 */
#include "core/cmdline/RVCommandLineOption.h"

#include "core/kernel/RVMetaTypeCoreRegistry.h"
#include "core/log/RVCoreLog.h"

#include <QDebug>

namespace {
// A minimum, not a limit: leftJustified() pads shorter names but leaves a name of 35 characters
// whole, which moves its colon five columns to the right.
const int HELP_NAME_WIDTH = 30;
const QLatin1String HELP_INDENT("     ");
} // namespace

RVCommandLineOption::RVCommandLineOption(const QString &theName, const QString &theDescription)
    : myName(theName)
    , myDescription(theDescription)
{
}

void RVCommandLineOption::setName(const QString &theName)
{
    myName = theName;
}

QString RVCommandLineOption::name() const
{
    return myName;
}

void RVCommandLineOption::setDescription(const QString &theDescription)
{
    myDescription = theDescription;
}

QString RVCommandLineOption::description() const
{
    return myDescription;
}

void RVCommandLineOption::setAliases(const QStringList &theAliases)
{
    // Replaces the former list. The parser stores a copy of the option, so aliases have to be set
    // before addOption(); a later change to the caller's object does not reach it.
    myAliases = theAliases;
}

QStringList RVCommandLineOption::aliases() const
{
    return myAliases.isEmpty() ? QStringList(myName) : myAliases;
}

QStringList RVCommandLineOption::commandLineIdentifiers() const
{
    return QStringList(myName);
}

bool RVCommandLineOption::isValid() const
{
    return myValid;
}

void RVCommandLineOption::setArgumentList(const QList<RVCommandLineOptionArgument> &theArguments)
{
    // The map sorts by name, so the separate name list is what preserves the order in which the
    // arguments take words. Both are emptied together because each listed name is looked up in the
    // map.
    myArguments.clear();
    myArgumentNames.clear();
    for (const RVCommandLineOptionArgument &argument : theArguments)
        myArgumentNames.append(argument.name());
    for (const RVCommandLineOptionArgument &argument : theArguments)
        myArguments.insert(argument.name(), argument);
}

bool RVCommandLineOption::setCommandLineArguments(const QStringList &theWords)
{
    // Shrinks from argument to argument. With a single-word argument followed by an unlimited
    // list, the words "a b c" give "a" to the first and leave "b c" for the second.
    QStringList remaining = theWords;
    for (const QString &name : qAsConst(myArgumentNames)) {
        // value() returns a copy, so the parsed argument has to be put back into the map below for
        // its value to be kept.
        RVCommandLineOptionArgument argument = myArguments.value(name);
        QStringList rest;
        // The parse stands first in the condition because it also fills rest. It does so on
        // failure too, so an optional argument that fails still leaves a word list for the next
        // one.
        if (argument.parseParameters(remaining, rest) || argument.isOptional()) {
            myArguments.insert(name, argument);
            remaining = rest;
        } else {
            qCWarning(rvCoreLog) << "Konnte Argument " << argument.name() << " nicht richtig initialisieren.\n"
                                 << argument.error();
            // Arguments before the failing one have already stored their values. myValid is not
            // touched, so on a copy of an unparsed option it is still false and argument() does
            // not reveal them.
            return false;
        }
    }
    // Words that no argument took are ignored: an int option given "5 extra" is valid with 5. An
    // option without arguments is valid straight away.
    myValid = true;
    return true;
}

QVariant RVCommandLineOption::argument() const
{
    // The second test guards first(), which must not be called on an empty list. An option without
    // arguments, such as the built-in help, has no value even when it is valid.
    if (!myValid || myArgumentNames.isEmpty())
        return QVariant();
    return myArguments.value(myArgumentNames.first()).value();
}

QVariant RVCommandLineOption::argument(const QString &theName) const
{
    // An unknown name yields a default-constructed argument, whose value() is an invalid QVariant,
    // so no separate lookup is needed.
    return myValid ? myArguments.value(theName).value() : QVariant();
}

QString RVCommandLineOption::helpText() const
{
    QString text = myName.leftJustified(HELP_NAME_WIDTH) + QLatin1String(":\t") + myDescription + QLatin1Char('\n');
    text += HELP_INDENT + QLatin1String("Aliases:\n");
    // The dash is fixed text, whatever prefixes the parser accepts.
    for (const QString &alias : aliases())
        text += HELP_INDENT + QLatin1Char('-') + alias + QLatin1Char('\n');
    return text;
}

RVCommandLineOption RVCommandLineOption::withArgument(const QString &theName, QVariant::Type theType, int theUserType,
                                                      int theMinCount, int theMaxCount, const QString &theDescription)
{
    // The argument shares the option's name, so argument() and argument(theName) return the same
    // value. It is not optional: too few convertible words make the option fail.
    RVCommandLineOptionArgument argument(theName, theType, theMinCount, theMaxCount, false);
    // The constructor leaves the user type at -1, hence this second call, without which directory
    // and file arguments would not be recognised.
    argument.setType(theType, theUserType);
    RVCommandLineOption option(theName, theDescription);
    option.setArgumentList({argument});
    return option;
}

RVCommandLineOption RVCommandLineOption::optionWithType(const QString &theName, QVariant::Type theType, int theUserType,
                                                        const QString &theDescription)
{
    // The range 1 to 1 is what makes the argument return the bare value instead of a list.
    return withArgument(theName, theType, theUserType, 1, 1, theDescription);
}

RVCommandLineOption RVCommandLineOption::stringOption(const QString &theName, const QString &theDescription)
{
    return optionWithType(theName, QVariant::String, -1, theDescription);
}

RVCommandLineOption RVCommandLineOption::intOption(const QString &theName, const QString &theDescription)
{
    return optionWithType(theName, QVariant::Int, -1, theDescription);
}

RVCommandLineOption RVCommandLineOption::uintOption(const QString &theName, const QString &theDescription)
{
    return optionWithType(theName, QVariant::UInt, -1, theDescription);
}

RVCommandLineOption RVCommandLineOption::uLongOption(const QString &theName, const QString &theDescription)
{
    return optionWithType(theName, QVariant::ULongLong, -1, theDescription);
}

RVCommandLineOption RVCommandLineOption::boolOption(const QString &theName, const QString &theDescription)
{
    // A word must follow this option too: written alone it has none of the one word required and
    // fails. QVariant reads "0", "false" and an empty word as false, other words as true.
    return optionWithType(theName, QVariant::Bool, -1, theDescription);
}

RVCommandLineOption RVCommandLineOption::charOption(const QString &theName, const QString &theDescription)
{
    return optionWithType(theName, QVariant::Char, -1, theDescription);
}

RVCommandLineOption RVCommandLineOption::urlOption(const QString &theName, const QString &theDescription)
{
    return optionWithType(theName, QVariant::Url, -1, theDescription);
}

RVCommandLineOption RVCommandLineOption::dirOption(const QString &theName, const QString &theDescription)
{
    return optionWithType(theName, QVariant::UserType, RVMetaTypeCoreRegistry::instance()->qDirVariantUserType(),
                          theDescription);
}

RVCommandLineOption RVCommandLineOption::listOption(const QString &theName, int theMinCount, int theMaxCount,
                                                    QVariant::Type theType, const QString &theDescription)
{
    // With theMaxCount 1 and one word taken, the value is the bare element. With -1, a single word
    // still gives a list of one.
    return withArgument(theName, theType, -1, theMinCount, theMaxCount, theDescription);
}

RVCommandLineOption RVCommandLineOption::stringListOption(const QString &theName, int theMinCount, int theMaxCount,
                                                          const QString &theDescription)
{
    return listOption(theName, theMinCount, theMaxCount, QVariant::String, theDescription);
}

RVCommandLineOption RVCommandLineOption::fileInfoListOption(const QString &theName, int theMinCount, int theMaxCount,
                                                            const QString &theDescription)
{
    return withArgument(theName, QVariant::UserType, RVMetaTypeCoreRegistry::instance()->qFileInfoVariantUserType(),
                        theMinCount, theMaxCount, theDescription);
}

bool operator==(const RVCommandLineOption &theLeft, const RVCommandLineOption &theRight)
{
    return theLeft.name() == theRight.name();
}

bool operator<(const RVCommandLineOption &theLeft, const RVCommandLineOption &theRight)
{
    // QMap finds its keys with this operator alone, so in the parser's maps two options of the
    // same name are one key, whatever their arguments or parse state.
    return theLeft.name() < theRight.name();
}

QDebug operator<<(QDebug theDebug, const RVCommandLineOption &theOption)
{
    theDebug << theOption.name();
    return theDebug;
}

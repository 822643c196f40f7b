#pragma once

#include "core/cmdline/RVCommandLineOptionArgument.h"
#include "rvcore_export.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QDebug;

/*
 * One option a program accepts on its command line: its name, the words (aliases,
 * without prefix) under which it is written, a one-line description and an ordered list
 * of typed arguments that take the words following it.
 *
 * Options are plain copyable values that compare and sort by name only; the command-line
 * parser keeps its registered options unparsed and parses copies of them.
 */
class RVCORE_EXPORT RVCommandLineOption
{
public:
    explicit RVCommandLineOption(const QString &theName = QString(), const QString &theDescription = QString());

    void setName(const QString &theName);
    QString name() const;
    void setDescription(const QString &theDescription);
    QString description() const;

    /// An option with aliases is written only under them; its name counts only when listed.
    void setAliases(const QStringList &theAliases);
    /// The aliases, or the name alone when none were set.
    QStringList aliases() const;
    QStringList commandLineIdentifiers() const;

    /// True once the words after the option were parsed without failure.
    bool isValid() const;

    /// The arguments in the order in which they take words; a repeated name keeps the later one.
    void setArgumentList(const QList<RVCommandLineOptionArgument> &theArguments);
    /// Hands the words after the option to the arguments in order; true on success.
    bool setCommandLineArguments(const QStringList &theWords);

    /// The value of the first argument; invalid unless the option is valid.
    QVariant argument() const;
    /// The value of the named argument; invalid unless the option is valid and has it.
    QVariant argument(const QString &theName) const;

    /// The option's lines in the parser's help text.
    QString helpText() const;

    static RVCommandLineOption optionWithType(const QString &theName, QVariant::Type theType, int theUserType,
                                              const QString &theDescription);
    static RVCommandLineOption stringOption(const QString &theName, const QString &theDescription);
    static RVCommandLineOption intOption(const QString &theName, const QString &theDescription);
    static RVCommandLineOption uintOption(const QString &theName, const QString &theDescription);
    static RVCommandLineOption uLongOption(const QString &theName, const QString &theDescription);
    static RVCommandLineOption boolOption(const QString &theName, const QString &theDescription);
    static RVCommandLineOption charOption(const QString &theName, const QString &theDescription);
    static RVCommandLineOption urlOption(const QString &theName, const QString &theDescription);
    static RVCommandLineOption dirOption(const QString &theName, const QString &theDescription);
    /// theMaxCount < 0 takes any number of words.
    static RVCommandLineOption listOption(const QString &theName, int theMinCount, int theMaxCount,
                                          QVariant::Type theType, const QString &theDescription);
    static RVCommandLineOption stringListOption(const QString &theName, int theMinCount, int theMaxCount,
                                                const QString &theDescription);
    static RVCommandLineOption fileInfoListOption(const QString &theName, int theMinCount, int theMaxCount,
                                                  const QString &theDescription);

private:
    static RVCommandLineOption withArgument(const QString &theName, QVariant::Type theType, int theUserType,
                                            int theMinCount, int theMaxCount, const QString &theDescription);

    QString myName;
    QMap<QString, RVCommandLineOptionArgument> myArguments;
    QStringList myArgumentNames;
    bool myValid = false;
    QStringList myAliases;
    QString myDescription;
};

RVCORE_EXPORT bool operator==(const RVCommandLineOption &theLeft, const RVCommandLineOption &theRight);
RVCORE_EXPORT bool operator<(const RVCommandLineOption &theLeft, const RVCommandLineOption &theRight);
RVCORE_EXPORT QDebug operator<<(QDebug theDebug, const RVCommandLineOption &theOption);

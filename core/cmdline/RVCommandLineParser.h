#pragma once

#include "core/cmdline/RVCommandLineOption.h"
#include "rvcore_export.h"

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QString>
#include <QStringList>

/*
 * The process-wide command-line parser.
 *
 * A program registers the prefixes that mark an option word ("-") and its options while
 * it starts, hands over argc/argv once, and then asks for each option by name. An option
 * word takes every word up to the next option word; its arguments convert the words they
 * take. A missing, unknown or malformed option is simply not valid when asked for: the
 * parser logs, but never fails and never ends the process.
 *
 * An option given more than once is parsed with the words of one occurrence: of the alias
 * words used, the one that sorts last, and of that word its last occurrence.
 *
 * The built-in option "hilfe" (written h, help or ?) opens a window with the help text.
 * Registration, parsing and queries belong to the GUI thread.
 */
class RVCORE_EXPORT RVCommandLineParser
{
public:
    static RVCommandLineParser *instance();
    ~RVCommandLineParser();

    RVCommandLineParser(const RVCommandLineParser &) = delete;
    RVCommandLineParser &operator=(const RVCommandLineParser &) = delete;

    /// A prefix is removed wherever it occurs in an option word ("--start-dir" gives "startdir").
    void addOptionPrefix(const QString &thePrefix);
    /// Counts from the next parse on. A second option of the same name is kept but never found.
    void addOption(const RVCommandLineOption &theOption);

    /// Parses the program's arguments, each decoded as UTF-8 and trimmed.
    void setCommandLine(int theArgc, char **theArgv);
    /// Parses the words as given; every call starts afresh.
    void setCommandLine(const QStringList &theCommandLine);

    /// The parsed option of that name, valid; an option that is not valid when there is none.
    RVCommandLineOption option(const QString &theName) const;
    /// Whether the option was given and its words parsed.
    bool commandLineContainsOption(const QString &theName) const;

    QString helpText() const;
    /// Always empty: problems go to the log only.
    QString error() const;

protected:
    /// Registers the help option; programs use instance().
    RVCommandLineParser();

private:
    void initAliasMap();
    QMultiMap<QString, QStringList> splitIntoOptions(const QStringList &theCommandLine);
    QMultiMap<RVCommandLineOption, QStringList> findKnownOptions(const QMultiMap<QString, QStringList> &theFound,
                                                                 QMultiMap<QString, QStringList> &theUnknown);
    QMap<QString, RVCommandLineOption> initializeOptions(const QMultiMap<RVCommandLineOption, QStringList> &theKnown,
                                                         QMap<RVCommandLineOption, QStringList> &theFailed);
    bool startsWithPrefix(const QString &theWord) const;
    QString removePrefix(const QString &theWord) const;
    void showHelp() const;

    QStringList myCommandLine;
    QList<RVCommandLineOption> myRegisteredOptions;
    QMultiMap<QString, QStringList> myFoundOptions;
    QMultiMap<RVCommandLineOption, QStringList> myKnownOptions;
    QMultiMap<QString, QStringList> myUnknownOptions;
    QMap<QString, RVCommandLineOption> myInitializedOptions;
    QMap<RVCommandLineOption, QStringList> myFailedOptions;
    QMap<QString, QString> myAliases;
    QStringList myPrefixes;
};

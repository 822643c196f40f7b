/*
 * Sorts the words of a command line into registered options and keeps the parsed ones for lookup
 * by name. Each parse runs in fixed stages, each working on the result of the one before: words
 * are grouped under option words, these are matched to options through the alias map, and copies
 * of the options then convert their words. Unknown and failed options are kept in maps of their
 * own. Prefixes and options must be registered before the parse that should see them.
 */
#include "core/cmdline/RVCommandLineParser.h"

#include "core/log/RVCoreLog.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QObject>
#include <QTextBrowser>

RVCommandLineParser *RVCommandLineParser::instance()
{
    // Built on the first call, which is also when the help option gets its name.
    static RVCommandLineParser theParser;
    return &theParser;
}

RVCommandLineParser::RVCommandLineParser()
{
    // tr() uses the translators installed at this moment, so a translator installed after the
    // first instance() call no longer changes the name. The words that open the help are the fixed
    // aliases below.
    RVCommandLineOption help(QObject::tr("hilfe"), QStringLiteral("Hilfe fuer die Kommandozeilen optionen"));
    help.setAliases({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    addOption(help);
}

RVCommandLineParser::~RVCommandLineParser() = default;

void RVCommandLineParser::addOptionPrefix(const QString &thePrefix)
{
    // The empty prefix would make every word an option word and remove nothing.
    if (thePrefix.isEmpty()) {
        qCWarning(rvCoreLog) << "RVCommandLineParser::addOptionPrefix -- the empty prefix is ignored";
        return;
    }
    myPrefixes.append(thePrefix);
}

void RVCommandLineParser::addOption(const RVCommandLineOption &theOption)
{
    for (const RVCommandLineOption &registered : qAsConst(myRegisteredOptions)) {
        if (registered.name() == theOption.name())
            qCWarning(rvCoreLog) << "Option mit gleichem Namen bereits vorhanden : " << theOption.name();
    }
    myRegisteredOptions.append(theOption);
}

void RVCommandLineParser::setCommandLine(int theArgc, char **theArgv)
{
    QStringList words;
    // The first word is normally the program's own path. It needs no special case, because words
    // before the first option word are dropped while splitting.
    for (int i = 0; theArgv && i < theArgc; ++i) {
        if (theArgv[i])
            words.append(QString::fromUtf8(theArgv[i]).trimmed());
    }
    setCommandLine(words);
}

void RVCommandLineParser::setCommandLine(const QStringList &theCommandLine)
{
    // Has to come first, since findKnownOptions() looks words up in this map. Rebuilding it on
    // each parse brings in options added since the last one.
    initAliasMap();
    myCommandLine = theCommandLine;
    qCDebug(rvCoreLog) << "RVCommandLineParser::setCommandLine(const QStringList&), theCommandLine : " << myCommandLine;
    myFoundOptions = splitIntoOptions(myCommandLine);
    qCDebug(rvCoreLog) << "Found Options with Arguments : " << myFoundOptions << "\n";
    myKnownOptions = findKnownOptions(myFoundOptions, myUnknownOptions);
    qCDebug(rvCoreLog) << "Known Options with Arguments : " << myKnownOptions << "\n";
    myInitializedOptions = initializeOptions(myKnownOptions, myFailedOptions);
    qCDebug(rvCoreLog) << "Known Options with initialized Arguments : " << myInitializedOptions << "\n";
    // The help option is the first registered; its name may have been translated.
    if (myInitializedOptions.contains(myRegisteredOptions.first().name())) {
        qCDebug(rvCoreLog) << helpText();
        showHelp();
    }
}

RVCommandLineOption RVCommandLineParser::option(const QString &theName) const
{
    // Without such an option this is a default-constructed one, whose argument() is an invalid
    // QVariant, so callers can ask for a value without checking first.
    return myInitializedOptions.value(theName);
}

bool RVCommandLineParser::commandLineContainsOption(const QString &theName) const
{
    return myInitializedOptions.contains(theName);
}

QString RVCommandLineParser::helpText() const
{
    QString text = QObject::tr("Hilfe zu den Kommandozeilenoptionen :\n");
    for (const RVCommandLineOption &option : myRegisteredOptions)
        text += option.helpText() + QLatin1Char('\n');
    return text;
}

QString RVCommandLineParser::error() const
{
    return QString();
}

void RVCommandLineParser::initAliasMap()
{
    myAliases.clear();
    for (const RVCommandLineOption &option : qAsConst(myRegisteredOptions)) {
        for (const QString &alias : option.aliases()) {
            if (myAliases.contains(alias))
                qCWarning(rvCoreLog) << "RVCommandLineParser::initAliasMap(), alias " << alias
                                     << " ist bereits vorhanden !";
            // Replaces an existing entry: an alias claimed by two options leads to the one
            // registered later. An option with the alias "h" thus takes that word away from the
            // help.
            myAliases.insert(alias, option.name());
        }
    }
}

QMultiMap<QString, QStringList> RVCommandLineParser::splitIntoOptions(const QStringList &theCommandLine)
{
    QMultiMap<QString, QStringList> found;
    QString key;
    QStringList parameters;
    bool inOption = false;
    // With the prefix "-", the words "prog -a 1 2 -b" give "a" the words 1 and 2 and "b" an empty
    // list; "prog" belongs to no option and is dropped. A word such as "-5" starts an option as
    // well.
    for (const QString &word : theCommandLine) {
        if (startsWithPrefix(word)) {
            if (inOption)
                found.insert(key, parameters);
            // The previous option was stored just before, because its words are complete only when
            // the next option word appears. The last one has no successor and is stored after the
            // loop.
            key = removePrefix(word);
            parameters.clear();
            inOption = true;
        } else if (inOption) {
            parameters.append(word);
        }
    }
    if (inOption)
        found.insert(key, parameters);
    qCDebug(rvCoreLog) << "RVCommandLineParser::splitIntoOptions(const QStringList& theCommandLine)";
    return found;
}

QMultiMap<RVCommandLineOption, QStringList>
RVCommandLineParser::findKnownOptions(const QMultiMap<QString, QStringList> &theFound,
                                      QMultiMap<QString, QStringList> &theUnknown)
{
    theUnknown.clear();
    QMultiMap<RVCommandLineOption, QStringList> known;
    // keys() lists a key once per occurrence, while value() returns the words inserted last. For
    // "-n 1 -n 2" both rounds therefore insert the words of the second occurrence, and the first
    // has no effect.
    for (const QString &key : theFound.keys()) {
        const auto alias = myAliases.constFind(key);
        if (alias == myAliases.constEnd()) {
            theUnknown.insert(key, theFound.value(key));
            continue;
        }
        // Stops at the first option of that name. The aliases of a second option with the same
        // name lead to the first one too, as the map holds only names.
        for (const RVCommandLineOption &option : qAsConst(myRegisteredOptions)) {
            if (option.name() == alias.value()) {
                known.insert(option, theFound.value(key));
                break;
            }
        }
    }
    return known;
}

QMap<QString, RVCommandLineOption>
RVCommandLineParser::initializeOptions(const QMultiMap<RVCommandLineOption, QStringList> &theKnown,
                                       QMap<RVCommandLineOption, QStringList> &theFailed)
{
    theFailed.clear();
    QMap<QString, RVCommandLineOption> initialized;
    for (const RVCommandLineOption &key : theKnown.keys()) {
        // Parsing changes the option, so it works on a copy; the key and the registered option
        // stay unparsed for the next command line.
        RVCommandLineOption option = key;
        // Again the words inserted last. Keys arrive in sorted order, so if an option was written
        // under its aliases "a" and "b", the words of "b" count.
        const QStringList words = theKnown.value(key);
        if (option.setCommandLineArguments(words)) {
            initialized.insert(option.name(), option);
        } else {
            qCDebug(rvCoreLog) << "Konnte Option " << option.name()
                               << "mit den folgenden Argumenten nicht richtig initialisieren : " << words;
            theFailed.insert(option, words);
        }
    }
    return initialized;
}

bool RVCommandLineParser::startsWithPrefix(const QString &theWord) const
{
    for (const QString &prefix : myPrefixes) {
        if (theWord.startsWith(prefix, Qt::CaseSensitive))
            return true;
    }
    return false;
}

QString RVCommandLineParser::removePrefix(const QString &theWord) const
{
    QString key = theWord;
    // All occurrences go, not just the leading one, so a registered alias must not contain a
    // prefix: with "-" registered, the alias "start-dir" could never match.
    for (const QString &prefix : myPrefixes)
        key.remove(prefix, Qt::CaseSensitive);
    return key;
}

// The window lives on after closing (it only hides) so that it can be shown again.
void RVCommandLineParser::showHelp() const
{
    // Widgets need a QApplication. The cast also gives null for a plain QCoreApplication or no
    // application object, so a command line parsed that early only logs the warning.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qCWarning(rvCoreLog) << "RVCommandLineParser::showHelp -- no QApplication, the help window cannot open";
        return;
    }
    auto *browser = new QTextBrowser;
    browser->setFont(QFont(QStringLiteral("Courier")));
    browser->setPlainText(helpText());
    browser->setMinimumSize(800, 600);
    // Returns at once; the window becomes usable when the event loop runs, and parsing goes on
    // meanwhile.
    browser->show();
}

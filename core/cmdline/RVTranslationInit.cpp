/*
 * Chooses and installs the translations of the program's texts and matches its formatting locale
 * to them. initTranslation() reads an XML map from translation file names to languages, loads the
 * files named there and installs one for the system language, English or German, in that order. If
 * no translator results from the map, it installs every translation file found. The chosen
 * language is kept in a process-wide atomic, which has to be set before the application locale is
 * derived from it.
 */
#include "core/cmdline/RVTranslationInit.h"

#include "core/cmdline/RVApplicationLocale.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"
#include "core/log/RVCoreLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QXmlStreamReader>

#include <atomic>

namespace {

const QLatin1String LANGUAGE_MAP_FILE("languageMap.xml");
const QLatin1String LANGUAGE_MAP_TAG("languageMap");
const QLatin1String NAME_ATTRIBUTE("name");
// Only languages numbered from 2 to 165 in QLocale are looked for in the map; entries for others
// are ignored.
const int FIRST_LANGUAGE = 2;
const int LAST_LANGUAGE = 165;
// The map is three levels deep; anything far deeper is no map.
const int MAX_DEPTH = 64;

QFileInfoList translationFiles()
{
    // Sorting by name fixes the order of the files, which decides both which file of a language is
    // kept and which translator is installed last.
    return RVDirectoryConfig::instance()->translationDirectory().entryInfoList({QStringLiteral("*.qm")}, QDir::Files,
                                                                               QDir::Name);
}

// The source texts are German.
std::atomic<int> ourProgramLanguage {QLocale::German};

// Translators need the application object as their parent.
bool hasApplication(const char *theFunction)
{
    if (QCoreApplication::instance())
        return true;
    qCWarning(rvCoreLog) << theFunction << "-- no application object, no translation installed";
    return false;
}

} // namespace

RVTranslationInit::RVTranslationInit() = default;

void RVTranslationInit::initTranslation()
{
    if (!hasApplication("RVTranslationInit::initTranslation"))
        return;
    QMap<QLocale::Language, QTranslator *> translators;
    // Leaves the map empty when the language map cannot be used or names none of the files
    // present; both cases lead to the fallback below.
    getTranslators(translators, readLanguageMapXML());
    if (!translators.isEmpty())
        installTranslatorForSystemLocale(translators);
    else
        installAllTranslatorFiles();
    // Dates, numbers and sizes the program formats read in the language of its texts, not in
    // a system locale that speaks another (or none, as C does).
    RVApplicationLocale::instance()->setLocale(inProgramLanguage(QLocale::system()));
}

QString RVTranslationInit::languageMapPath()
{
    // A map in the configured resource path wins. The alternative is returned unchecked, since the
    // reader copes with a missing file; for a program in /opt/app/bin it is
    // /opt/app/Resources/languageMap.xml.
    const QString inResources = RVDirectoryConfig::instance()->resourcePath() + QLatin1Char('/') + LANGUAGE_MAP_FILE;
    if (QFileInfo::exists(inResources))
        return inResources;
    // The resources lie beside the program's folder, as the translation directory does.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/") +
                           LANGUAGE_MAP_FILE);
}

QMultiMap<QString, QLocale::Language> RVTranslationInit::readLanguageMapXML()
{
    const QString fileName = languageMapPath();
    // A regular file within the loader's bound; a pipe there is not waited on.
    const QByteArray data = RVXMLLoader::readFile(QFileInfo(fileName));
    if (data.isNull()) {
        qCDebug(rvCoreLog) << "Konnte Datei : " << fileName << " nicht oeffnen.";
        return {};
    }

    // Language element name to the base names listed under it, in document order.
    QList<QPair<QString, QString>> entries;
    QXmlStreamReader xml(data);
    // Entity expansion and nesting are bounded before anything is read.
    if (!RVXMLLoader::parse(data, fileName, nullptr))
        xml.raiseError(QStringLiteral("refused"));
    // Counts the open elements, and mapDepth records where the map element was found, so the map
    // need not be the root. In languageMap > German > file with name "app_de", the depths are 1, 2
    // and 3: the second level sets the language, the third adds the pair German and "app_de". The
    // third element's own name is not checked.
    int depth = 0;
    int mapDepth = -1;
    bool mapDone = false;
    QString language;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Counted before the test, so 64 levels are accepted and the 65th ends the reading
            // with an error.
            if (++depth > MAX_DEPTH) {
                xml.raiseError(QStringLiteral("nested too deeply"));
                break;
            }
            if (mapDepth < 0 && xml.name() == LANGUAGE_MAP_TAG)
                mapDepth = depth;
            else if (mapDepth > 0 && !mapDone && depth == mapDepth + 1)
                language = xml.name().toString();
            else if (mapDepth > 0 && !mapDone && depth == mapDepth + 2)
                entries.append(qMakePair(language, xml.attributes().value(NAME_ATTRIBUTE).toString()));
        } else if (token == QXmlStreamReader::EndElement) {
            // Compared before the decrement, while depth still belongs to the element being
            // closed. After that, nothing outside the first map element is collected.
            if (depth == mapDepth)
                mapDone = true;
            --depth;
        }
    }
    // Covers malformed XML, the depth limit and a file refused by the loader. Pairs collected up
    // to the error are discarded, so a damaged map counts as no map.
    if (xml.hasError()) {
        qCDebug(rvCoreLog) << "setContent fuer : " << fileName << " fehlgeschlagen";
        return {};
    }
    if (mapDepth < 0) {
        qCDebug(rvCoreLog) << "Kein Knoten fuer Tag \"languageMap\" gefunden.";
        return {};
    }

    // Languages in increasing order, so that a name listed twice ends on the higher one.
    QMultiMap<QString, QLocale::Language> languageMap;
    for (int number = FIRST_LANGUAGE; number <= LAST_LANGUAGE; ++number) {
        const auto current = QLocale::Language(number);
        const QString name = QLocale::languageToString(current);
        // The element name must equal Qt's English language name exactly, such as "German". An
        // entry with another spelling matches no language and is dropped without a message.
        for (const auto &entry : qAsConst(entries)) {
            if (entry.first == name)
                languageMap.insert(entry.second, current);
        }
    }
    return languageMap;
}

void RVTranslationInit::getTranslators(QMap<QLocale::Language, QTranslator *> &theTranslators,
                                       const QMultiMap<QString, QLocale::Language> &theLanguageMap)
{
    if (!hasApplication("RVTranslationInit::getTranslators"))
        return;
    for (const QFileInfo &file : translationFiles()) {
        // baseName() ends at the first dot, so "app_de.qm" is looked up as "app_de", and so is
        // "app_de.1.qm".
        const QString baseName = file.baseName();
        if (!theLanguageMap.contains(baseName))
            continue;
        auto *translator = new QTranslator(QCoreApplication::instance());
        translator->load(file.absoluteFilePath());
        // Of several languages under one name, value() returns the one inserted last, which is the
        // highest number.
        const QLocale::Language language = theLanguageMap.value(baseName);
        qCDebug(rvCoreLog) << "Datei : " << baseName << "\t:\tSprache" << QLocale::languageToString(language);
        // A later file of the same language replaces the earlier one.
        delete theTranslators.value(language);
        // Overwrites the stored pointer, which is why the earlier translator is deleted first;
        // afterwards the map could no longer reach it.
        theTranslators.insert(language, translator);
    }
}

void RVTranslationInit::installTranslatorForSystemLocale(QMap<QLocale::Language, QTranslator *> theTranslators)
{
    QTranslator *chosen = nullptr;
    QLocale::Language chosenLanguage = QLocale::German;
    // The first language with a translator wins. On a French system with only English and German
    // files, English is installed and recorded as the program language.
    for (const QLocale::Language language : {QLocale::system().language(), QLocale::English, QLocale::German}) {
        chosen = theTranslators.value(language);
        if (chosen) {
            chosenLanguage = language;
            break;
        }
    }
    if (chosen) {
        // Installing does not transfer ownership; the translator lives on as a child of the
        // application object.
        QCoreApplication::installTranslator(chosen);
        ourProgramLanguage = chosenLanguage;
    }
    // Deletes all translators that were not chosen, or all of them if none was. The caller's map
    // still holds those pointers, so it must not use them after this call.
    for (QTranslator *translator : qAsConst(theTranslators)) {
        if (translator != chosen)
            delete translator;
    }
}

void RVTranslationInit::installAllTranslatorFiles()
{
    if (!hasApplication("RVTranslationInit::installAllTranslatorFiles"))
        return;
    // Qt asks the translator installed last first, so a text found in several files comes from the
    // last file by name. The program language is not changed here and stays German unless an
    // earlier call set another.
    for (const QFileInfo &file : translationFiles()) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        translator->load(file.absoluteFilePath());
        QCoreApplication::installTranslator(translator);
    }
}

QLocale::Language RVTranslationInit::programLanguage()
{
    return QLocale::Language(ourProgramLanguage.load());
}

QLocale RVTranslationInit::inProgramLanguage(const QLocale &theLocale)
{
    const QLocale::Language language = programLanguage();
    // Keeps the country when the language already fits: with German texts, de_AT stays de_AT,
    // while en_US becomes German with Qt's default country for it.
    return theLocale.language() == language ? theLocale : QLocale(language);
}

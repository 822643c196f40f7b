#pragma once

#include "rvcore_export.h"

#include <QLocale>
#include <QMap>
#include <QMultiMap>
#include <QString>

class QTranslator;

/*
 * Installs the translation of a program once, after its application object exists and
 * before any window shows a text.
 *
 * The language map "languageMap.xml" of the resource folder names, per language, the
 * translation files ("*.qm", by base name) of the translation directory:
 *
 *   <languageMap>
 *     <English><file name="marenta_en"/></English>
 *   </languageMap>
 *
 * Language elements are spelled as QLocale::languageToString spells them. The file of the
 * system locale's language is installed, else the English one, else the German one; with
 * none of them the German source texts stand. Without a usable map every translation file
 * of the directory is installed. Translators are children of the application object.
 */
class RVCORE_EXPORT RVTranslationInit
{
public:
    RVTranslationInit();

    /// Also makes the program's language, in the system's country where it speaks it, the
    /// application locale and so Qt's default locale.
    static void initTranslation();

    /// Base name of a translation file to its language(s); empty when the map cannot be read.
    static QMultiMap<QString, QLocale::Language> readLanguageMapXML();
    /// Loads the translation files and records per language the last one the map names.
    static void getTranslators(QMap<QLocale::Language, QTranslator *> &theTranslators,
                               const QMultiMap<QString, QLocale::Language> &theLanguageMap);
    /// Installs the translator of the system language, English or German; deletes the others.
    static void installTranslatorForSystemLocale(QMap<QLocale::Language, QTranslator *> theTranslators);
    static void installAllTranslatorFiles();

    /// The language map in the resource folder, or in "Resources" beside the program's folder.
    static QString languageMapPath();

    /// The language the program's texts read in: that of the installed translation, German
    /// (the source texts) until one is installed.
    static QLocale::Language programLanguage();
    /// theLocale when it speaks the program's language, else the program's language in its
    /// main country, such as "de_DE".
    static QLocale inProgramLanguage(const QLocale &theLocale);
};

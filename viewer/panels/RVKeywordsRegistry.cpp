/*
 * Holds named string sets in memory and mirrors them to XML files. Operations resolve the name
 * through list() and stop when it yields null. A change goes into the set first, then
 * writeListToDisk saves the whole set, so the file follows memory; clear deletes the file instead.
 * readListFromDisk works the other way and replaces the set, and initStringList tries it before
 * falling back to the default keywords, so stored entries win.
 */
#include "viewer/panels/RVKeywordsRegistry.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVErrorHistory.h"
#include "core/files/RVStoredFile.h"
#include "viewer/log/VDMarentaLog.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QDomNodeList>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {
const QString DEFAULT_KEYWORDS = QStringLiteral("defaultKeywords");
}

RVKeywordsRegistry *RVKeywordsRegistry::instance()
{
    // Never deleted: the dock and the lists use it until the process ends.
    static RVKeywordsRegistry *theInstance = new RVKeywordsRegistry();
    return theInstance;
}

RVKeywordsRegistry::RVKeywordsRegistry()
{
    // The only place that adds a map entry, which is why list() finds nothing under other names.
    myLists.emplace(DEFAULT_KEYWORDS, std::make_unique<RVStringSet>());
}

RVKeywordsRegistry::~RVKeywordsRegistry() = default;

RVStringSet *RVKeywordsRegistry::list(const QString &theListName) const
{
    // find() leaves the map as it is, where operator[] would insert a null entry for an unknown
    // name. The registry keeps ownership of the set it hands out.
    const auto found = myLists.find(theListName);
    return found == myLists.end() ? nullptr : found->second.get();
}

QString RVKeywordsRegistry::filePath(const QString &theListName)
{
    return RVDirectoryConfig::instance()->stringListFilePath(theListName);
}

QStringList RVKeywordsRegistry::stringList(const QString &theListName) const
{
    const RVStringSet *set = list(theListName);
    return set ? set->toList() : QStringList();
}

bool RVKeywordsRegistry::listContains(const QString &theListName, const QString &theString)
{
    const RVStringSet *set = list(theListName);
    return set && set->contains(theString);
}

void RVKeywordsRegistry::add(const QString &theListName, const QString &theString)
{
    RVStringSet *set = list(theListName);
    if (!set)
        return;
    set->insert(theString);
    writeListToDisk(theListName);
}

void RVKeywordsRegistry::remove(const QString &theListName, const QString &theString)
{
    RVStringSet *set = list(theListName);
    if (!set)
        return;
    set->remove(theString);
    writeListToDisk(theListName);
}

void RVKeywordsRegistry::remove(const QString &theListName, const QStringList &theList)
{
    RVStringSet *set = list(theListName);
    if (!set)
        return;
    // The removals happen in memory before one save; calling the one-string overload here would
    // rewrite the file once per entry.
    for (const QString &text : theList)
        set->remove(text);
    writeListToDisk(theListName);
}

void RVKeywordsRegistry::setList(const QString &theListName, const QStringList &theNewList)
{
    RVStringSet *set = list(theListName);
    if (!set)
        return;
    *set = QSet<QString>(theNewList.begin(), theNewList.end());
    writeListToDisk(theListName);
}

void RVKeywordsRegistry::toggle(const QString &theListName, const QString &theString)
{
    RVStringSet *set = list(theListName);
    if (!set)
        return;
    set->toggle(theString);
    writeListToDisk(theListName);
    // Emitted after the change and the save, so a connected slot that asks listContains gets the
    // new answer.
    emit statusChanged(theString);
}

void RVKeywordsRegistry::clear(const QString &theListName)
{
    RVStringSet *set = list(theListName);
    if (!set)
        return;
    // Copied first, because the signals below need the names once the set is empty.
    const QStringList former = set->toList();
    set->clear();
    const QString path = filePath(theListName);
    // A file that is already missing is no error. With the file gone, a later initStringList that
    // may write defaults brings them back; a list emptied through remove keeps a file without
    // entries, and the defaults stay away.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        qCWarning(vdMarentaLog) << "RVKeywordsRegistry::clear -- cannot remove" << path;
    for (const QString &entry : former)
        emit statusChanged(entry);
}

void RVKeywordsRegistry::writeListToDisk(const QString &theListName)
{
    const RVStringSet *set = list(theListName);
    if (!set)
        return;
    const QFileInfo file(filePath(theListName));
    QDomDocument document;
    RVXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = document.createElement(QStringLiteral("Keywords"));
    document.appendChild(root);
    // A QSet has no fixed order, so the entries may change places in the file from one save to the
    // next.
    for (const QString &entry : set->set()) {
        QDomElement keyword =
            RVXMLBuilder::buildDomElement(root, QStringLiteral("Keyword"), QStringLiteral("Name"), entry);
        RVXMLBuilder::addAttribute(keyword, QStringLiteral("Shortcut"), QString());
    }
    // A fresh program data folder may not have its "vkh" folder yet.
    QDir().mkpath(file.absolutePath());
    RVErrorHistory errors;
    if (!RVXMLBuilder::saveUTF8(document, file, &errors))
        qCWarning(vdMarentaLog).noquote() << QStringLiteral("RVKeywordsRegistry::writeListToDisk -- cannot save %1: %2")
                                                 .arg(file.absoluteFilePath(), errors.toString());
}

bool RVKeywordsRegistry::readListFromDisk(const QString &theListName)
{
    // An unknown name counts as read, so that initStringList does not take it for a missing file
    // and store the defaults.
    RVStringSet *set = list(theListName);
    if (!set)
        return true;
    const QString path = filePath(theListName);
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    const QDomElement root = RVStoredFile::loadDocument(file).documentElement();
    // Collected apart and assigned at the end: the file replaces the former entries instead of
    // adding to them, and repeated names collapse.
    QSet<QString> keywords;
    const QDomNodeList elements = root.elementsByTagName(QStringLiteral("Keyword"));
    for (int i = 0; i < elements.size(); ++i)
        keywords.insert(RVXMLParser::attribute(elements.at(i).toElement(), QStringLiteral("Name"), QString()));
    *set = keywords;
    return true;
}

void RVKeywordsRegistry::initStringList(const QString &theListName, bool theWriteDefaults)
{
    // Reading comes first in the condition, so it happens even when no defaults may be written.
    if (readListFromDisk(theListName) || !theWriteDefaults)
        return;
    // setList also saves, so the next start finds a file. The words are stored as translated at
    // this moment; a later change of language leaves them as they are.
    setList(DEFAULT_KEYWORDS,
            {tr("Familie"), tr("Urlaub"), tr("Natur"), tr("Architektur"), tr("Landschaftsfoto"), tr("Portrait")});
}

#pragma once

#include "core/text/RVStringSet.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

/*
 * The viewer's keyword catalogue: the keywords the user keeps at hand for tagging, held
 * as the one named list "defaultKeywords" and mirrored into the XML file
 * stringListFilePath("defaultKeywords") (".txt", but XML): root "Keywords", one "Keyword"
 * with "Name" and an empty "Shortcut" per entry. Every change rewrites the file at once.
 *
 * A file that cannot be parsed is renamed aside ("<file>.broken-<yyyyMMdd-hhmmss>",
 * RVStoredFile) with a warning, so that no later save overwrites the user's only copy; a
 * failed save is logged and leaves the previous file in place.
 *
 * Operations on any other list name do nothing. Only toggle and clear emit
 * statusChanged. GUI thread only.
 */
class RVKeywordsRegistry : public QObject
{
    Q_OBJECT

public:
    static RVKeywordsRegistry *instance();
    ~RVKeywordsRegistry() override;

    /// The entries in no defined order; empty for an unknown name.
    QStringList stringList(const QString &theListName) const;
    /// Reads the list; when theWriteDefaults and the file is missing, stores the six
    /// default keywords in "defaultKeywords".
    void initStringList(const QString &theListName, bool theWriteDefaults);

signals:
    /// The membership of theString may have changed.
    void statusChanged(const QString &theString);

public slots:
    /// False only when the file is missing (the list then stays as it was).
    bool readListFromDisk(const QString &theListName);
    void writeListToDisk(const QString &theListName);
    /// Empties the list and deletes its file; statusChanged for every former entry.
    void clear(const QString &theListName);
    void add(const QString &theListName, const QString &theString);
    void remove(const QString &theListName, const QString &theString);
    void remove(const QString &theListName, const QStringList &theList);
    void toggle(const QString &theListName, const QString &theString);
    /// Case-sensitive.
    bool listContains(const QString &theListName, const QString &theString);
    void setList(const QString &theListName, const QStringList &theNewList);

private:
    RVKeywordsRegistry();
    Q_DISABLE_COPY(RVKeywordsRegistry)

    RVStringSet *list(const QString &theListName) const;
    static QString filePath(const QString &theListName);

    std::map<QString, std::unique_ptr<RVStringSet>> myLists;
};

#pragma once

#include "core/text/RVStringSet.h"
#include "rvcore_export.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

/*
 * The named lists of texts that the viewer and the host share ("meineVorgemerktenFotos",
 * "tempBestell", ...). Each list is an RVStringSet kept for the life of the process and
 * mirrored into "<program data>/vkh/<name>.txt": UTF-8, one entry per line, each ending
 * in "\n"; an empty list has no file.
 *
 * Every change through the registry rewrites the file at once, atomically (the old or the
 * new list, never a partial one). Reading merges the file into the list and never
 * removes an entry; a file that cannot be read is kept aside (RVStoredFile). A list name must be a plain file name: one
 * that is empty or holds
 * "/", "\\", "..", or control characters is rejected with a warning and acts as an
 * empty list that never touches a file.
 *
 * GUI thread only.
 */
class RVCORE_EXPORT RVStringListFileRegistry : public QObject
{
    Q_OBJECT

public:
    static RVStringListFileRegistry *instance();
    ~RVStringListFileRegistry() override;

    /// The list's set, created empty on first use of the name.
    RVStringSet *stringSet(const QString &theListName) const;
    QStringList stringList(const QString &theListName) const;
    /// The path of the list's file; empty for a rejected name.
    QString fileName(const QString &theListName) const;

    static bool isValidListName(const QString &theListName);

public Q_SLOTS:
    void readListFromDisk(const QString &theListName);
    void writeListToDisk(const QString &theListName);
    void clear(const QString &theListName);
    void add(const QString &theListName, const QString &theString);
    void remove(const QString &theListName, const QString &theString);
    void remove(const QString &theListName, const QStringList &theList);
    void toggle(const QString &theListName, const QString &theString);
    bool listContains(const QString &theListName, const QString &theString);
    /// Replaces the entries of a list already met in this process; otherwise does nothing.
    void setList(const QString &theListName, const QStringList &theNewList);

Q_SIGNALS:
    /// An entry whose membership in some list may have changed.
    void statusChanged(const QString &theString);

private:
    RVStringListFileRegistry();
    Q_DISABLE_COPY(RVStringListFileRegistry)

    /// The list's set; null (with a warning) for a rejected name.
    RVStringSet *getSet(const QString &theListName) const;

    mutable QMap<QString, RVStringSet *> myStringSets;
    /// Handed out for rejected names; the registry never changes it.
    RVStringSet *myRejectedSet;
};

#pragma once

#include "rvxml_export.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

/**
 * Base of the registries whose content comes from XML files of one suffix in a set of
 * supervised folders (and their subfolders), such as the decorations registry.
 *
 * A subclass names its folders and parses one file at a time, through RVXMLLoader like
 * all XML from files; what it keeps is its own business. Its creator constructs it and
 * then calls init(), so that the subclass's overrides are used. Afterwards each batch of
 * changed files is parsed again (files that are gone, lie outside the folders or have
 * another suffix are skipped), and reloaded() is emitted once for a batch in which at
 * least one file parsed. Nothing that a file gave earlier is ever removed by the base.
 *
 * readChangedFiles runs in the thread that delivers the batch, so a subclass whose data
 * other threads read guards that data itself. The base keeps no state besides its
 * constant members.
 */
class RVXML_EXPORT RVXMLBasedRegistry : public QObject
{
    Q_OBJECT

public:
    /// Touches no file. The suffix is given without the dot and compared lower-cased.
    RVXMLBasedRegistry(const QString &theVisibleName, const QString &theFileSuffix, bool theUniqueFileNames);

    /// Parses every supervised file once, without further checks. Emits nothing.
    void init();

    /**
     * The files matching nameFilter() in and below the supervised folders, ordered by
     * sortStyleFileNames. With unique file names, of several files of one name only the
     * most recently modified is taken (on equal times, the one found first).
     */
    QList<QFileInfo> supervisedFiles(bool theUniqueFileNames) const;

    /// Whether the file exists, has the suffix and lies in or below a supervised folder.
    bool seemsToBeValidFile(const QFileInfo &theFile) const;

    /// parseXML of the file; without force only when seemsToBeValidFile holds.
    bool loadFile(const QFileInfo &theFile, bool theForce);
    /// Parses every file (without force, only the valid ones); true when one of them gave content.
    bool loadFiles(const QList<QFileInfo> &theFiles, bool theForce);
    bool loadFiles(const QStringList &thePaths, bool theForce);

    QString fileSuffix() const;
    QString visibleNameOfManagedObjects() const;

    /// Reads one file into the subclass's data; true when the file gave content.
    virtual bool parseXML(const QFileInfo &theFile) = 0;
    /// One wildcard pattern: "*." and the suffix.
    virtual QStringList nameFilter() const;
    virtual QList<QDir> supervisedDirectories() const = 0;

Q_SIGNALS:
    void reloaded();

public Q_SLOTS:
    /**
     * Parses again the paths that match a name filter (wildcards, ignoring case, against
     * the whole path) and are valid files; emits reloaded() once when one of them gave
     * content. Returns the paths that matched a filter, in the given order.
     */
    QStringList readChangedFiles(const QStringList &theFilenames);

private:
    bool isManaged(const QFileInfo &theFile, const QStringList &theFolders) const;

    const QString myVisibleName;
    const QString myFileSuffix;
    const bool myUniqueFileNames;
};

/// The load order: shorter absolute paths first, equal lengths case-insensitively.
RVXML_EXPORT bool sortStyleFileNames(const QFileInfo &theFirst, const QFileInfo &theSecond);

#pragma once

#include "rvcore_export.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>

/*
 * Every directory of the system and the lookup of resource files.
 *
 * The shipped resources lie beside the program: "<application directory>/../Resources"
 * in the staged tree (bin/, lib/, Resources/), "Contents/Resources" inside an application
 * bundle. The writable copy of the resources is an absolute folder, by default
 * "<program data>/vkh/Resources"; resource(name, false) prefers a writable copy that is
 * not older than the shipped file. Nothing is ever resolved against the working directory.
 *
 * The per-edition folders follow the key account number at each call; the design-content
 * ("tavello") folder lists are cached until invalidateTavelloDirCache().
 *
 * The path setters are meant for start-up (and tests), before other threads use the
 * layout; everything else may be called from any thread.
 */
class RVCORE_EXPORT RVDirectoryConfig
{
public:
    static RVDirectoryConfig *instance();

    QString applicationPath() const;
    QString resourcePath() const;
    QString writeableResourcePath() const;

    void setApplicationPath(const QString &thePath);
    /// Accepts only an existing directory given by an absolute path.
    bool setResourcePath(const QString &thePath);
    /// Accepts an absolute path whose directory exists or could be created.
    bool setWriteableResourcePath(const QString &thePath);
    void setUseWriteableResourceDir(bool theUse);
    bool useWriteableResourceDir() const;

    /// The shipped resource folder for a program in theApplicationPath: the bundle's
    /// Contents/Resources, else an existing "../Resources", else an existing "Resources"
    /// sub-folder, else the application folder itself.
    static QString resourcePathBeside(const QString &theApplicationPath);

    /// The path of a resource file, theName relative to the resource folder. With
    /// theWritable the writable copy's path, without looking at the disk; otherwise the
    /// writable copy when it exists and is not older than the shipped file, else the
    /// shipped file (neither needs to exist).
    QString resource(const QString &theName, bool theWritable) const;

    QDir translationDirectory() const;
    /// "<program data>/vkh/<name>/", created when missing.
    QDir programDataVKHDir(const QString &theName) const;
    QFileInfo programDataVKHPath(const QString &theName) const;
    /// "<program data>/vkh/<name>.txt"
    QString stringListFilePath(const QString &theListName) const;

    /// The per-edition data folder "<program data>/vkh/<key account number>".
    QString writeableBasePath() const;
    QString addOnsBasePath() const;
    QString userDefaultsPath() const;
    QString shopCartPath() const;
    QString fotoOrderPath() const;
    QString versionIndependentWritableResource(const QString &theRelativePath) const;
    QDir userDictionary() const;
    /// Whether the file is the writable base or lies below it.
    bool isLocatedInWritebleArea(const QFileInfo &theFile) const;

    /// The design-content folder theSubFolder, shipped or writable; tavelloDirectory
    /// creates it when missing.
    QString tavello(const QString &theSubFolder, bool theWritable) const;
    QDir tavelloDirectory(const QString &theSubFolder, bool theWritable) const;
    QDir tavelloTemplatesDirectory(bool theWritable) const;
    QDir tavelloStylesDirectory(bool theWritable) const;
    QDir tavelloIconsDirectory(bool theWritable) const;
    QDir tavelloDecorationsDirectory(bool theWritable) const;
    QDir tavelloCategoriesDirectory(bool theWritable) const;
    QDir tavelloBackgroundsDirectory(bool theWritable) const;
    QDir tavelloFontsDirectory(bool theWritable) const;
    QDir tavelloThemesDirectory(bool theWritable) const;
    QDir tavelloThematicTranslationsDirectory(bool theWritable) const;
    QFileInfo tavelloTemplateFile(const QString &theFileName, bool theWritable) const;
    QFileInfo tavelloStyleFile(const QString &theFileName, bool theWritable) const;
    QFileInfo tavelloDecorationFile(const QString &theFileName, bool theWritable) const;
    QFileInfo tavelloCategorieFile(const QString &theFileName, bool theWritable) const;
    QFileInfo tavelloBackgroundFile(const QString &theFileName, bool theWritable) const;
    QFileInfo tavelloFontFile(const QString &theFileName, bool theWritable) const;
    QFileInfo tavelloThematicTranslationFile(const QString &theFileName, bool theWritable) const;

    /// The shipped and the writable "tavello" folders, then the content folders of every
    /// installed add-on; cached.
    QList<QDir> allTavelloDirectories();
    /// Those of allTavelloDirectories() that hold theSubFolder; an empty result is not cached.
    QList<QDir> allTavelloXXXDirectories(const QString &theSubFolder);
    QList<QDir> allTavelloTemplatesDirectories();
    QList<QDir> allTavelloStylesDirectories();
    QList<QDir> allTavelloDecorationsDirectories();
    QList<QDir> allTavelloCategoriesDirectories();
    QList<QDir> allTavelloBackgroundsDirectories();
    QList<QDir> allTavelloThematicTranslationsDirectories();
    /// The file in the first of allTavelloDirectories() that holds it; empty when none does.
    /// A symbolic link there that leads out of the design content counts as absent.
    QFileInfo findInTavelloDirs(const QString &theRelativePath);
    /// Whether an absolute path lies inside one of allTavelloDirectories(), with every
    /// symbolic link on both sides resolved: a link inside that leads outside is outside,
    /// and so is a link that leads nowhere. The path itself need not exist. A path whose
    /// ".." after a link leads elsewhere than its clean form (QDir::cleanPath) is outside.
    bool isInTavelloDirs(const QString &theAbsolutePath);
    /// The same test against the shipped and the writable resource folders, for files that
    /// resource() resolves from names that outside data chose.
    bool isInResourceDirs(const QString &theAbsolutePath) const;
    /// The shipped and the writable resource folder, those that are set.
    QList<QDir> resourceDirectories() const;
    /// Whether an absolute path lies inside one of theFolders, every symbolic link on both
    /// sides resolved (the rule of isInTavelloDirs).
    static bool isInside(const QString &theAbsolutePath, const QList<QDir> &theFolders);
    void invalidateTavelloDirCache();

private:
    RVDirectoryConfig();
    Q_DISABLE_COPY(RVDirectoryConfig)

    /// allTavelloDirectories() with their links resolved: resolved once with the list, as
    /// every containment test compares against them.
    QStringList resolvedTavelloDirectories();

    static QString ourApplicationPath;
    static QString ourResourcePath;
    static QString ourWriteableResourcePath;
    static std::mutex ourMutex;

    bool myUseWriteableResources = true;
    // Paths, not QDirs: QDir fills caches in the data its copies share on const calls, so
    // every caller gets folders of its own, made from these.
    QStringList myTavelloDirectories;
    QHash<QString, QStringList> myTavelloDirectoriesBySubFolder;
    QStringList myResolvedTavelloDirectories;
    // Counts invalidations: a resolution that raced one is not kept.
    quint64 myTavelloGeneration = 0;
};

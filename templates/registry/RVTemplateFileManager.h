#pragma once

#include "rvtemplates_export.h"
#include "templates/registry/RVTemplateSourceFileList.h"

#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QHash>
#include <QRegExp>
#include <QStringList>

#include <mutex>

class RVProductType;

/*
 * Which template files of the design content belong to which product ("whitelist.conf"),
 * which are never loaded ("blacklist.conf") and which are not loaded yet. Patterns are
 * wildcards matched whole and case-insensitively on short names, "*" crossing "/"
 * (QRegExp's wildcard syntax, which QRegularExpression's conversion does not keep).
 */
class RVTEMPLATES_EXPORT RVTemplateFileManager
{
public:
    static RVTemplateFileManager *instance();

    /// Forgets everything and reads the lists and the design content again.
    void reInit();
    /// The files still to load for the product, in loading order. theHidden, when given,
    /// receives the shipped files that a file of the same short name replaces: they count
    /// as handled, so that a later call never brings them back.
    RVTemplateSourceFileList filesToLoad(const RVProductType &theProductType,
                                         RVTemplateSourceFileList *theHidden = nullptr) const;
    void markFilesLoaded(const RVTemplateSourceFileList &theFiles);

    QStringList productPatterns() const;
    QStringList productPatterns(const RVProductType &theProductType) const;
    /// Created empty on first request, so never null.
    QList<QRegExp> *filePatterns(const QString &theProductPattern) const;
    QList<QRegExp> joinAllAssignedFiles() const;
    bool fileMatches(const QRegExp &thePattern, const RVTemplateSourceFile &theFile) const;
    /// A bare name is a file of the shipped categories folder; a name with "/" is a path.
    QFileInfo fileInTavelloCategories(const QString &theName) const;
    QStringList getNames(const QDomElement &theElement) const;
    RVTemplateSourceFileList fileList(const QDir &theDirectory, const QString &theNameFilter, bool theRecursive) const;

    RVTemplateSourceFileList unloadedFiles() const;
    /// Replaces the unloaded files by the file-system cache's listing, XML files at any depth.
    void createListOfAllUnloadedFiles();

private:
    RVTemplateFileManager();
    ~RVTemplateFileManager() = delete;
    Q_DISABLE_COPY(RVTemplateFileManager)

    void initialize();
    void parseWhitelist();
    void parseBlacklist();
    void clearPatterns();
    void createListOfAllUnloadedFilesOLD();
    void removeUnwantedFilesFromUnloadedFiles();
    void createListOfUnassignedFiles();

    // Re-entered: the public operations call one another (filesToLoad asks productPatterns).
    static std::recursive_mutex ourMutex;

    mutable QHash<QString, QList<QRegExp> *> myProductPatterns;
    RVTemplateSourceFileList myUnloadedFiles;
    RVTemplateSourceFileList myUnassignedFiles;
    QStringList myBlacklistPatterns;
};

#pragma once

#include "modelbase/jigs/RVJigKey.h"
#include "rvtemplates_export.h"
#include "templates/registry/RVTemplateSourceFileList.h"

#include <QFileInfo>
#include <QList>
#include <QSet>

#include <memory>
#include <vector>

class RVJobLoadTemplateFile;
class RVProductType;
class RVTemplate;
class RVTemplateLoaderLoadingInfo;
class RVTemplateRegistry;

/*
 * Reads template files into the registry: one load job per file on the pool, the caller
 * blocked until the batch is done, inserting the templates in file order on its own thread
 * meanwhile, a run of files at a time once they and the files before them are read. The loader keeps its jobs (which
 * own the loading infos) until it ends, after the registry has read what was loaded; then it deletes the templates the
 * registry refused, unless a page of their bundle was taken.
 */
class RVTEMPLATES_EXPORT RVTemplateLoader
{
public:
    explicit RVTemplateLoader(RVTemplateRegistry *theRegistry);
    ~RVTemplateLoader();
    RVTemplateLoader(const RVTemplateLoader &) = delete;
    RVTemplateLoader &operator=(const RVTemplateLoader &) = delete;

    RVTemplateRegistry *registry() const { return myRegistry; }

    /// The files of the product not loaded yet; shows the wait cursor meanwhile.
    void loadTemplates(const RVProductType &theProductType);
    /// Changed files: XML and SVG master files inside the categories folders, whatever the
    /// lists say. True when at least one file was read.
    bool loadTemplates(const QStringList &thePaths);
    /// Reads the files in parallel into the registry and returns their infos, which the
    /// loader's jobs own.
    QList<RVTemplateLoaderLoadingInfo *> loadTemplatesParallely(const RVTemplateSourceFileList &theFiles);
    void addTemplatesToRegistry(RVTemplateLoaderLoadingInfo *theInfo);

    /// The design element id of the last template of the last file; 0 when that file gave none.
    int lastLoadedDesignElementId() const;
    /// The keys of every template read, refused ones included.
    QSet<RVJigKey> allLoadedJigs() const;
    QFileInfo fileInTavelloCategories(const QString &theName) const;

private:
    QList<RVTemplateLoaderLoadingInfo *> loadingInfos() const;

    RVTemplateRegistry *const myRegistry;
    std::vector<std::unique_ptr<RVJobLoadTemplateFile>> myJobs;
    QList<RVTemplate *> myAccepted;
    QList<RVTemplate *> myRefused;
};

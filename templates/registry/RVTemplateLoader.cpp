#include "templates/registry/RVTemplateLoader.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVFileHandler.h"
#include "core/files/RVResolvedPath.h"
#include "core/jobs/RVBackgroundJobRunner.h"
#include "productbase/types/RVProductType.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVJobLoadTemplateFile.h"
#include "templates/readers/RVTemplateLoaderLoadingInfo.h"
#include "templates/registry/RVTemplateFileManager.h"
#include "templates/registry/RVTemplateRegistry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// The override cursor belongs to the GUI thread.
bool mayShowWaitCursor()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return qobject_cast<const QGuiApplication *>(application) && QThread::currentThread() == application->thread();
}

QList<RVTemplate *> bundleOf(RVTemplate *theTemplate)
{
    QList<RVTemplate *> bundle;
    for (RVTemplate *page = theTemplate->firstBundleTemplate(); page; page = page->nextBundleTemplate())
        bundle.append(page);
    if (bundle.isEmpty())
        bundle.append(theTemplate);
    return bundle;
}

// A run of files is read before the loading thread wakes to insert it: a wake at every file's
// end costs the reading thread a system call each and the loading thread a switch each.
const int FILES_PER_WAKE = 64;

// Which jobs of a batch have ended, for the thread that inserts their files in order.
class FinishedJobs
{
public:
    explicit FinishedJobs(int theCount)
        : myFinished(std::size_t(theCount), false)
    {
    }

    /// From the job's thread, at the end of its run.
    void finish(int theIndex)
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        myFinished[std::size_t(theIndex)] = true;
        ++myCount;
        if (myWaiting >= 0 && mayInsertFrom(myWaiting))
            myCondition.notify_one();
    }

    /// Waits until theFrom has ended with a run of files behind it, or every file has ended;
    /// returns the end of the run of ended files from theFrom on.
    int waitForRun(int theFrom)
    {
        std::unique_lock<std::mutex> lock(myMutex);
        myWaiting = theFrom;
        myCondition.wait(lock, [&] { return mayInsertFrom(theFrom); });
        myWaiting = -1;
        int end = theFrom;
        while (end < int(myFinished.size()) && myFinished[std::size_t(end)])
            ++end;
        return end;
    }

private:
    bool mayInsertFrom(int theFrom) const
    {
        return myFinished[std::size_t(theFrom)] &&
            (myCount == int(myFinished.size()) || myCount > theFrom + FILES_PER_WAKE);
    }

    std::mutex myMutex;
    std::condition_variable myCondition;
    std::vector<bool> myFinished;
    int myCount = 0;
    int myWaiting = -1;
};

} // namespace

RVTemplateLoader::RVTemplateLoader(RVTemplateRegistry *theRegistry)
    : myRegistry(theRegistry)
{
}

RVTemplateLoader::~RVTemplateLoader()
{
    // A refused template is held by nobody but this loader, unless a page of its bundle was
    // taken: then the bundle keeps it.
    const QSet<RVTemplate *> accepted(myAccepted.cbegin(), myAccepted.cend());
    QSet<RVTemplate *> orphans;
    for (RVTemplate *refused : qAsConst(myRefused)) {
        const QList<RVTemplate *> bundle = bundleOf(refused);
        const bool kept =
            std::any_of(bundle.cbegin(), bundle.cend(), [&](RVTemplate *page) { return accepted.contains(page); });
        if (!kept)
            orphans.insert(refused);
    }
    for (RVTemplate *orphan : qAsConst(orphans))
        delete orphan;
    myJobs.clear();
}

void RVTemplateLoader::loadTemplates(const RVProductType &theProductType)
{
    const bool showWaitCursor = mayShowWaitCursor();
    if (showWaitCursor)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    RVTemplateFileManager *manager = RVTemplateFileManager::instance();
    RVTemplateSourceFileList hidden;
    const RVTemplateSourceFileList files = manager->filesToLoad(theProductType, &hidden);
    loadTemplatesParallely(files);
    manager->markFilesLoaded(files + hidden);
    if (showWaitCursor)
        QGuiApplication::restoreOverrideCursor();
}

bool RVTemplateLoader::loadTemplates(const QStringList &thePaths)
{
    const QStringList categories =
        RVFileHandler::convertQDirList2QStringList(RVDirectoryConfig::instance()->allTavelloCategoriesDirectories());
    RVTemplateSourceFileList files;
    for (const QString &path : thePaths) {
        const QFileInfo file(path);
        const QString suffix = file.suffix().toLower();
        if (suffix != QLatin1String("xml") && suffix != QLatin1String("svg"))
            continue;
        if (suffix == QLatin1String("svg") && !RVTemplateSourceFile(path).isSVGMasterFile())
            continue;
        if (!file.isFile() || !RVFileHandler::isInFolder(file, categories))
            continue;
        files.append(RVTemplateSourceFile(path));
    }
    const QList<RVTemplateLoaderLoadingInfo *> infos = loadTemplatesParallely(files);
    RVTemplateFileManager::instance()->markFilesLoaded(files);
    return !infos.isEmpty();
}

QList<RVTemplateLoaderLoadingInfo *> RVTemplateLoader::loadTemplatesParallely(const RVTemplateSourceFileList &theFiles)
{
    QList<RVTemplateLoaderLoadingInfo *> infos;
    if (theFiles.isEmpty())
        return infos;
    RVBackgroundJobRunner runner;
    const auto folders = std::make_shared<RVResolvedPath::Folders>();
    // Shared with the jobs' connections, which outlive this call.
    const auto finished = std::make_shared<FinishedJobs>(theFiles.size());
    const std::size_t first = myJobs.size();
    for (const RVTemplateSourceFile &file : theFiles) {
        auto *info = new RVTemplateLoaderLoadingInfo(QFileInfo(file.fullName()));
        myJobs.emplace_back(new RVJobLoadTemplateFile(info, folders));
        RVJobLoadTemplateFile *job = myJobs.back().get();
        const int index = infos.size();
        QObject::connect(
            job, &RVBackgroundJob::jobFinished, job, [finished, index] { finished->finish(index); },
            Qt::DirectConnection);
        infos.append(info);
        runner.scheduleJob(job);
    }
    // The files' templates go in a run at a time as soon as the files before them are in: the
    // registry takes them while the pool still reads the rest, in the files' order all the same.
    for (int index = 0; index < infos.size();) {
        const int end = finished->waitForRun(index);
        for (; index < end; ++index)
            addTemplatesToRegistry(myJobs[first + std::size_t(index)]->loadingInfo());
    }
    runner.wait();
    return infos;
}

void RVTemplateLoader::addTemplatesToRegistry(RVTemplateLoaderLoadingInfo *theInfo)
{
    const QList<RVTemplate *> templates = theInfo->templates();
    if (templates.size() == 1)
        templates.first()->fileParts().setExclusiveSourceFile(theInfo->file());
    for (RVTemplate *each : templates)
        (myRegistry->insertTemplate(each, true, false) ? myAccepted : myRefused).append(each);
}

int RVTemplateLoader::lastLoadedDesignElementId() const
{
    if (myJobs.empty())
        return 0;
    const QList<RVTemplate *> templates = myJobs.back()->loadingInfo()->templates();
    return templates.isEmpty() ? 0 : templates.last()->designElementID();
}

QSet<RVJigKey> RVTemplateLoader::allLoadedJigs() const
{
    QSet<RVJigKey> keys;
    for (RVTemplateLoaderLoadingInfo *info : loadingInfos()) {
        for (RVTemplate *each : info->templates())
            keys.insert(each->createKey());
    }
    return keys;
}

QFileInfo RVTemplateLoader::fileInTavelloCategories(const QString &theName) const
{
    return RVTemplateFileManager::instance()->fileInTavelloCategories(theName);
}

QList<RVTemplateLoaderLoadingInfo *> RVTemplateLoader::loadingInfos() const
{
    QList<RVTemplateLoaderLoadingInfo *> infos;
    for (const std::unique_ptr<RVJobLoadTemplateFile> &job : myJobs)
        infos.append(job->loadingInfo());
    return infos;
}

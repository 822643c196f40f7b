/*
 * Routes each question about a URL or photo to one of several specialised builders and turns
 * "nobody accepts it" into an empty result. Questions about one URL go to the first builder that
 * accepts it, those about a list of photos to the builder that handles the most of them. Titles
 * and comparable photos are found in two steps: first the source node, then its URL goes through
 * the same choice again. During static initialisation the file also installs an adapter through
 * which the photo lists reach these builders.
 */
#include "foto/builders/RVFotoBuilder.h"

#include "core/kernel/RVInstalled.h"
#include "foto/builders/RVFotoBuilderExternal.h"
#include "foto/builders/RVFotoBuilderFileSet.h"
#include "foto/builders/RVFotoBuilderLocalFile.h"
#include "foto/model/RVFotoListSources.h"
#include "foto/safe/RVFotoSafeContainer.h"
#include "foto/sources/RVFotoSourceTable.h"
#include "foto/sources/RVIPhotoDatabase.h"

namespace {

// Where the photo lists below the builders take the photos of URLs and pasted pixels.
class BuilderListSources : public RVFotoListSources
{
public:
    QList<RVFoto> buildFotos(const QUrl &theUrl) const override
    {
        // Fetching the instance per call keeps installation cheap: the builders and their
        // databases are made only when a list first asks.
        return RVFotoBuilder::instance()->buildFotos(theUrl);
    }
    bool canHandle(const QUrl &theUrl) const override { return RVFotoBuilder::instance()->canHandle(theUrl); }
    QUrl libraryUrl(const QUrl &theUrl, bool theAperture) const override
    {
        RVIPhotoDatabase *library = theAperture ? RVIPhotoDatabase::apertureInstance() : RVIPhotoDatabase::instance();
        return library->transformFileSystemUrlToExternalDatabaseUrlIfPossible(theUrl);
    }
    RVFoto saveChildWithNewBitmap(RVFotoSafeContainer *theContainer, const RVFoto &theFoto, const QImage &theImage,
                                  const RVFotoRelationshipNature &theNature) const override
    {
        return theContainer->saveChildWithNewBitmap(theFoto, theImage, theNature);
    }
};

// Never deleted: background jobs may still ask while the process ends.
[[maybe_unused]] const bool LIST_SOURCES_INSTALLED = RVInstalled<RVFotoListSources>::install(new BuilderListSources);

} // namespace

RVFotoBuilder *RVFotoBuilder::instance()
{
    // Initialised once, even with several threads calling. Nothing that runs while the list is
    // built may call instance() again, as re-entering the initialisation is undefined.
    static auto *theInstance = [] {
        QList<RVFotoBuilderAbstract *> builders {new RVFotoBuilderLocalFile};
        for (const RVFotoSourceTable::Source &source : RVFotoSourceTable::inBuilderOrder())
            builders.append(new RVFotoBuilderExternal(source.database()));
        builders.append(new RVFotoBuilderFileSet);
        return new RVFotoBuilder(builders);
    }();
    return theInstance;
}

RVFotoBuilder::RVFotoBuilder(const QList<RVFotoBuilderAbstract *> &theBuilders)
    : myBuilders(theBuilders)
{
}

RVFotoBuilder::~RVFotoBuilder()
{
    // Frees the builders only; the databases behind the external ones are not theirs to delete.
    qDeleteAll(myBuilders);
}

// The result is borrowed and stays owned by this object; it is null when no builder accepts, so
// callers must check.
const RVFotoBuilderAbstract *RVFotoBuilder::firstAccepting(const QUrl &theUrl) const
{
    for (const RVFotoBuilderAbstract *builder : myBuilders)
        if (builder->canHandle(theUrl))
            return builder;
    return nullptr;
}

QList<RVFoto> RVFotoBuilder::buildFotos(const QUrl &theUrl) const
{
    const RVFotoBuilderAbstract *builder = firstAccepting(theUrl);
    return builder ? builder->buildFotos(theUrl) : QList<RVFoto>();
}

bool RVFotoBuilder::canHandle(const QUrl &theUrl) const
{
    return firstAccepting(theUrl) != nullptr;
}

QString RVFotoBuilder::createAlbumName(const QUrl &theUrl) const
{
    const RVFotoBuilderAbstract *builder = firstAccepting(theUrl);
    return builder ? builder->createAlbumName(theUrl) : QString();
}

const RVFotoBuilderAbstract *RVFotoBuilder::findMatchingHandler(const RVFoto &theFoto) const
{
    return firstAccepting(theFoto.url());
}

RVFotoSourceNode RVFotoBuilder::findBiggestMatchingSource(const RVFoto &theFoto) const
{
    const RVFotoBuilderAbstract *builder = findMatchingHandler(theFoto);
    return builder ? builder->findBiggestMatchingSource(theFoto) : RVFotoSourceNode();
}

const RVFotoBuilderAbstract *RVFotoBuilder::bestMatchingHandler(const RVFotoList &theFotos) const
{
    const RVFotoBuilderAbstract *best = nullptr;
    int bestCount = 0;
    for (const RVFotoBuilderAbstract *builder : myBuilders) {
        const int count = builder->countHandleableFotos(theFotos);
        // Strictly greater, starting from 0: counts of 0, 4 and 4 choose the second builder, and
        // all zeros leave best null.
        if (count > bestCount) {
            best = builder;
            bestCount = count;
        }
    }
    return best;
}

RVFotoSourceNode RVFotoBuilder::findBestMatchingSource(const RVFotoList &theFotos) const
{
    const RVFotoBuilderAbstract *builder = bestMatchingHandler(theFotos);
    // The chosen builder gets the whole list, including photos it cannot handle, so it has to
    // filter for itself.
    return builder ? builder->findBestMatchingSource(theFotos) : RVFotoSourceNode();
}

QString RVFotoBuilder::createAutoTitle(const RVFotoList &theFotos) const
{
    // Without a common source the node is empty, and the title is empty too unless some builder
    // accepts that node's URL.
    return createAlbumName(findBestMatchingSource(theFotos).url());
}

RVFotoList RVFotoBuilder::buildListOfComparableFotos(const QString &thePath) const
{
    return buildFotos(QUrl::fromLocalFile(thePath));
}

RVFotoList RVFotoBuilder::buildListOfComparableFotos(const RVFoto &theFoto) const
{
    return buildFotos(findBiggestMatchingSource(theFoto).url());
}

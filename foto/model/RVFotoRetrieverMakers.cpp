/*
 * Maps the class of a photo key to the function that makes its retriever; add() fills the table
 * and make() looks the class up by typeid.
 */
#include "foto/model/RVFotoRetrieverMakers.h"

#include "foto/log/RVFotoLog.h"
#include "foto/model/RVFotoKey.h"

#include <mutex>
#include <typeinfo>
#include <unordered_map>

namespace {

struct Makers
{
    std::mutex mutex;
    std::unordered_map<std::type_index, RVFotoRetrieverMakers::Maker> byKeyClass;
};

// Built on first use, so add() works from static initialisers in whatever order they run.
Makers &makers()
{
    // Never deleted: background jobs may still make retrievers while the process ends.
    static Makers *const theMakers = new Makers;
    return *theMakers;
}

} // namespace

bool RVFotoRetrieverMakers::add(std::type_index theKeyClass, Maker theMaker)
{
    Makers &all = makers();
    const std::lock_guard<std::mutex> lock(all.mutex);
    // A second maker for the same class replaces the first.
    all.byKeyClass[theKeyClass] = std::move(theMaker);
    return true;
}

RVFotoRetrieverInterface *RVFotoRetrieverMakers::make(const RVFotoKey &theKey)
{
    // Copied out so that the maker runs without the mutex and may itself call add() or make().
    Maker maker;
    {
        Makers &all = makers();
        const std::lock_guard<std::mutex> lock(all.mutex);
        const auto found = all.byKeyClass.find(std::type_index(typeid(theKey)));
        if (found != all.byKeyClass.end())
            maker = found->second;
    }
    if (!maker) {
        qCWarning(rvFotoLog) << "RVFotoRetrieverMakers::make: no retriever for keys of class" << typeid(theKey).name();
        return nullptr;
    }
    return maker(theKey);
}

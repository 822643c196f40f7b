#pragma once

#include "rvfoto_export.h"

#include <functional>
#include <typeindex>
#include <typeinfo>

class RVFotoKey;
class RVFotoRetrieverInterface;

/*
 * The maker of the retriever interface of each class of photo key. The retrievers sit
 * above the photo model, so each registers the maker for its key class when the library
 * loads (add), and a key's createRetrieverInterface() asks here (make) instead of naming
 * the retriever.
 */
class RVFOTO_EXPORT RVFotoRetrieverMakers
{
public:
    using Maker = std::function<RVFotoRetrieverInterface *(const RVFotoKey &)>;

    /// Registers theMaker for keys of exactly the class Key; true, for a static initialiser.
    template <class Key, class KeyMaker>
    static bool add(KeyMaker theMaker)
    {
        return add(typeid(Key),
                   [theMaker](const RVFotoKey &theKey) { return theMaker(static_cast<const Key &>(theKey)); });
    }
    static bool add(std::type_index theKeyClass, Maker theMaker);
    /// A new interface owned by the caller; null, with a warning, for a key class that has
    /// no maker.
    static RVFotoRetrieverInterface *make(const RVFotoKey &theKey);
};

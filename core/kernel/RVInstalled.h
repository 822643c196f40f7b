#pragma once

#include <QtGlobal>

#include <atomic>

/*
 * The one object of an interface that a higher folder of a library installs when the
 * library loads, for the lower folders, which may not name the classes above them. Its
 * pointer is constant-initialised: empty before any static initialiser runs. Symbols are
 * hidden, so each shared library that instantiates it has a pointer of its own: install and
 * read one interface within one library's sources.
 */
template <class Interface>
class RVInstalled
{
public:
    static const Interface &get()
    {
        const Interface *object = ourObject.load(std::memory_order_acquire);
        Q_ASSERT(object);
        return *object;
    }

    /// Installs theObject (not owned; it lives until the process ends); true, for a static
    /// initialiser.
    static bool install(const Interface *theObject)
    {
        ourObject.store(theObject, std::memory_order_release);
        return true;
    }

private:
    static inline std::atomic<const Interface *> ourObject {nullptr};
};

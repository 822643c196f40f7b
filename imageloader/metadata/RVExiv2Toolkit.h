#pragma once

#include "rvimageloader_export.h"

#include <mutex>

/*
 * The one way into exiv2's XMP toolkit. exiv2 does not initialise the toolkit
 * thread-safely, and only a lock function handed over at initialisation makes its namespace
 * registrations safe; so every user of exiv2 calls initialize() before its first exiv2
 * call, and registers XMP namespaces only through this class.
 *
 * That lock does not make XMP work on several threads safe: writing a packet registers
 * its namespaces anew (each one dropped and added again), and a parse or write on another
 * thread at that moment fails on an "unregistered" namespace. So every exiv2 call that
 * parses or writes XMP, reading or writing a file's metadata included, runs under
 * lockXmp(), the same lock that exiv2 takes for its registrations.
 */
class RVIMAGELOADER_EXPORT RVExiv2Toolkit
{
public:
    /// The system's own XMP namespace: keys of the form Xmp.RUMA.* are stored in photos.
    static constexpr const char *ourRumaPrefix = "RUMA";
    static constexpr const char *ourRumaNamespace = "namespaceRUMA/";

    /// The first call, from any thread, initialises the XMP toolkit with the lock function
    /// and registers the RUMA namespace; every later call returns at once.
    static void initialize();

    /// Holds the XMP lock for the caller's scope, after initialize(). Re-entrant: exiv2
    /// takes it again for the registrations inside a parse or write.
    static std::unique_lock<std::recursive_mutex> lockXmp();
};

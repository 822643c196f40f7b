/*
 * Gives the abstract download source its destructor; the photo lookup and download are left to
 * subclasses.
 */
#include "foto/sources/RVExternalRemoteDatabase.h"

RVExternalRemoteDatabase::~RVExternalRemoteDatabase() = default;

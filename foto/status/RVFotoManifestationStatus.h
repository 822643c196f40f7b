#pragma once

/// Whether a photo's file exists yet.
enum RVFotoManifestationStatus : int {
    MANIFESTATION_NONE = 0,    ///< no status: the answer for an invalid photo
    MANIFESTATION_WAITING = 1, ///< the file is being produced
    MANIFESTATION_DONE = 2,    ///< the file exists; every photo's default
    MANIFESTATION_FAILED = 4   ///< producing the file failed
};

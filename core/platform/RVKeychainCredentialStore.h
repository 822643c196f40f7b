#pragma once

#include "core/platform/RVCredentialStore.h"

namespace QKeychain {
class Job;
}

/*
 * The credential store backed by QtKeychain (the desktop's secret service or wallet), with
 * the insecure file fallback switched off. Each operation runs one keychain job in a local
 * event loop and gives up after ourTimeoutSeconds, for a secret service that never answers.
 */
class RVKeychainCredentialStore : public RVCredentialStore
{
public:
    static constexpr int ourTimeoutSeconds = 10;

    ReadResult readSecret(const QString &theKey, QString *theSecret) override;
    bool writeSecret(const QString &theKey, const QString &theSecret) override;

private:
    /// Runs the job to its end; false when it timed out.
    static bool run(QKeychain::Job *theJob, const QString &theKey);
};

#pragma once

#include "rvcore_export.h"

#include <QString>

/*
 * The platform's secure store for secrets (the desktop keychain or a secret service), one
 * entry per key under the application's name: the proxy password, and the logins of the
 * customer record and the online photo services.
 *
 * Nothing falls back to clear text: a store that cannot be reached fails, and the caller
 * keeps what it had. Secrets never reach the log. The operations block the calling thread
 * until the store answers, and may be called from any thread.
 *
 * The platform's store is used unless another one is put in its place (tests, where no
 * secret service runs).
 */
class RVCORE_EXPORT RVCredentialStore
{
public:
    enum class ReadResult { Found, NotFound, Failed };

    /// The store in use.
    static RVCredentialStore *instance();
    /// Puts theStore in place of the platform's until it is replaced again; null restores
    /// the platform's. Not owned.
    static void replaceInstance(RVCredentialStore *theStore);

    virtual ~RVCredentialStore();

    /// Sets *theSecret only when the entry was found.
    virtual ReadResult readSecret(const QString &theKey, QString *theSecret) = 0;
    /// An empty secret removes the entry. False when the store did not take the change.
    virtual bool writeSecret(const QString &theKey, const QString &theSecret) = 0;

protected:
    RVCredentialStore() = default;
};

#pragma once

#include "core/platform/RVCredentialStore.h"

#include <QHash>
#include <QString>

#include <mutex>

/// An in-memory credential store that stands in for the platform's while it lives (CI has no
/// secret service), and that can be made to fail. Header-only: it needs libRVCore, which
/// only the tests that include it link.
class RVFakeCredentialStore : public RVCredentialStore
{
public:
    RVFakeCredentialStore()
        : myPrevious(instance())
    {
        replaceInstance(this);
    }

    ~RVFakeCredentialStore() override { replaceInstance(myPrevious); }

    /// Every later operation fails while set; the entries stay.
    void setFailing(bool theFailing)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myFailing = theFailing;
    }

    QHash<QString, QString> entries() const
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return myEntries;
    }

    ReadResult readSecret(const QString &theKey, QString *theSecret) override
    {
        std::lock_guard<std::mutex> lock(myMutex);
        if (myFailing)
            return ReadResult::Failed;
        const auto found = myEntries.constFind(theKey);
        if (found == myEntries.constEnd())
            return ReadResult::NotFound;
        *theSecret = found.value();
        return ReadResult::Found;
    }

    bool writeSecret(const QString &theKey, const QString &theSecret) override
    {
        std::lock_guard<std::mutex> lock(myMutex);
        if (myFailing)
            return false;
        if (theSecret.isEmpty())
            myEntries.remove(theKey);
        else
            myEntries.insert(theKey, theSecret);
        return true;
    }

private:
    RVCredentialStore *const myPrevious;
    mutable std::mutex myMutex;
    QHash<QString, QString> myEntries;
    bool myFailing = false;
};

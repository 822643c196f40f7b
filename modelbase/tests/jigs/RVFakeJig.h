/*
 * Supplies a fake design element and a fake registry, so that key, lookup and status tests need no
 * real content. A test adds elements and passes the registry to RVJigRegistry::addRegistry()
 * itself; the constructor enters nothing. The registry owns its elements, so the pointers from
 * add() and find() are valid only as long as it lives.
 */
#pragma once

#include "modelbase/jigs/RVJig.h"
#include "modelbase/jigs/RVJigKey.h"
#include "modelbase/jigs/RVJigRegistry.h"
#include "modelbase/jigs/RVJigRegistryAbstract.h"

#include <QFileInfo>
#include <QHash>
#include <QList>

#include <memory>
#include <mutex>
#include <vector>

// A design element with chosen files, named by type, id and name alone.
class RVFakeJig : public RVJig
{
public:
    RVFakeJig(RVJigType theType, int theId, const QString &theName = QStringLiteral("-"),
              const QList<QFileInfo> &theFiles = {})
        : RVJig(theType, theId)
        , myName(theName)
        , myFiles(theFiles)
    {
    }
    RVJigKey createKey() const override
    {
        return RVJigKey(QStringLiteral("fake.xml"), myName, jigType(), designElementID());
    }
    QList<QFileInfo> associatedFiles() const override { return myFiles; }
    // An element stands for itself alone. The cast is needed because the list holds non-const
    // pointers while the method is const.
    QList<RVJig *> effectiveJigs() const override { return {const_cast<RVFakeJig *>(this)}; }
    bool mayBeRemoved() const override { return true; }

private:
    QString myName;
    QList<QFileInfo> myFiles;
};

// A registry of fake elements for the given types; it enters itself when asked.
class RVFakeJigRegistry : public RVJigRegistryAbstract
{
public:
    explicit RVFakeJigRegistry(const QList<RVJigType> &theTypes)
        : myTypes(theTypes)
    {
    }
    RVFakeJig *add(RVJigType theType, int theId, const QString &theName = QStringLiteral("-"),
                   const QList<QFileInfo> &theFiles = {})
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        myJigs.push_back(std::make_unique<RVFakeJig>(theType, theId, theName, theFiles));
        // The pointer stays valid when the vector grows, since only the unique_ptr moves, not the
        // element.
        return myJigs.back().get();
    }
    RVJig *find(const RVJigKey &theKey) const override
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        // Of two elements with equal keys the one added first is found.
        for (const auto &jig : myJigs) {
            if (jig->createKey() == theKey)
                return jig.get();
        }
        return nullptr;
    }
    QList<RVJigType> supportedJigs() const override { return myTypes; }

private:
    QList<RVJigType> myTypes;
    // Mutable so that the const find() can lock it.
    mutable std::mutex myMutex;
    std::vector<std::unique_ptr<RVFakeJig>> myJigs;
};

#pragma once

#include "core/config/RVDirectoryConfig.h"

#include <QString>

/// Points the directory layout at fixture folders and restores its paths when destroyed.
/// Header-only: it needs libRVCore, which only the tests that include it link.
class RVResourceOverride
{
public:
    RVResourceOverride()
        : mySavedResources(RVDirectoryConfig::instance()->resourcePath())
        , mySavedWritable(RVDirectoryConfig::instance()->writeableResourcePath())
    {
    }

    ~RVResourceOverride()
    {
        RVDirectoryConfig *config = RVDirectoryConfig::instance();
        config->setResourcePath(mySavedResources);
        config->setWriteableResourcePath(mySavedWritable);
        config->setUseWriteableResourceDir(true);
    }

    /// The shipped resources, and the writable copy unless theWritable is empty.
    bool point(const QString &theResources, const QString &theWritable = QString()) const
    {
        RVDirectoryConfig *config = RVDirectoryConfig::instance();
        return config->setResourcePath(theResources) &&
            (theWritable.isEmpty() || config->setWriteableResourcePath(theWritable));
    }

    const QString &savedResources() const { return mySavedResources; }
    const QString &savedWritable() const { return mySavedWritable; }

private:
    const QString mySavedResources;
    const QString mySavedWritable;
};

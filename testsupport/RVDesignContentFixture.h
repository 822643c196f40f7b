#pragma once

#include "core/config/RVDirectoryConfig.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

/*
 * A temporary resource folder with a "tavello" design-content tree, set as the resource
 * path for the test and restored afterwards. Shared by the libraries whose tests read
 * design content (SVG and CSS, themes).
 */
class RVDesignContentFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myTree.isValid());
        myPreviousResourcePath = RVDirectoryConfig::instance()->resourcePath();
        QDir().mkpath(myTree.path(QStringLiteral("tavello/categories")));
        RVDirectoryConfig::instance()->setResourcePath(myTree.path());
        RVDirectoryConfig::instance()->invalidateTavelloDirCache();
    }

    void TearDown() override
    {
        RVDirectoryConfig::instance()->setResourcePath(myPreviousResourcePath);
        RVDirectoryConfig::instance()->invalidateTavelloDirCache();
    }

    /// Writes a file below the design-content folder "tavello"; returns its absolute path.
    QString writeContent(const QString &theRelativePath, const QByteArray &theContent) const
    {
        return myTree.write(QStringLiteral("tavello/") + theRelativePath, theContent);
    }

    QString contentPath(const QString &theRelativePath = QString()) const
    {
        return myTree.path(QStringLiteral("tavello/") + theRelativePath);
    }

    RVTestTree myTree;
    QString myPreviousResourcePath;
};

/*
 * Loads theme and XML2 files at the same time on a job pool and compares the result with loading
 * each file alone. The pooled run has to come first and in a fresh process, because an earlier
 * load would already have set up the shared theme reader.
 */
#include "templates/readers/RVTemplateFactoryTheme.h"
#include "templates/tests/readers/RVTemplateContentTree.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestWatchdog.h"

#include <gtest/gtest.h>

namespace {
const int JOBS = 16;

class RVTemplateReadersConcurrency : public RVTemplateContentTree
{
protected:
    // The thumbnail path is compared along with the unique name, so a template that got another
    // file's folder shows up as well.
    static QStringList uniqueNames(const QList<RVTemplate *> &theTemplates)
    {
        QStringList names;
        for (const RVTemplate *created : theTemplates)
            names << created->uniqueName() + QLatin1Char('|') + created->thumbnailPath().filePath();
        return names;
    }
};
} // namespace

/// Theme and XML2 files read at once, the shared theme reader first used by the pool's
/// workers, give what one thread reads afterwards.
TEST_F(RVTemplateReadersConcurrency, ThemeAndXML2FilesAtOnce)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVMessageCapture quiet(QtDebugMsg);
    const RVTestWatchdog watchdog(300);
    QStringList paths;
    // Odd numbers become XML2 files and even ones theme files, eight of each, so both readers are
    // busy together.
    for (int i = 0; i < JOBS; ++i) {
        paths << (i % 2 ? writeContent(QStringLiteral("categories/layouts/l%1.xml").arg(i), XML2)
                        : writeContent(QStringLiteral("categories/themes/c%1.xml").arg(i), CONTENTS));
    }
    RVBackgroundJobManager::setPoolSize(JOBS);
    const QList<QList<RVTemplate *>> pooled = loadOnThePool(paths);
    ASSERT_EQ(pooled.size(), JOBS);
    for (int i = 0; i < JOBS; ++i) {
        const QList<RVTemplate *> alone = load(paths.at(i));
        EXPECT_EQ(alone.size(), 4) << i;
        EXPECT_EQ(uniqueNames(pooled.at(i)), uniqueNames(alone)) << i;
    }
    EXPECT_EQ(RVTemplateFactoryTheme::instance(), RVTemplateFactoryTheme::instance());
}

#include "core/jobs/RVBackgroundJobManager.h"
#include "templates/readers/RVJobLoadTemplateFile.h"
#include "templates/readers/RVTemplateLoaderLoadingInfo.h"
#include "templates/tests/readers/RVSVGTemplateFixture.h"
#include "testsupport/RVMessageCapture.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {
const int FILES = 500;
const int WORKERS = 32;

class RVJobLoadTemplateFileConcurrency : public RVSVGTemplateFixture
{
protected:
    /// The unique names of what the jobs read; the templates are kept until the test ends.
    QSet<QString> takeNames(const std::vector<std::unique_ptr<RVJobLoadTemplateFile>> &theJobs)
    {
        QSet<QString> names;
        for (const auto &job : theJobs) {
            for (RVTemplate *created : job->loadingInfo()->templates()) {
                names.insert(created->uniqueName());
                myTemplates.push_back(created);
            }
        }
        return names;
    }
};
} // namespace

/// The pool's workers read the files at once and get what one thread gets.
TEST_F(RVJobLoadTemplateFileConcurrency, PoolReadsTheSameTemplatesAsOneThread)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVMessageCapture quiet(QtDebugMsg);
    const QString layers[] = {
        QStringLiteral("<g ruma:layertype=\"reference\"><image ruma:hiresref=\"hires.png\"/></g>"
                       "<g ruma:layertype=\"transfer\"><image x=\"1\" y=\"2\" width=\"30\" height=\"20\" "
                       "transform=\"rotate(30,10,10) translate(4,5)\"/></g>"),
        QStringLiteral("<g ruma:layertype=\"render\"><ruma:textarea x=\"1\" y=\"1\" width=\"9\" height=\"9\" "
                       "style=\"font-size:12px\">Ihr Text</ruma:textarea><rect width=\"5\" height=\"5\"/></g>"
                       "<g ruma:layertype=\"reference\"><image ruma:previewref=\"hires.png\"/></g>"),
        QStringLiteral("<g ruma:layertype=\"transfer\"><image x=\"1\" y=\"2\" width=\"30\" height=\"20\"/></g>"
                       "<g ruma:layertype=\"bogus\"/>"),
    };
    QStringList paths;
    for (int i = 0; i < FILES; ++i)
        paths << writeTemplate(QStringLiteral("t%1.svg").arg(i), svg(QString(), layers[i % 3]));

    std::vector<std::unique_ptr<RVJobLoadTemplateFile>> alone;
    for (const QString &path : paths) {
        alone.emplace_back(new RVJobLoadTemplateFile(new RVTemplateLoaderLoadingInfo(QFileInfo(path))));
        alone.back()->run();
    }
    const QSet<QString> expected = takeNames(alone);
    // Two templates from each file but every third, whose unknown layer is a format error.
    ASSERT_EQ(expected.size(), 2 * (FILES - FILES / 3));

    RVBackgroundJobManager::setPoolSize(WORKERS);
    std::vector<std::unique_ptr<RVJobLoadTemplateFile>> pooled;
    for (const QString &path : paths) {
        pooled.emplace_back(new RVJobLoadTemplateFile(new RVTemplateLoaderLoadingInfo(QFileInfo(path))));
        pooled.back()->schedule();
    }
    for (const auto &job : pooled)
        job->waitUntilReleased();
    EXPECT_EQ(takeNames(pooled), expected);
}

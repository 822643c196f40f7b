#include "modelbase/categories/RVCategoryType.h"
#include "modelbase/pickers/RVContentListDelegate.h"
#include "templates/pickers/RVCategoryGroupListModel.h"
#include "templates/pickers/RVCategoryGroupListView.h"
#include "templates/pickers/RVTemplateListModel.h"
#include "templates/pickers/RVTemplateListView.h"
#include "templates/tests/pickers/RVPickerFixture.h"
#include "testsupport/RVTestWatchdog.h"

#include <QCoreApplication>

class RVTemplatePickerConcurrency : public RVPickerFixture
{
};

TEST_F(RVTemplatePickerConcurrency, PickersGoWhileTheirPicturesAreDrawn)
{
    RVTestWatchdog watchdog(120);
    RVTemplate *layout = registered(JIG_TYPE_LAYOUT, QStringLiteral("layout"), 1, 1);
    layout->setThematicCategories(RVThematicCategorySet(QStringList({"Gruppe"})), CATEGORY_TYPE_PATH);
    layout->setThematicCategories(RVThematicCategorySet(QStringList({"2"})), CATEGORY_TYPE_EXAMPLE_TEMPLATE);
    RVBackgroundJobManager *manager = RVBackgroundJobManager::instance();
    manager->suspendQueue();
    {
        RVTemplateListModel templates;
        RVTemplateListView templateView;
        templateView.setModel(&templates);
        templates.setFilter(layoutFilter(), true);
        ASSERT_EQ(templates.rowCount(), 1);
        RVCategoryGroupListModel groups {RVProductContext(RVProductType(PRODUCT))};
        RVCategoryGroupListView groupView;
        groupView.setModel(&groups);
        groups.setGroupList({RVThematicCategory(QStringLiteral("Gruppe"), QString())});
        ASSERT_EQ(groups.templatesAt(0), RVTemplateList({layout}));
        // Each size is a key of its own, so a job of its own, waiting in the queue.
        for (int i = 0; i < 100; ++i) {
            qobject_cast<RVContentListDelegate *>(templateView.itemDelegate())
                ->thumbnail(QSize(20 + i, 20), templates.index(0));
            qobject_cast<RVContentListDelegate *>(groupView.itemDelegate())
                ->thumbnail(QSize(20 + i, 30), groups.index(0));
        }
        EXPECT_GE(manager->countWaitingJobs(), 200);
    }
    manager->resumeQueue();
    waitForJobs();
    // The finished pictures' signals, queued to the models that are gone.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_GT(cache()->currentCacheSize(), 0) << "the pictures were drawn";
}

/*
 * Fills a combo box with one row per photo source from a model that the box holds itself.
 */
#include "foto/controllers/RVFotoSourceControllerComboBox.h"

#include "foto/controllers/RVFotoSourceController.h"

namespace {
const int MAX_VISIBLE_ITEMS = 20;
}

RVFotoSourceControllerComboBox::RVFotoSourceControllerComboBox(QWidget *theParent)
    : QComboBox(theParent)
{
    setModel(&myModel);
    setMaxVisibleItems(MAX_VISIBLE_ITEMS);
}

void RVFotoSourceControllerComboBox::publishServices(const QList<RVFotoSourceController *> &theControllers)
{
    // Without this a second publishing, as after a reload, would list the sources twice.
    myModel.clear();
    for (const RVFotoSourceController *controller : theControllers) {
        auto *item = new QStandardItem(controller->icon(), controller->title());
        item->setData(controller->internalId(), Qt::UserRole + 1);
        myModel.appendRow(item);
    }
}

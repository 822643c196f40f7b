#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/panels/VDDefaultKeywordsWidget.h"
#include "viewer/panels/VDMetaDataSearchWidget.h"
#include "viewer/panels/VDMetaDataWidget.h"
#include "viewer/window/RVDockWidgetRegistry.h"

#include <QAction>

// The metadata filter, photo information and keyword docks; the latter two change the photos
// of the main list, to whose slots they are bound for the life of the program.

namespace {

const QString ourMetaDataSearchKey = QStringLiteral("RVMetaDataSearchWidget");
const QString ourMetaDataKey = QStringLiteral("RVMetaDataWidget");
const QString ourDefaultKeywordsKey = QStringLiteral("RVDefaultKeywordsDockWidget");

VDPhotoList *mainSelection()
{
    return VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"));
}

} // namespace

void RVDockWidgetRegistry::createMetaDataSearchWidget()
{
    enter(new VDMetaDataSearchWidget(nullptr), QStringLiteral("MetaDataSearchDockWidget"));
}

void RVDockWidgetRegistry::createMetaDataWidget()
{
    auto *dock = new VDMetaDataWidget(nullptr);
    enter(dock, QStringLiteral("MetaDataViewDockWidget"));
    dock->hideSaveButtons();
    connect(dock, SIGNAL(addKeywords(QStringList)), mainSelection(), SLOT(addKeywordsToAllPhotos(QStringList)));
    connect(dock, SIGNAL(setKeywords(QStringList)), mainSelection(), SLOT(setKeywordsForAllPhotos(QStringList)));
    connect(dock, SIGNAL(adjustDateTimeBy(int, int, int, int)), mainSelection(),
            SLOT(adjustDateTimeForAllPhotos(int, int, int, int)));
    connect(dock, SIGNAL(setCopyrightInformation(QString, QString)), mainSelection(),
            SLOT(setCopyrightInformationForAllPhotos(QString, QString)));
}

void RVDockWidgetRegistry::createDefaultKeywordsWidget()
{
    auto *dock = new VDDefaultKeywordsWidget(nullptr);
    enter(dock, QStringLiteral("DefaultKeywordsDockWidget"));
    connect(dock, SIGNAL(addKeyword(QString)), mainSelection(), SLOT(addKeyword(QString)));
    connect(dock, SIGNAL(addKeywordToAllPhotos(QString)), mainSelection(), SLOT(addKeywordToAllPhotos(QString)));
    connect(dock, SIGNAL(removeKeywordsFromAllPhotos(QStringList)), mainSelection(),
            SLOT(removeKeywordsFromAllPhotos(QStringList)));
}

VDMetaDataSearchWidget *RVDockWidgetRegistry::metaDataSearchWidget() const
{
    return dock<VDMetaDataSearchWidget>(ourMetaDataSearchKey);
}

VDMetaDataWidget *RVDockWidgetRegistry::metaDataWidget() const
{
    return dock<VDMetaDataWidget>(ourMetaDataKey);
}

VDDefaultKeywordsWidget *RVDockWidgetRegistry::defaultKeywordsWidget() const
{
    return dock<VDDefaultKeywordsWidget>(ourDefaultKeywordsKey);
}

QAction *RVDockWidgetRegistry::metaDataSearchVisibilityAction() const
{
    return myVisibilityActions.value(ourMetaDataSearchKey);
}

QAction *RVDockWidgetRegistry::metaDataVisibilityAction() const
{
    return myVisibilityActions.value(ourMetaDataKey);
}

QAction *RVDockWidgetRegistry::defaultKeywordsVisibilityAction() const
{
    return myVisibilityActions.value(ourDefaultKeywordsKey);
}

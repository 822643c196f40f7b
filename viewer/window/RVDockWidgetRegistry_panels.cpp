/*
 * Supplies RVDockWidgetRegistry with the docks that deal with metadata and keywords.
 * createDockWidgets() runs the create methods, which file their docks through enter(); two of them
 * then forward what the user asks for in the dock to the main photo list. The getters find docks
 * and actions by the keys below.
 */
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

// Must match the object names of the docks, as enter() files them under those.
const QString META_DATA_SEARCH_KEY = QStringLiteral("RVMetaDataSearchWidget");
const QString META_DATA_KEY = QStringLiteral("RVMetaDataWidget");
const QString DEFAULT_KEYWORDS_KEY = QStringLiteral("RVDefaultKeywordsDockWidget");

// Looked up anew for each connection, which then stays with the list object returned at that
// moment.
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
    // These connections are matched by their text at run time: a renamed signal or slot still
    // compiles and merely logs a warning. This one and the next both carry a QStringList, so
    // swapping their slots would not even do that, and adding keywords would turn into setting
    // them.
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
    // addKeyword and addKeywordToAllPhotos both pass one QString but reach different slots, so
    // keep the pairs together.
    connect(dock, SIGNAL(addKeyword(QString)), mainSelection(), SLOT(addKeyword(QString)));
    connect(dock, SIGNAL(addKeywordToAllPhotos(QString)), mainSelection(), SLOT(addKeywordToAllPhotos(QString)));
    connect(dock, SIGNAL(removeKeywordsFromAllPhotos(QStringList)), mainSelection(),
            SLOT(removeKeywordsFromAllPhotos(QStringList)));
}

VDMetaDataSearchWidget *RVDockWidgetRegistry::metaDataSearchWidget() const
{
    // Null if no dock of this type is filed under the key.
    return dock<VDMetaDataSearchWidget>(META_DATA_SEARCH_KEY);
}

VDMetaDataWidget *RVDockWidgetRegistry::metaDataWidget() const
{
    return dock<VDMetaDataWidget>(META_DATA_KEY);
}

VDDefaultKeywordsWidget *RVDockWidgetRegistry::defaultKeywordsWidget() const
{
    return dock<VDDefaultKeywordsWidget>(DEFAULT_KEYWORDS_KEY);
}

QAction *RVDockWidgetRegistry::metaDataSearchVisibilityAction() const
{
    return myVisibilityActions.value(META_DATA_SEARCH_KEY);
}

QAction *RVDockWidgetRegistry::metaDataVisibilityAction() const
{
    return myVisibilityActions.value(META_DATA_KEY);
}

QAction *RVDockWidgetRegistry::defaultKeywordsVisibilityAction() const
{
    return myVisibilityActions.value(DEFAULT_KEYWORDS_KEY);
}

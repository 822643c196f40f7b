#include "RVDockWidgetRegistry.h"

#include <QAction>

// The panels of the photo information, keyword and filter docks, which act on the main list.

namespace {

const QString ourMetaDataSearchKey = QStringLiteral("RVMetaDataSearchWidget");
const QString ourMetaDataKey = QStringLiteral("RVMetaDataWidget");
const QString ourDefaultKeywordsKey = QStringLiteral("RVDefaultKeywordsDockWidget");

/// Stands in for a panel until the panels exist.
QDockWidget *panel(const QString &theObjectName, const QString &theTitle)
{
    auto *dock = new QDockWidget(theTitle);
    dock->setObjectName(theObjectName);
    return dock;
}

} // namespace

void RVDockWidgetRegistry::createMetaDataSearchWidget()
{
    enter(panel(ourMetaDataSearchKey, QStringLiteral(" Filtern nach Metadaten")),
          QStringLiteral("MetaDataSearchDockWidget"));
}

void RVDockWidgetRegistry::createMetaDataWidget()
{
    enter(panel(ourMetaDataKey, QStringLiteral(" Fotoinformationen")), QStringLiteral("MetaDataViewDockWidget"));
}

void RVDockWidgetRegistry::createDefaultKeywordsWidget()
{
    enter(panel(ourDefaultKeywordsKey, QStringLiteral(" Schlagworte")), QStringLiteral("DefaultKeywordsDockWidget"));
}

VDMetaDataSearchWidget *RVDockWidgetRegistry::metaDataSearchWidget() const
{
    return nullptr;
}

VDMetaDataWidget *RVDockWidgetRegistry::metaDataWidget() const
{
    return nullptr;
}

VDDefaultKeywordsWidget *RVDockWidgetRegistry::defaultKeywordsWidget() const
{
    return nullptr;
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

#pragma once

#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateRegistry.h"

#include <QSet>

/// Empties the registry and deletes what it held, bundle pages included: the registry deletes
/// no template, and loaded templates belong to whoever loaded them.
inline void rvDeleteRegisteredTemplates()
{
    RVTemplateRegistry *registry = RVTemplateRegistry::instance();
    QSet<RVTemplate *> owned;
    for (RVTemplate *each : registry->getTemplates()) {
        owned.insert(each);
        for (RVTemplate *page = each->firstBundleTemplate(); page; page = page->nextBundleTemplate())
            owned.insert(page);
    }
    registry->clear();
    qDeleteAll(owned);
}

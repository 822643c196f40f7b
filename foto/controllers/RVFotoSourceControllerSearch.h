#pragma once

#include "foto/controllers/RVFotoSourceController.h"
#include "foto/sources/RVFotoSourceNodeSearch.h"

/// The controller of the last search's results, a flat list that the host fills.
class RVFOTO_EXPORT RVFotoSourceControllerSearch : public RVFotoSourceController
{
    Q_OBJECT

public:
    explicit RVFotoSourceControllerSearch(QObject *theParent);

    QString title() const override;
    QIcon icon() const override;
    QString internalId() const override;
    /// The current results, whatever the index.
    RVFotoSourceNode node(const QModelIndex &theIndex) override;
    RVFotoSourceNode findContainingNode(const RVFoto &theFoto) const override;
    bool isSearchUrl(const QUrl &theUrl) const;
    int affinity(const QUrl &theUrl) const;
    int affinity(const RVFotoSourceNode &theNode) const override;
    /// 1 for a result, -100 otherwise.
    int affinity(const RVFoto &theFoto) const override;
    /// Takes over the results and publishes them.
    void setNode(const RVFotoSourceNodeSearch &theNode);
    void broadcastCurrentFotoList();

private:
    RVFotoSourceNode myNode;
};

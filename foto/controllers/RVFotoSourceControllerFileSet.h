#pragma once

#include "foto/controllers/RVFotoSourceController.h"

/// The controller of a named photo list, such as the photos marked for ordering; it follows
/// the list's string set while the program runs.
class RVFOTO_EXPORT RVFotoSourceControllerFileSet : public RVFotoSourceController
{
    Q_OBJECT

public:
    RVFotoSourceControllerFileSet(QObject *theParent, const QString &theTitle, const QString &theHost,
                                  const QString &theListName);

    QString title() const override;
    QIcon icon() const override;
    QString internalId() const override;
    RVFotoSourceNode node(const QModelIndex &theIndex) override;
    RVFotoSourceNode findContainingNode(const RVFoto &theFoto) const override;
    /// 1 when the set holds the photo, else 0.
    int affinity(const RVFoto &theFoto) const override;
    /// 1 for the set's own "fotoset" URL, else -1.
    int affinity(const RVFotoSourceNode &theNode) const override;
    void broadcastCurrentFotoList();

public slots:
    void addFoto(const QString &theFoto);
    void removeFoto(const QString &theFoto);
    void setFotos(const RVFotoList &theFotos);
    void showFotoSet();

private:
    const QString myTitle;
    const QString myHost;
    RVFotoSourceNode myNode;
};

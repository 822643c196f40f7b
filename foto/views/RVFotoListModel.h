#pragma once

#include "foto/model/RVFotoSortOption.h"
#include "foto/views/RVFotoListModelAbstract.h"
#include "rvfoto_export.h"

#include <QSet>

/*
 * The photo list behind the explorer's views: an ordered list of photo handles, kept in
 * the chosen order after every change. Every insertion sorts and resets the model twice,
 * so it suits lists a user browses, not bulk edits row by row.
 */
class RVFOTO_EXPORT RVFotoListModel : public RVFotoListModelAbstract
{
    Q_OBJECT

public:
    explicit RVFotoListModel(QObject *theParent = nullptr);
    ~RVFotoListModel() override;

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &theIndex, int theRole = Qt::DisplayRole) const override;

    RVFotoList fotos() const override { return myFotos; }
    RVFotoList fotos(const QList<QModelIndex> &theIndexes) const override;
    RVFoto foto(int theRow) const override;
    using RVFotoListModelAbstract::foto;
    QModelIndex modelIndex(const RVFoto &theFoto) const override;
    int rotation() const override { return myRotation; }

    /// Sorts, then the count signals and a reset.
    virtual void wrapUpMoreItems();

    RVFotoList fotoList() const { return myFotos; }
    QSet<RVFoto> createFotoSet(const QList<QModelIndex> &theIndexes) const;
    RVFotoList videos() const;
    RVFotoSortOption autoSortOption() const { return myAutoSortOption; }
    /// Drops the photos from the caches, so that they load again.
    void refresh(const RVFotoList &theFotos);
    void sortBy(RVFotoSortOption theOption);
    void autoSort();
    QString toolTip(const RVFoto &theFoto) const;

public slots:
    void insert(const RVFotoList &theList) override;
    void insert(const RVFoto &theFoto) override;
    /// Photos repeated inside the list stay repeated.
    void insertUnique(const RVFotoList &theList) override;
    void insertUnique(const RVFoto &theFoto) override;
    void removeFotos(const RVFotoList &theFotos) override;
    void setFotoList(const RVFotoList &theList);
    /// Reloads what is shown; the next inserted list is reloaded once more.
    void pleaseRefresh();
    void sortByDate();
    void sortByName();
    void sortByRating();
    void setAutoSortOption(RVFotoSortOption theOption);
    void setRotation(int theNewRotation);

signals:
    void sortingFinished(RVFotoSortOption theOption);

private:
    RVFotoList myFotos;
    bool myRefreshPending;
    RVFotoSortOption myAutoSortOption;
    int myRotation;
};

#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "foto/notification/RVFotoChangeListener.h"
#include "rvfoto_export.h"

#include <QAbstractListModel>
#include <QList>
#include <QModelIndex>
#include <QSize>

/*
 * The item-model interface of every photo list: three columns (file, capture time,
 * rating), flat rows, and a change listener whose events become dataChanged of the row.
 * Views and delegates cast to it, so the order of the virtual functions below is part of
 * the library's interface.
 */
class RVFOTO_EXPORT RVFotoListModelAbstract : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit RVFotoListModelAbstract(QObject *theParent = nullptr);
    ~RVFotoListModelAbstract() override;

    int columnCount(const QModelIndex &theParent = QModelIndex()) const override;
    QVariant headerData(int theSection, Qt::Orientation theOrientation, int theRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &theIndex) const override;

    virtual RVFotoList fotos() const = 0;
    virtual RVFotoList fotos(const QList<QModelIndex> &theIndexes) const = 0;
    virtual RVFoto foto(int theRow) const = 0;
    virtual RVFoto foto(const QModelIndex &theIndex) const;
    virtual QModelIndex modelIndex(const RVFoto &theFoto) const = 0;
    virtual int rotation() const;

public slots:
    virtual void insert(const RVFotoList &theList);
    virtual void insert(const RVFoto &theFoto);
    virtual void insertUnique(const RVFotoList &theList);
    virtual void insertUnique(const RVFoto &theFoto);
    virtual void removeFotos(const RVFotoList &theFotos);

public:
    virtual void signalizeFotoCountChanged();

    /// The count signals, then a reset.
    void wrapUpMoreItems();

public slots:
    void itemChanged(const RVFoto &theChangedFoto, const QSize &theSize);
    void itemChanged(const RVFoto &theChangedFoto, bool theWasAdded);

signals:
    void modelHasContent(bool theHasContent);
    void countImagesChanged(int theCurrentCount, int thePreviousCount);

protected:
    void watchFoto(const RVFoto &theFoto);
    /// Replaces the watched set.
    void watchFoto(const RVFotoList &theFotos);
    void unwatchFoto(const RVFoto &theFoto);
    void unwatchFoto(const RVFotoList &theFotos);
    void signalizeFotoCountChangedTo(int theCount);
    /// What the three columns show of theFoto: file, capture time, rating.
    static QVariant columnText(const RVFoto &theFoto, int theColumn);

private:
    void reportChanged(const RVFoto &theFoto);

    RVFotoChangeListener myChangeListener;
    int myPreviousCount;
};

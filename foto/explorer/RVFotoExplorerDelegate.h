#pragma once

#include "foto/explorer/RVFotoDelegate.h"

#include <QImage>

class RVFotoContainerInterface;

/*
 * The explorer's thumbnail painter: the photo delegate plus a mark in the top right corner
 * of photos that the host's product already uses. The container belongs to the host and
 * may be null; then no photo is marked.
 */
class RVFOTO_EXPORT RVFotoExplorerDelegate : public RVFotoDelegate
{
    Q_OBJECT

public:
    RVFotoExplorerDelegate(RVFotoContainerInterface *theContainer, QObject *theParent);
    ~RVFotoExplorerDelegate() override;

    void paint(QPainter *thePainter, const QStyleOptionViewItem &theOption, const QModelIndex &theIndex) const override;

    /// The host's product uses theFoto.
    bool isActive(const RVFoto &theFoto) const;
    QImage fotoInFotoBookSymbol() const { return myFotoInFotoBookSymbol; }
    /// The square in the top right corner of theRect that takes the mark.
    QRect rectForHook(const QRect &theRect) const;
    void paintHook(QPainter *thePainter, const QRect &theRect, const QModelIndex &theIndex) const;

private:
    RVFotoContainerInterface *const myContainer;
    const QImage myFotoInFotoBookSymbol;
};

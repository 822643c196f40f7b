#pragma once

#include "foto/model/RVFoto.h"
#include "rvstartscreen_export.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QDomElement;

/*
 * A photo frame over a tile's label: paints what the window shows behind the tile's labels,
 * opaque where its mask is dark and transparent where it is light. The punched picture is
 * made once, after the first paint asks for it, and kept in a cache all punchers share.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenFotoPuncher : public QWidget
{
    Q_OBJECT

public:
    /// theParent is the tile; theCellNumber tells punchers of one mask apart.
    RVStartScreenFotoPuncher(QWidget *theParent, const QDomElement &theElement, int theCellNumber);
    ~RVStartScreenFotoPuncher() override;

    void setFoto(const QString &theName);
    QString cacheID() const { return myCacheID; }
    bool isInCache() const;
    /// Scaled to the current size; null when nothing is cached.
    QImage imageFromCache() const;
    void insertToCache(const QImage &theImage) const;
    /// While the tile is in no-paint mode or some puncher is punching or drawing.
    bool suppressPunching() const;
    QImage createBackground(QWidget *theSource, const QPoint &theOffset) const;
    /// Alpha 255 minus the mask's green, colour of the background.
    QImage createPunchedImage(const QImage &theMask, const QImage &theBackground) const;

    virtual int maximumCacheSize() const;
    virtual int currentCacheSize() const;
    virtual void clearCache();

signals:
    void runPuncher();

public slots:
    void punch();

protected:
    void paintEvent(QPaintEvent *theEvent) override;

private:
    RVFoto myMask;
    QString myCacheID;
    int myCellNumber;
};

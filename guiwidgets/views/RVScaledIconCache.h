#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

/*
 * The picture of one icon id scaled to fit squares of a few sizes, each loaded and
 * scaled once. Thumbnails of two sizes painted in turn (a grid beside a film strip)
 * would otherwise load and scale the picture for nearly every thumbnail. The oldest size
 * goes when a fifth one is asked for. GUI thread only.
 */
class RVScaledIconCache
{
public:
    explicit RVScaledIconCache(const QString &theId);

    /// The "a" picture scaled smoothly to fit theSize x theSize, keeping its aspect ratio.
    const QImage &image(int theSize);

private:
    QString myId;
    QList<QPair<int, QImage>> myImages;
};

#pragma once

#include "rvguiwidgets_export.h"

#include <QBrush>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QVector>

/*
 * The engine of the icons that RVGUIWidgetsConfig builds. The pictures read from files sit
 * in a plain pixmap icon; a generated picture (a mode painted from the Normal picture) is
 * painted when its mode and state are first asked for, with the brushes of the time the
 * icon was built. Most icons are only ever drawn in one or two of their eight variants.
 * Pictures generated from one file for both states are painted once.
 *
 * Until then the icon answers as the plain icon with every generated picture added would:
 * whatever is asked of a mode and state without a picture of its own (for which Qt falls
 * back on the others) first paints them all. The answers come through the plain icon, so
 * they hold while Qt keeps pixmaps at a device pixel ratio of 1 (no
 * Qt::AA_UseHighDpiPixmaps: it scales for each icon a request passes through).
 *
 * GUI thread only, as icons are.
 */
class RVGUIWIDGETS_EXPORT RVGeneratedIconEngine : public QIconEngine
{
public:
    /// A picture to generate: theMode painted from theBase, the picture of the file theBaseName.
    struct Variant
    {
        QIcon::Mode mode;
        QIcon::State state;
        QPixmap base;
        QString baseName;
    };

    RVGeneratedIconEngine(const QIcon &theLoaded, const QVector<Variant> &theGenerated, const QBrush &theTop,
                          const QBrush &theBottom);

    QPixmap pixmap(const QSize &theSize, QIcon::Mode theMode, QIcon::State theState) override;
    QSize actualSize(const QSize &theSize, QIcon::Mode theMode, QIcon::State theState) override;
    void paint(QPainter *thePainter, const QRect &theRect, QIcon::Mode theMode, QIcon::State theState) override;
    void addPixmap(const QPixmap &thePixmap, QIcon::Mode theMode, QIcon::State theState) override;
    void addFile(const QString &theFileName, const QSize &theSize, QIcon::Mode theMode, QIcon::State theState) override;
    QList<QSize> availableSizes(QIcon::Mode theMode, QIcon::State theState) const override;
    /// As the plain icon's: the stream reads back as a plain icon with every picture.
    QString key() const override;
    bool write(QDataStream &theStream) const override;
    QIconEngine *clone() const override;
    void virtual_hook(int theId, void *theData) override;

    /// The plain icon with every generated picture painted.
    QIcon plainIcon() const;

private:
    /// Paints what theMode and theState ask for: their own picture, or all when they have none.
    void generate(QIcon::Mode theMode, QIcon::State theState) const;
    void generateAll() const;
    void add(const Variant &theVariant) const;

    mutable QIcon myIcon;
    mutable QVector<Variant> myPending;
    mutable QHash<QPair<QString, int>, QPixmap> myPainted;
    QBrush myTop;
    QBrush myBottom;
};

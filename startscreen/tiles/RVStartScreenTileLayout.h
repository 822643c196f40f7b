#pragma once

#include "rvstartscreen_export.h"
#include "startscreen/objects/RVStartScreenObjectInfo.h"

#include <QLayout>
#include <QList>
#include <QSize>
#include <QVector>

/*
 * The layout of the start screen's tiles: places every element at the position and size its
 * placement record names, relative to the managed widget. The layout of the top tab widget
 * is the reference: its height sets the global scale that every element marked "f" follows,
 * in the steps the layout file gives. GUI thread only; the class statics are not locked.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenTileLayout : public QLayout
{
    Q_OBJECT

public:
    enum SizeType { MinimumSize = 0, SizeHint = 1 };

    /// One element: the layout owns the item and keeps its own copy of the placement.
    struct ItemWrapper
    {
        QLayoutItem *item;
        RVStartScreenObjectInfo info;
    };

    explicit RVStartScreenTileLayout(QWidget *theParent);
    ~RVStartScreenTileLayout() override;

    using QLayout::addWidget;
    /// theWidget stays where it is: callers make it a child of the managed widget.
    void addWidget(QWidget *theWidget, RVStartScreenObjectInfo &theInfo);
    void add(QLayoutItem *theItem, RVStartScreenObjectInfo &theInfo);
    /// A movable 200 x 200 box at the top left.
    void addItem(QLayoutItem *theItem) override;
    int count() const override;
    QLayoutItem *itemAt(int theIndex) const override;
    QLayoutItem *takeAt(int theIndex) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    void setGeometry(const QRect &theRect) override;

    /// The divisor of proportional ("p") sizes; unset (-1, -1) at first.
    void setReferenceSize(const QSize &theSize) { myReferenceSize = theSize; }
    QSize referenceSize() const { return myReferenceSize; }
    void setAsReference() { myIsReference = true; }
    bool isReference() const { return myIsReference; }

    /// A coordinate made safe to convert: not a number gives 0, the rest is held within
    /// +-1e6, so huge or broken attributes never reach an undefined float-to-int conversion.
    static double bounded(double theValue);
    /// bounded() truncated toward zero, and rounded to the nearest integer.
    static int truncated(double theValue);
    static int rounded(double theValue);

    /// The global scale (1.0 until the reference layout is placed) and the steps of the
    /// layout file, in percent: the first threshold below the raw scale picks its value.
    static double myScale;
    static QVector<double> myScalesteps;
    static QVector<double> myScaleThresholds;

private:
    QSize calculateSize(SizeType theType) const;
    void updateScale(int theHeight) const;
    QRect placement(const RVStartScreenObjectInfo &theInfo, const QSize &theArea, double *theLeftRun,
                    double *theRightRun) const;

    QList<ItemWrapper *> myItems;
    QSize myReferenceSize;
    bool myIsReference;
};

/*
 * A minimal picker built on the content list's base classes, for tests that need predictable
 * pictures. The model holds a list of colours and leaves the other roles to its base, the delegate
 * fills an image with the row's colour, and the view owns both and opens up the drag handlers. The
 * delegate also records the sizes it was asked for, so a test can check the request apart from the
 * painting.
 */
#pragma once

#include "modelbase/pickers/RVContentListDelegate.h"
#include "modelbase/pickers/RVContentListModel.h"
#include "modelbase/pickers/RVContentListView.h"

#include <QColor>
#include <QImage>
#include <QList>

/// A picker of plain colour swatches over the bases: each row a colour, drawn at the size
/// asked for unless a fixed picture size is set.
class RVSwatchModel : public RVContentListModel
{
public:
    static QString format() { return QStringLiteral("application/x-rv-swatch"); }

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override
    {
        return theParent.isValid() ? 0 : myColors.size();
    }
    QVariant data(const QModelIndex &theIndex, int theRole) const override
    {
        if (theIndex.isValid() && theRole == Qt::DisplayRole)
            return myColors.at(theIndex.row());
        // The size hint, among others, comes from the base, so the tests see its real answer.
        return RVContentListModel::data(theIndex, theRole);
    }
    QString mimeType() const override { return format(); }

    QList<QColor> myColors {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
};

class RVSwatchDelegate : public RVContentListDelegate
{
public:
    explicit RVSwatchDelegate(QObject *theParent)
        : RVContentListDelegate(theParent)
    {
    }
    QImage thumbnail(const QSize &theSize, const QModelIndex &theIndex) const override
    {
        // Recorded before the index is checked, so a request for an invalid row is logged too.
        myAskedSizes.append(theSize);
        if (!theIndex.isValid())
            return QImage();
        QImage image(myFixedSize.isValid() ? myFixedSize : theSize, QImage::Format_ARGB32);
        image.fill(theIndex.data(Qt::DisplayRole).value<QColor>());
        return image;
    }

    QSize myFixedSize;
    mutable QList<QSize> myAskedSizes;
};

class RVSwatchView : public RVContentListView
{
public:
    RVSwatchView()
        : RVContentListView(nullptr)
        , myDelegate(new RVSwatchDelegate(this))
    {
        setModel(&myModel);
        setItemDelegate(myDelegate);
        setFrameShape(QFrame::NoFrame);
    }
    // The model is a member and is destroyed before the base view, so it is detached while both
    // still exist.
    ~RVSwatchView() override { setModel(nullptr); }

    using RVContentListView::dragEnterEvent;
    using RVContentListView::dragMoveEvent;

    /// Shown with a viewport theWidth pixels wide.
    void showWithViewportWidth(int theWidth, int theHeight = 300)
    {
        resize(theWidth + 40, theHeight);
        show();
        // The first size is a guess. Once shown, the view is corrected by what frame and scroll
        // bar take: 440 wide with a viewport of 425 becomes 415 for a wanted 400.
        resize(width() + theWidth - viewport()->width(), theHeight);
    }

    RVSwatchModel myModel;
    RVSwatchDelegate *myDelegate;
};

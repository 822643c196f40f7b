#pragma once

#include "foto/model/RVFotoList.h"
#include "rvstartscreen_export.h"
#include "startscreen/frame/RVStartScreenAbstract.h"

class QAction;
class QDomElement;

/*
 * The tiled start page of the host editor, built from the layout file as a tree of tiles.
 * A null layout (the file was missing or broken) shows an empty page until a refresh reads
 * a good file; a refresh that cannot read the file keeps the current page.
 */
class RVSTARTSCREEN_EXPORT RVStartScreen3 : public RVStartScreenAbstract
{
    Q_OBJECT

public:
    /// The layout file of the appearance configuration; null, with one debug line, when it
    /// is missing or no XML. The caller owns the document.
    static QDomDocument *readLayoutFile();

    /// Takes theLayout over.
    RVStartScreen3(QDomDocument *theLayout, QWidget *theParent);
    ~RVStartScreen3() override;

    /// Sets the scale steps of the current document and builds its root tile; null without
    /// a document.
    RVStartScreenAbstract *createLayout();
    /// Ctrl+R: refreshLayout().
    QAction *createRefreshAction();
    /// The photos of the label images below theElement, in document order.
    RVFotoList collectImageFiles(const QDomElement &theElement) const;

    RVStartScreenAbstract *rootTile() const { return myLayoutWidget; }

public Q_SLOTS:
    void refreshLayout();
    void raiseProduct(int theSidePos, int theTabPos);

protected:
    void resizeEvent(QResizeEvent *theEvent) override;

private:
    void buildRootTile();

    RVStartScreenAbstract *myLayoutWidget;
};

#pragma once

#include "rvstartscreen_export.h"
#include "startscreen/frame/RVStartScreenAbstract.h"
#include "startscreen/objects/RVStartScreenObjectInfo.h"

#include <QDate>
#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QDomNodeList;
class QUrl;
class RVNetworkingResult;
class QSignalMapper;
class RVStartScreenAction;
class RVStartScreenLabel;
class RVStartScreenPushButton;

/*
 * One region of the tiled start screen and the factory of its elements: reads its tile
 * element, makes product and info buttons, labels, slide-show buttons, photo punchers and
 * tab widgets from its children and places them with its own tile layout. Order-id tiles
 * take their rectangles from the layout raster, read once per process. GUI thread only;
 * the class statics are not guarded.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenTile : public RVStartScreenAbstract, public RVStartScreenObjectInfo
{
    Q_OBJECT

public:
    /// A bare tile: tab position -1, no elements, nothing loaded.
    RVStartScreenTile(QWidget *theParent, int theSidePos, int theDepth);
    /// A nested order-id tile whose elements are the children of theContentElement.
    RVStartScreenTile(QWidget *theParent, int theScrollHeight, const QDomElement *theTileElement,
                      QDomElement *theContentElement, unsigned theSidePos, unsigned theTabPos, bool theSlideShow,
                      bool theInfoButton, const QStringList &theImages, QList<RVStartScreenPushButton *> *theButtons,
                      const QString &theTarget);
    /// A tile made from its own element (the root tile and plain nested tiles).
    RVStartScreenTile(QWidget *theParent, int theScrollHeight, const QDomElement *theTileElement, unsigned theSidePos,
                      unsigned theTabPos, int theDepth, bool theSlideShow, bool theInfoButton,
                      const QStringList &theImages, QList<RVStartScreenPushButton *> *theButtons,
                      const QString &theTarget, const QString &theProducts);
    ~RVStartScreenTile() override;

    /// Hands the request to every tile among the elements; tab widgets turn to the product.
    virtual void raiseProduct(int theSidePos, int theTabPos);

    /// Reads the rectangle and makes the elements; always true.
    bool loadTile(const QDomElement &theTileElement);
    /// The element factory; null when nothing is made.
    QWidget *createLayoutElement(const QDomElement &theElement, const QDomElement &theTileElement,
                                 const QDomNodeList &theRasterTiles, QWidget *theParent);
    /// Loads "startscreen/layoutraster.xml" unless it is loaded.
    void readCellSet();
    /// Depth-first: the first element below theNode whose attribute(s) equal the value(s).
    QDomElement findChildWithAttribute(const QDomNode &theNode, const QString &theName, const QString &theValue) const;
    QDomElement findChildWithAttribute(const QDomNode &theNode, const QString &theName1, const QString &theValue1,
                                       const QString &theName2, const QString &theValue2) const;
    /// Whether today lies in the yearly period "startdate" (included) to "enddate" (excluded).
    bool scheduleTileValid(const QDomElement &theElement) const;
    /// Where "today" comes from (tests); a null function restores the current date.
    static void setDateSource(const std::function<QDate()> &theSource);

    /// Where "now" of the message of the day comes from (tests); a null function restores the clock.
    static void setTimeSource(const std::function<QDateTime()> &theSource);
    /// Replaces the order server's message-of-the-day request (tests): fills the result and
    /// says whether the run succeeded. A null function restores the real request.
    static void setMotdRequest(const std::function<bool(RVNetworkingResult *)> &theRequest);

    /// The nested tile, the scroll area holding it, or null when an order-id tile is not shown.
    QWidget *createTileLayoutElement(const QDomElement &theElement, const QDomNodeList &theRasterTiles,
                                     QWidget *theParent);
    /// "cell_" + width code + "_" + height code of a raster tile's percentages.
    QString generateCellNodeName(const QString &theWidth, const QString &theHeight) const;
    /// The type, or "normal" when it is empty.
    QString generateLayoutTypeName(const QString &theType) const;
    /// Replaces "[name]" in theText; false when it is absent or the value is empty (then removed).
    bool replacePlaceHolder(const QString &theName, const QString &theValue, QString *theText) const;

    /// True when a current message of the day is stored after the call.
    bool checkMotdXMLFile() const;
    QString folderPath() const;
    QString motdFileName() const;
    /// The "content" element of the stored message, or null.
    QDomElement getContentElementFromMotdFile() const;
    QString readValueFromMotdFile(const QString &theName) const;
    QString readLastChangeFromMotdFile() const;
    QString readValidUntilFromMotdFile() const;
    bool saveMotdToFile(const QDomElement &theContent) const;
    bool downloadMotdReferencedUrls(QDomElement &theContent) const;
    bool findArticleInMotd(QDomElement &theContent) const;
    bool downloadFileFromUrl(const QUrl &theUrl, const QString &thePath) const;

    /// Reloads the objects and cell templates, forgets the raster, restarts cell numbers.
    static void clearXMLContent();

    QWidget *createProductLayoutElement(const QDomElement &theElement, QWidget *theParent);
    RVStartScreenPushButton *buildStartScreenPushButton(QWidget *theParent, const QDomElement &theElement);
    QWidget *createSlideShowLayoutElement(const QDomElement &theElement, QWidget *theParent);
    RVStartScreenLabel *createLabelLayoutElement(const QDomElement &theElement, QWidget *theParent);
    QWidget *createInfoButtonLayoutElement(const QDomElement &theElement, QWidget *theParent);
    /// Parentless; the caller owns it.
    RVStartScreenAction *createAction(const QDomElement &theElement);
    RVStartScreenAction *createCreateAction(const QDomElement &theElement);
    RVStartScreenAction *createGoToAction(const QDomElement &theElement);
    RVStartScreenAction *createBrowseAction(const QDomElement &theElement);
    RVStartScreenAction *createBrowseLUNTAction(const QDomElement &theElement);

    /// The lowest price in cents of price ids "ids@frame@theme"; INT_MAX for none.
    static int minPriceForProducts(const QString &thePriceIds);
    /// "ab" when that price is a starting price, else empty.
    static QString minPriceIntroForProducts(const QString &thePriceIds);
    /// Whether a page-count product of the comma list has add-ons.
    static bool areAddOnsPossibleForProducts(const QString &theIds);

    void setNoPaint(bool theNoPaint) { myNoPaint = theNoPaint; }
    bool getNoPaint() const { return myNoPaint; }
    qint64 sidePos() const { return mySidePos; }
    int depth() const { return myDepth; }
    QString products() const { return myProducts; }
    void setImages(const QStringList &theImages) { myImages = theImages; }
    void addElement(QWidget *theElement) { myElements.append(theElement); }
    /// The order-id tiles counted when the tile was loaded; -1 before.
    int actionTileCount() const { return myActionTileCount; }
    /// The element widgets in creation order.
    const QList<QWidget *> &elements() const { return myElements; }

public Q_SLOTS:
    void performAction(QObject *theAction);
    void labelClicked();
    void labelEntered();
    void labelLeaved();

private:
    int countActionTiles(const QDomElement &theSource) const;
    bool fetchMotd(RVNetworkingResult *theReply, QDateTime *theReference) const;
    QDomDocument readMotdDocument() const;
    void removeMotdFolder() const;
    bool downloadMotdFile(QDomElement &theContent, const QString &theTag, const QString &theBaseName,
                          const QString &theName) const;

    QSignalMapper *myMapper;
    QList<QWidget *> myElements;
    QList<RVStartScreenPushButton *> myOwnButtons;
    QList<RVStartScreenPushButton *> *myButtons;
    const QDomElement *myContentElement;
    qint64 mySidePos;
    qint64 myTabPos;
    int myActionTileCount;
    int myNestedTileIndex;
    bool myShowInfoButton;
    bool mySlideShow;
    QStringList myImages;
    RVStartScreenLabel *mySlideShowLabel;
    QDomElement myCurrentElement;
    int myDepth;
    bool myNoPaint;
    QString myTarget;
    QString myProducts;
    bool myScheduleSlotUsed;
    QString myLastScheduleId;
    int myScrollHeight;

    static QDomDocument myLayoutRasterSet;
    static bool myLayoutRasterSetLoaded;
    static int myCellNo;
};

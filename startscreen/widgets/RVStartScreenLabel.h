#pragma once

#include "foto/model/RVFoto.h"
#include "rvstartscreen_export.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <memory>

class QDomElement;
class QSvgRenderer;
class RVCurrency;
class RVStartScreenActionBrowse;

/*
 * The picture element of a tile: a photo or an SVG drawing stretched over the whole label,
 * the drawing's price placeholders filled with the lowest price of the element's products.
 * Paints nothing while its tile is in no-paint mode.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenLabel : public QWidget
{
    Q_OBJECT

public:
    RVStartScreenLabel(QWidget *theParent, const QDomElement &theElement);
    ~RVStartScreenLabel() override;

    QSize sizeHint() const override;

    /// Neither the slide index nor the picture shown changes.
    void setImages(const QStringList &theImages) { mySlideImages = theImages; }
    void setFoto(const QString &theName);
    void initSVGImage(const QString &thePath, const QDomElement &theElement);
    /// Empty when the products have no price; sets the price tool tip otherwise.
    QByteArray initPriceSVG(const QByteArray &theSvg, const QString &theProducts);
    /// The placeholders of a price in theCurrency, each value XML-escaped.
    static QByteArray fillPricePlaceholders(QByteArray theSvg, const QString &theIntro, int theCents,
                                            const RVCurrency &theCurrency);
    bool isPriceSVG(const QByteArray &theSvg) const;
    QString expandPath(const QString &thePath) const;
    QByteArray readFile(const QString &thePath) const;
    QSize sizeOfImage() const;

    const RVFoto &foto() const { return myFoto; }
    QSvgRenderer *svgRenderer() const { return mySvgRenderer; }

signals:
    void clicked();
    void entered();
    void leaved();

public slots:
    void prevImage();
    void nextImage();

protected:
    void mouseReleaseEvent(QMouseEvent *theEvent) override;
    void enterEvent(QEvent *theEvent) override;
    void leaveEvent(QEvent *theEvent) override;
    void paintEvent(QPaintEvent *theEvent) override;
    void resizeEvent(QResizeEvent *theEvent) override;

private:
    void showSlide(int theIndex);

    int mySlideIndex;
    RVFoto myFoto;
    QStringList mySlideImages;
    QSvgRenderer *mySvgRenderer;
    std::unique_ptr<RVStartScreenActionBrowse> myBrowseAction;
    mutable QSize mySizeHint;
};

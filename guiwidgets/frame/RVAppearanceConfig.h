#pragma once

#include "core/config/RVDecision.h"
#include "core/config/RVXMLConfig.h"
#include "guiwidgets/frame/RVColorRole.h"
#include "guiwidgets/frame/RVHeadlineConfig.h"
#include "rvguiwidgets_export.h"

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QMap>
#include <QPen>
#include <QPoint>
#include <QSizeF>

/*
 * The read-only look of the suite from "appearance.xml": colours, brushes and pens of the
 * named colour roles, the top bar, the splash screen's text, the QR-code area and the
 * feature switches the host reads. Colour roles and the QR-code size are read once
 * (and again by reload(), which keeps roles the new file no longer names); every other
 * value is read from the document on each call. A missing file gives every default.
 */
class RVGUIWIDGETS_EXPORT RVAppearanceConfig : public RVXMLConfig
{
    Q_OBJECT

public:
    static RVAppearanceConfig *instance();

    void reload() override;

    /// The role's colour when valid; otherwise white ("grid": light grey).
    QColor color(RVColorRole theRole) const;
    /// The role's gradient; otherwise a solid brush of its colour; otherwise no brush.
    QBrush brush(RVColorRole theRole) const;
    /// The role's pen; otherwise a pen of its brush; otherwise of its colour; otherwise a default pen.
    QPen pen(RVColorRole theRole) const;
    QSizeF qrCodeSize() const;

    RVHeadlineConfig headlineConfig() const;
    QList<RVHeadlineItem> headlineItems() const;
    int headlineTileWidth() const;
    int headlineSpacing() const;
    int headlineMargin() const;

    QString startScreenLayout() const;
    QString whiteLabelDesignStyle() const;
    QString splashScreenFontFamily() const;
    int splashScreenFontSize() const;
    int defaultDesignStyle() const;
    QPoint splashScreenTextPos() const;
    QPoint splashScreenVersionPos() const;

    bool previewAfterAssistant() const;
    bool showDestructCDHint() const;
    bool showMenu() const;
    bool showHeadline() const;
    bool adornerHandleAnimationEnabled() const;
    bool provincesAvailable() const;
    bool enableAlternativeShippingAddress() const;
    bool vacationsAvailable() const;
    bool isWhiteLabelVKH() const;
    bool suppressSaveLayout() const;
    RVDecision defaultABKDecision() const;
    RVDecision defaultFlashDecision() const;
    bool useWebKitForFormBasedPayment() const { return true; }

protected:
    RVAppearanceConfig();

    void init();
    static QHash<QString, RVColorRole> colorQualifiers();
    static QColor readColorInclAlphaValue(const QString &theText);
    static QLinearGradient readLinearGradient(const QDomElement &theElement);
    static QRadialGradient readRadialGradient(const QDomElement &theElement);
    static QPen readPen(const QDomElement &theElement);
    void readQRCodeSize();

private:
    /// Every child element of theElement is a stop: "pos" and "color".
    static void readStops(const QDomElement &theElement, QGradient *theGradient);

    QMap<RVColorRole, QColor> myColors;
    QMap<RVColorRole, QBrush> myBrushes;
    QMap<RVColorRole, QPen> myPens;
    QSizeF myQRCodeSize = QSizeF(-1, -1);
};

/*
 * Builds a partner from its XML element and keeps its logo at one fixed size. The constructor
 * reads the attributes and order sources, then looks for a logo file named after the partner
 * number, which must be set by then. Whatever image arrives, setLogo() draws it onto the same
 * canvas, so a view can count on equal sizes.
 */
#include "customer/partners/RVGenericKeyAccount.h"

#include "core/config/RVDirectoryConfig.h"
#include "xml/dom/RVXMLParser.h"

#include <QPainter>

namespace {

const char *const MISSING_DESCRIPTION = "missing ad description";

} // namespace

RVGenericKeyAccount::RVGenericKeyAccount(const QDomElement &theElement)
    : myKeyAccountNumber(RVXMLParser::intAttribute(theElement, QStringLiteral("id"), 0))
    , myShortName(theElement.attribute(QStringLiteral("short_name")).trimmed())
    , myIsDefault(RVXMLParser::boolAttribute(theElement, QStringLiteral("preselected"), false))
    , myLogoUrl(theElement.attribute(QStringLiteral("landscape_logo_url")), QUrl::TolerantMode)
{
    const QString description = theElement.attribute(QStringLiteral("ad_description")).trimmed();
    // The placeholder text counts as no description, so myDescription stays empty for it.
    if (description != QLatin1String(MISSING_DESCRIPTION))
        myDescription = description;
    myLogoLastChanged =
        QDateTime::fromString(theElement.attribute(QStringLiteral("landscape_logo_url_last_changed")), Qt::ISODate);
    // Without a readable timestamp the logo counts as changed at the moment of parsing.
    if (!myLogoLastChanged.isValid())
        myLogoLastChanged = QDateTime::currentDateTime();
    // The lists of order sources sit one level below the partner element.
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QDomElement sources = child.firstChildElement(QStringLiteral("order_sources"));
        // A child without "order_sources" gives a null element and the loop does not run; the set
        // keeps equal sources once.
        for (QDomElement source = sources.firstChildElement(); !source.isNull(); source = source.nextSiblingElement())
            myOrderSources.insert(RVOrderSource(source));
    }
    tryToLoadLogoFromDisk();
}

void RVGenericKeyAccount::setLogo(const QImage &theImage)
{
    QImage canvas(logoSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    if (!theImage.isNull()) {
        // The smaller factor wins: 200x50 becomes 120x30, drawn at x = 0 and y = (60 - 30) / 2 =
        // 15.
        const QImage scaled = theImage.scaled(logoSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&canvas);
        painter.drawImage((logoSize().width() - scaled.width()) / 2, (logoSize().height() - scaled.height()) / 2,
                          scaled);
    }
    myLogo = canvas;
}

QString RVGenericKeyAccount::logoFileName() const
{
    return QStringLiteral("partnerlogo%1.png").arg(myKeyAccountNumber);
}

void RVGenericKeyAccount::tryToLoadLogoFromDisk()
{
    // An unreadable file gives a null image, which setLogo() turns into the empty canvas.
    setLogo(QImage(RVDirectoryConfig::instance()->resource(logoFileName(), false)));
}

QSize RVGenericKeyAccount::logoSize()
{
    return QSize(120, 60);
}

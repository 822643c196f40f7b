/*
 * Decides which pictures the image elements of an SVG may refer to. admitted() judges a single
 * reference and returns the text that may stand in its place, or a null string. Two callers apply
 * it to whole documents: admitsAll() scans raw text and stops at the first refusal, while
 * confine() walks a parsed document, rewriting what is admitted and stripping what is not. Both
 * keep one running pixel total per document, so its pictures are counted together and not one by
 * one.
 */
#include "xml/svg/RVSVGImageReference.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"
#include "xml/dom/RVDomWalk.h"
#include "xml/dom/RVPictureFile.h"
#include "xml/log/RVXMLLog.h"

#include <QBuffer>
#include <QDebug>
#include <QDomDocument>
#include <QXmlStreamReader>

namespace {

const QLatin1String IMAGE("image");
const QLatin1String HREF("href");

bool isNamed(const QStringRef &theName, const QLatin1String &theLocalName)
{
    // The colon belongs to the suffix: "svg:image" matches "image", but "myimage" does not.
    return theName == theLocalName || theName.endsWith(QLatin1Char(':') + theLocalName);
}

bool isNamed(const QString &theName, const QLatin1String &theLocalName)
{
    return isNamed(QStringRef(&theName), theLocalName);
}

// A photo in a base64 data URL (the scheme in lower case, as QtSvg reads it) whose header
// stays within the pixel budget; QtSvg decodes it whole.
bool isEmbeddedPhotoWithinBudget(const QString &theHref, RVPixelBudget::Total *theTotal)
{
    const int base64 = theHref.lastIndexOf(QLatin1String("base64,"));
    if (!theHref.startsWith(QLatin1String("data:")) || base64 < 0)
        return false;
    // 7 is the length of "base64,". In "data:image/png;base64,iVBO" the marker is found at 15, so
    // the payload starts at 22.
    QByteArray photo = QByteArray::fromBase64(theHref.midRef(base64 + 7).toLatin1());
    QBuffer buffer(&photo);
    buffer.open(QIODevice::ReadOnly);
    return RVPictureFile::isPhotoWithinBudget(&buffer, theTotal);
}

void warnRefused(const QString &theSourceName, const QString &theHref)
{
    qCWarning(rvXmlLog).noquote() << QStringLiteral("%1 <image> abgelehnt (nur eingebettete Bilder und Bilder der "
                                                    "Designinhalte): \"%2\"")
                                         .arg(theSourceName, theHref.left(80));
}

} // namespace

QString RVSVGImageReference::admitted(const QString &theHref, const QString &theFolder, RVPixelBudget::Total *theTotal)
{
    if (theHref.startsWith(QLatin1String("data:")))
        return isEmbeddedPhotoWithinBudget(theHref, theTotal) ? theHref : QString();
    // Other schemes (file:, http:) are URLs, not paths.
    const int colon = theHref.indexOf(QLatin1Char(':'));
    // A colon counts as the end of a scheme unless a slash comes before it: "file:/a.png" is
    // refused here, while "img/a:b.png" goes on as a path.
    if (colon >= 0 && !theHref.leftRef(colon).contains(QLatin1Char('/')))
        return QString();
    RVDirectoryConfig *config = RVDirectoryConfig::instance();
    return RVPictureFile::confined(theHref, theFolder, config->allTavelloDirectories() + config->resourceDirectories(),
                                   theTotal);
}

bool RVSVGImageReference::admitsAll(const QByteArray &theDocument, const QString &theFolder,
                                    const QString &theSourceName)
{
    QXmlStreamReader reader(theDocument);
    // With namespace processing on, an undeclared prefix would be a parse error. Switched off,
    // names arrive as written, prefix included, and isNamed() can compare them.
    reader.setNamespaceProcessing(false);
    reader.setEntityExpansionLimit(RVXMLLoader::ourMaximumEntityExpansion);
    RVPixelBudget::Total total;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || !isNamed(reader.qualifiedName(), IMAGE))
            continue;
        for (const QXmlStreamAttribute &attribute : reader.attributes()) {
            const QString href = attribute.value().toString();
            // The name is tested first, so attributes other than href are not charged to the
            // shared total. Refusal is the null string, hence isNull().
            if (isNamed(attribute.qualifiedName(), HREF) && admitted(href, theFolder, &total).isNull()) {
                warnRefused(theSourceName, href);
                return false;
            }
        }
    }
    return true;
}

void RVSVGImageReference::confine(QDomDocument *theDocument, const QString &theFolder, const QString &theSourceName)
{
    const QDomElement root = theDocument->documentElement();
    RVPixelBudget::Total total;
    for (QDomNode node = root; !node.isNull(); node = RVDomWalk::next(node, root)) {
        QDomElement image = node.toElement();
        if (image.isNull() || !isNamed(image.tagName(), IMAGE))
            continue;
        const QDomNamedNodeMap attributes = image.attributes();
        // The map reflects removals, so the loop counts down: dropping item i leaves the indexes
        // still to be visited in range.
        for (int i = attributes.count() - 1; i >= 0; --i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            if (!isNamed(attribute.name(), HREF))
                continue;
            const QString href = admitted(attribute.value(), theFolder, &total);
            if (href.isNull()) {
                warnRefused(theSourceName, attribute.value());
                image.removeAttributeNode(attribute);
            } else {
                // A data URL is written back unchanged; a file reference becomes an absolute path,
                // so the working directory no longer matters.
                image.setAttribute(attribute.name(), href);
            }
        }
    }
}

/*
 * Ties a CSS file on disk to the id by which the caches know it, and reads its text with one font
 * replaced. The object holds only the file's location; each read goes to the disk again.
 */
#include "xml/css/RVCssSheet.h"

#include "xml/css/RVCssSheetParser.h"
#include "xml/log/RVXMLLog.h"

#include <QDebug>
#include <QFile>

RVCssSheet::RVCssSheet() = default;

RVCssSheet::RVCssSheet(const QFileInfo &theFile)
    : myFile(theFile)
{
}

RVCssSheet::RVCssSheet(const QDomProcessingInstruction &theInstruction, const QDir &theSvgFolder)
{
    // Only the file is kept; title and alternate are dropped.
    const RVCssSheetParser::PseudoAttributes attributes =
        RVCssSheetParser::parseTitleAndFileInfo(theInstruction.data(), theSvgFolder);
    myFile = attributes.file;
}

QFileInfo RVCssSheet::fileInfo() const
{
    return myFile;
}

bool RVCssSheet::isValid() const
{
    return !myFile.filePath().isEmpty() && myFile.exists();
}

RVCssSheetId RVCssSheet::id() const
{
    const QString path = myFile.absoluteFilePath();
    static const QString tavello = QStringLiteral("/tavello/");
    const int at = path.lastIndexOf(tavello);
    // "/opt/tavello/categories/a.css" has the marker at 4, so the id starts at 4 + 9 = 13:
    // "categories/a.css". The last marker counts when the path holds several.
    return at < 0 ? path : path.mid(at + tavello.size());
}

QString RVCssSheet::readCssFromFile() const
{
    const QString path = myFile.absoluteFilePath();
    // The comparison is case-sensitive, so ".CSS" yields an empty text.
    if (!path.endsWith(QLatin1String(".css")))
        return QStringLiteral("");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(rvXmlLog, "RVCssSheet::css -- unable to open file: %s", qPrintable(path));
        return QString();
    }
    QString css = QString::fromUtf8(file.readAll());
    patchStrangeFonts(&css);
    return css;
}

void RVCssSheet::patchStrangeFonts(QString *theCss)
{
    theCss->replace(QLatin1String("font-family: Function-Light"),
                    QLatin1String("font-family: 'Arial Narrow','Times New Roman'"));
}

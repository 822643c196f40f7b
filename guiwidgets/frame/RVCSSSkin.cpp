/*
 * Turns one skin element into a small value object that holds the path of its style sheet, not the
 * text. The constructor only resolves the path; isValid() and styleSheets() go to the disk when
 * called, so a sheet changed while the program runs is picked up.
 */
#include "guiwidgets/frame/RVCSSSkin.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "xml/dom/RVXMLParser.h"

#include <QFile>
#include <QTextStream>

namespace {

/// The whole text of a style sheet file; empty when it cannot be opened.
QString readWhole(const QString &thePath)
{
    QFile file(thePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return stream.readAll();
}

} // namespace

RVCSSSkin::RVCSSSkin(const QDomElement &theSkinElement)
    : myId(RVXMLParser::intAttribute(theSkinElement, QStringLiteral("id"), 0))
    , myButtonColor(RVXMLParser::colorAttribute(theSkinElement, QStringLiteral("buttonColor"), QColor()))
    , myIsDefault(RVXMLParser::boolAttribute(theSkinElement, QStringLiteral("default"), false))
{
    const QString fileName = theSkinElement.attribute(QStringLiteral("filename"));
    // Without a file name myFile stays empty, and the skin is never valid.
    if (!fileName.isEmpty())
        myFile = QFileInfo(RVGUIWidgetsConfig::resource(QStringLiteral("css/") + fileName));
}

bool RVCSSSkin::isValid() const
{
    if (myFile.filePath().isEmpty())
        return false;
    // refresh() drops cached file data and is not const, hence the copy.
    QFileInfo file(myFile);
    file.refresh();
    return file.exists() && file.size() > 0;
}

QString RVCSSSkin::styleSheets() const
{
    return myFile.filePath().isEmpty() ? QString() : readWhole(myFile.absoluteFilePath());
}

/*
 * Chooses a skin, builds one style sheet text from it and installs that text on the application.
 * Construction loads the list, picks a skin and passes it to setSkin(), the same path a later
 * change by the user takes. setSkin() stores the skin, derives the two colours by searching the
 * combined text, saves the number in RVConfigGUI and then installs the sheet. A QApplication must
 * exist before the first instance() call.
 */
#include "guiwidgets/frame/RVCSSSkinManager.h"

#include "guiwidgets/frame/RVConfigGUI.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "xml/dom/RVXMLParser.h"

#include <QApplication>
#include <QFile>
#include <QRegExp>
#include <QTextStream>

RVCSSSkinManager *RVCSSSkinManager::instance()
{
    // C++ initialises the local static once, under its own lock.
    static RVCSSSkinManager *theInstance = new RVCSSSkinManager;
    return theInstance;
}

RVCSSSkinManager::RVCSSSkinManager()
    : RVXMLConfig(QStringLiteral("guiwidgets/css/skins.xml"))
{
    // The list must be filled first, since initSkin() searches it.
    loadSkins();
    initSkin();
}

void RVCSSSkinManager::loadSkins()
{
    const QDomElement root = documentElement();
    myReplaceColor =
        RVXMLParser::colorAttribute(root, QStringLiteral("replaceColor"), QColor(QStringLiteral("#ffa9a9")));
    for (QDomElement element = root.firstChildElement(QStringLiteral("skin")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("skin"))) {
        const RVCSSSkin skin(element);
        // Entries with a missing or empty sheet are dropped here, so findSkin() and
        // findDefaultSkin() cannot return them.
        if (skin.isValid())
            mySkins.append(skin);
    }
}

void RVCSSSkinManager::initSkin()
{
    RVCSSSkin skin = findSkin(config()->currentSkin());
    // The saved number may be -1 or belong to a skin no longer listed. A default chosen instead is
    // saved by setSkin() and is then the user's skin at the next start.
    if (!skin.isValid())
        skin = findDefaultSkin();
    setSkin(skin);
}

RVCSSSkin RVCSSSkinManager::findSkin(int theId) const
{
    for (const RVCSSSkin &skin : mySkins) {
        if (skin.id() == theId)
            return skin;
    }
    return RVCSSSkin();
}

RVCSSSkin RVCSSSkinManager::findDefaultSkin() const
{
    for (const RVCSSSkin &skin : mySkins) {
        if (skin.isDefault())
            return skin;
    }
    return RVCSSSkin();
}

void RVCSSSkinManager::setSkin(int theSkinId)
{
    setSkin(findSkin(theSkinId));
}

void RVCSSSkinManager::setSkin(const RVCSSSkin &theSkin)
{
    if (theSkin.isValid()) {
        // Must precede the two searches: they read css(), which is built from myCurrentSkin.
        myCurrentSkin = theSkin;
        myBackgroundColor = findBackgroundColor();
        myForegroundColor = findForegroundColor();
        config()->setCurrentSkin(theSkin.id());
    }
    applyCurrentSkin();
}

void RVCSSSkinManager::applyCurrentSkin()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->setStyleSheet(css());
    Q_EMIT skinChanged();
    QApplication::restoreOverrideCursor();
}

QString RVCSSSkinManager::loadGeneralCSS() const
{
    QFile file(RVGUIWidgetsConfig::resource(QStringLiteral("css/general.css")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return stream.readAll();
}

QString RVCSSSkinManager::css() const
{
    QString text = loadGeneralCSS();
    if (myCurrentSkin.isValid())
        text += myCurrentSkin.styleSheets();
    // Replaced after joining, so both the general and the skin's sheet can use the placeholder.
    text.replace(QStringLiteral("PATH_TO_ICONS"), RVGUIWidgetsConfig::resource(QStringLiteral("icons/")));
    return text;
}

QColor RVCSSSkinManager::findColor(const QRegExp &theRegExp) const
{
    const QString text = css();
    QColor color;
    // indexIn() stores its captures in the expression, so a copy is searched and the shared static
    // one stays unchanged.
    QRegExp search(theRegExp);
    // Each match overwrites the one before. As css() puts the skin's sheet last, its block wins
    // over one in the general sheet.
    for (int at = search.indexIn(text, 0); at >= 0; at = search.indexIn(text, at + 1))
        color.setNamedColor(search.cap(1));
    return color;
}

QColor RVCSSSkinManager::findForegroundColor() const
{
    // Needs six hex digits and a closing semicolon: "RVSceneListView { color: #102030; }" yields
    // #102030, while "#123" is not found. [^\}]* keeps the match inside one block.
    static const QRegExp foreground(
        QStringLiteral("RVSceneListView\\s*\\{[^\\}]*color\\s*:\\s*(#[0123456789abcdef]{6,6});"), Qt::CaseInsensitive);
    return findColor(foreground);
}

QColor RVCSSSkinManager::findBackgroundColor() const
{
    static const QRegExp background(
        QStringLiteral("RVGraphicsPagesView\\s*\\{[^\\}]*background-color\\s*:\\s*(#[0123456789abcdef]{6,6});"),
        Qt::CaseInsensitive);
    return findColor(background);
}

QImage RVCSSSkinManager::changeColor(const QImage &theImage, const QColor &theFrom, const QColor &theTo)
{
    // Four bytes per pixel in this format allow the cast to QRgb below. scanLine() detaches shared
    // data, so theImage keeps its pixels.
    QImage result = theImage.convertToFormat(QImage::Format_ARGB32);
    // qRgb() sets alpha to 255, and the whole value is compared, so a translucent pixel of the
    // same colour is left alone.
    const QRgb from = qRgb(theFrom.red(), theFrom.green(), theFrom.blue());
    const QRgb to = qRgb(theTo.red(), theTo.green(), theTo.blue());
    for (int y = 0; y < result.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (line[x] == from)
                line[x] = to;
        }
    }
    return result;
}

QImage RVCSSSkinManager::applyBackgroundColor(const QImage &theImage) const
{
    return changeColor(theImage, replaceColor(), backgroundColor());
}

RVConfigGUI *RVCSSSkinManager::config() const
{
    return RVConfigGUI::instance();
}

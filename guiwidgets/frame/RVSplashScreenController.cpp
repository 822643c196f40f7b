/*
 * Builds the start-up splash picture in two layers. init() paints the version on the loaded
 * picture once and hands the result to a QSplashScreen, whose pixmap setSplashScreen() keeps as
 * the base. Each message is then painted on a fresh copy of that base, so the version stays and
 * the previous message vanishes. Until a splash screen is set, the calls that show, hide, finish
 * or redraw it do nothing.
 */
#include "guiwidgets/frame/RVSplashScreenController.h"

#include "core/config/RVVersionConfig.h"
#include "guiwidgets/frame/RVAppearanceConfig.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QPainter>
#include <QSplashScreen>
#include <QtDebug>

RVSplashScreenController *RVSplashScreenController::instance()
{
    static RVSplashScreenController *theInstance = new RVSplashScreenController;
    return theInstance;
}

void RVSplashScreenController::init()
{
    QPixmap picture = RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("Splash_01"), 'a');
    if (picture.isNull())
        qCWarning(rvGuiWidgetsLog) << "RVSplashScreenController::init() no splashscreen graphics found.";
    // This has to come before the QSplashScreen is built: the base picture is taken from the
    // splash screen, and a version painted later would be lost at the next message.
    paintVersionNumberOnSplashscreen(&picture);
    auto *splash = new QSplashScreen(picture, Qt::SplashScreen);
    splash->setObjectName(QStringLiteral("VKHSplashScreen"));
    splash->setWindowModality(Qt::ApplicationModal);
    splash->setAutoFillBackground(false);
    // The mask cuts the window to the picture's outline: from the alpha channel if there is one,
    // otherwise guessed by Qt from the background colour at the picture's edges.
    if (!picture.isNull())
        splash->setMask(picture.hasAlphaChannel() ? picture.mask() : picture.createHeuristicMask(true));
    setSplashScreen(splash);
    splash->show();
    splash->raise();
}

void RVSplashScreenController::setSplashScreen(QSplashScreen *theSplash)
{
    mySplashScreen = theSplash;
    myBasePicture = theSplash ? theSplash->pixmap() : QPixmap();
}

void RVSplashScreenController::setSplashMessage(const QString &theMessage)
{
    // A message sent while the splash screen is hidden is dropped, not kept for the next show().
    if (!isVisible())
        return;
    myMessage = theMessage;
    drawContents();
}

void RVSplashScreenController::drawContents()
{
    if (!mySplashScreen)
        return;
    // QPixmap shares its data until written to, so the painter detaches this copy and
    // myBasePicture stays free of messages.
    QPixmap picture = myBasePicture;
    paintText(&picture, RVAppearanceConfig::instance()->splashScreenTextPos(), myMessage);
    mySplashScreen->setPixmap(picture);
    // repaint() draws at once, so the message appears even if start-up work keeps the event loop
    // from running.
    mySplashScreen->repaint();
}

void RVSplashScreenController::show()
{
    if (mySplashScreen)
        mySplashScreen->show();
}

void RVSplashScreenController::hide()
{
    if (mySplashScreen)
        mySplashScreen->hide();
}

bool RVSplashScreenController::isVisible() const
{
    return mySplashScreen && mySplashScreen->isVisible();
}

void RVSplashScreenController::finish(QWidget *theMainWindow)
{
    if (mySplashScreen)
        mySplashScreen->finish(theMainWindow);
}

void RVSplashScreenController::paintVersionNumberOnSplashscreen(QPixmap *thePicture)
{
    const QString line = QCoreApplication::translate("QObject", "Version") + QStringLiteral(": ") +
        RVVersionConfig::instance()->versionFormated();
    paintText(thePicture, RVAppearanceConfig::instance()->splashScreenVersionPos(), line);
}

void RVSplashScreenController::paintText(QPixmap *thePicture, const QPoint &theBaseline, const QString &theText) const
{
    // QPainter cannot paint on a null pixmap, which is what a missing splash picture gives.
    if (thePicture->isNull())
        return;
    const RVAppearanceConfig *appearance = RVAppearanceConfig::instance();
    QPainter painter(thePicture);
    painter.setFont(QFont(appearance->splashScreenFontFamily(), appearance->splashScreenFontSize()));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(appearance->color(COLOR_ROLE_SPLASHSCREEN_COLOR_TEXTBACKGROUND));
    // theBaseline is the left end of the text's baseline, not its top left corner, and the text
    // takes the pen's colour.
    painter.drawText(theBaseline, theText);
    painter.end();
}

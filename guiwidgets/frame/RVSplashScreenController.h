#pragma once

#include "rvguiwidgets_export.h"

#include <QPixmap>
#include <QString>

class QSplashScreen;
class QWidget;

/*
 * The host's splash screen: the splash picture with the program version painted on it
 * and, while the host starts, one progress message (each replaces the previous one).
 * Font, positions and colour come from the appearance file. GUI thread only.
 */
class RVGUIWIDGETS_EXPORT RVSplashScreenController
{
public:
    static RVSplashScreenController *instance();

    /// Builds and shows the splash screen; a missing picture is logged and left empty.
    void init();
    /// Keeps theSplash and takes its current picture as the base picture.
    void setSplashScreen(QSplashScreen *theSplash);
    QSplashScreen *splashScreen() const { return mySplashScreen; }
    /// Only while a splash screen is visible.
    void setSplashMessage(const QString &theMessage);
    void drawContents();
    void show();
    void hide();
    bool isVisible() const;
    void finish(QWidget *theMainWindow);
    void paintVersionNumberOnSplashscreen(QPixmap *thePicture);

private:
    RVSplashScreenController() = default;
    Q_DISABLE_COPY(RVSplashScreenController)
    void paintText(QPixmap *thePicture, const QPoint &theBaseline, const QString &theText) const;

    QSplashScreen *mySplashScreen = nullptr;
    QString myMessage;
    QPixmap myBasePicture;
};

#pragma once

#include "rvguiwidgets_export.h"

#include <QUrl>

class QLabel;
class QMessageBox;

/*
 * Links in shown texts may come from outside (a help file, a server, a name in a
 * document), so only web addresses (http, https) are opened, in the desktop browser;
 * any other link (file:, javascript:, a program) is logged and ignored. GUI thread only.
 */
class RVGUIWIDGETS_EXPORT RVWebLinks
{
public:
    /// A valid URL of the scheme http or https.
    static bool isWebAddress(const QUrl &theUrl);
    /// Opens a web address in the desktop browser; anything else gives false and a warning.
    static bool open(const QUrl &theUrl);
    /// theLabel no longer opens links itself: an activated link goes through open().
    static void openOnlyWebLinks(QLabel *theLabel);
    /// The same for the text labels of a message box, which would open every link.
    static void openOnlyWebLinks(QMessageBox *theBox);
};

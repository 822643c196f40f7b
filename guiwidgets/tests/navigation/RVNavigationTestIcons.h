/*
 * Provides the icon ids that navigation widgets look up and writes a matching set of stand-alone
 * test icons, so tests need no real pictures. Both functions are inline, so several test sources
 * can include them.
 */
#pragma once

#include "testsupport/RVGuiTestHelpers.h"

#include <QByteArray>
#include <QStringList>

/// The icon ids of the navigation bar, its zoom slider and its rating editor.
inline QStringList rvNavigationIconIds()
{
    return {QStringLiteral("but_control_thumbnails"),
            QStringLiteral("ico_nav_first"),
            QStringLiteral("but_control_back"),
            QStringLiteral("but_control_stop_diashow"),
            QStringLiteral("but_control_fullscreen_off"),
            QStringLiteral("but_control_fullscreen_on"),
            QStringLiteral("but_control_pause"),
            QStringLiteral("but_control_play"),
            QStringLiteral("but_control_next"),
            QStringLiteral("ico_nav_last"),
            QStringLiteral("but_control_shopping_basket"),
            QStringLiteral("but_rotate_ccw"),
            QStringLiteral("but_rotate_cw"),
            QStringLiteral("but_control_delete"),
            QStringLiteral("but_control_zoom_out"),
            QStringLiteral("but_control_zoom_in"),
            QStringLiteral("but_stars")};
}

/// Writes an icon list of 16 x 16 pictures for every navigation id but theLeftOut.
inline bool rvWriteNavigationIcons(const RVGuiResourceFixture &theResources, const QString &theLeftOut = QString())
{
    // One picture serves every id. The entries below name it without its folder.
    theResources.write(QStringLiteral("icons/blue.png"), rvPng(QSize(16, 16), Qt::blue));
    QByteArray entries;
    for (const QString &id : rvNavigationIconIds()) {
        // Leaving out one id lets a test see what a widget does when just that icon is missing.
        if (id != theLeftOut)
            entries += "<icon id=\"" + id.toUtf8() + "\" a=\"blue.png\" d=\"blue.png\"/>";
    }
    // The result tells whether the list could be set up; callers assert on it.
    return theResources.iconList(entries);
}

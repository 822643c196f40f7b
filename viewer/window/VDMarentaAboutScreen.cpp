/*
 * Puts the about text together from configuration and the Qt library on each call and shows it in
 * a message box.
 */
#include "viewer/window/VDMarentaAboutScreen.h"

#include "viewer/config/VDPhotoToolConfig.h"

#include <QMessageBox>

QString VDMarentaAboutScreen::title()
{
    return tr("Informationen über ") + VDPhotoToolConfig::instance()->marentaFileNameWithoutExtension();
}

QString VDMarentaAboutScreen::text()
{
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    QString text = config->marentaFileNameWithoutExtension() + QStringLiteral(", Version ") +
        config->programmVersion() + QLatin1Char('\n');
    text += tr("Copyright © 2006-2026 RuMa Color GmbH. Alle Rechte vorbehalten.\n\n");
    // qVersion() names the Qt library loaded at run time, which can differ from the one compiled
    // against.
    text += QStringLiteral("Qt ") + QString::fromLatin1(qVersion()) + QLatin1Char('\n');
    text += tr("Qt ist ein Produkt der Qt Company Ltd., Copyright © 2008-2026. Verwendet unter der "
               "GNU Lesser General Public License, Version 3.\n \n");
    text += tr("Dieses Programm verwendet ImageMagick®.\n");
    text += tr("ImageMagick ist Copyright © 1999-2026 ImageMagick Studio LLC. Verwendet unter der "
               "ImageMagick-Lizenz.\n");
    return text;
}

void VDMarentaAboutScreen::show()
{
    // The box detects the text format itself. Without markup the text counts as plain and its
    // newlines break lines; a tag would make it rich text, where they collapse to spaces.
    QMessageBox::about(nullptr, title(), text());
}

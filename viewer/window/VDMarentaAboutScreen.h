#pragma once

#include <QObject>
#include <QString>

/*
 * The about box: program name and version, then the rights notices of the program, of Qt
 * and of ImageMagick. The controller makes one as a local object and calls show().
 */
class VDMarentaAboutScreen : public QObject
{
    Q_OBJECT

public:
    VDMarentaAboutScreen() = default;

    /// "Informationen über " and the program name.
    static QString title();
    /// Name and version, the program's notice, the Qt version running and its notice, the
    /// ImageMagick credit and notice, in that order.
    static QString text();

public slots:
    /// Runs the about box modally, without parent.
    void show();
};

#pragma once

#include "rvcore_export.h"

#include <QFont>
#include <QImage>
#include <QString>

/*
 * Binds fonts to a paint device of 254 dots per inch, so that their metrics come out in
 * tenths of a millimetre on any screen or printer.
 */
class RVCORE_EXPORT RV254DPI
{
public:
    /// Created on the first call, also when that call comes from several threads at once.
    static RV254DPI *instance();

    /// The 1 × 1 image of 10000 dots per metre that fonts are bound to.
    const QImage &image254dpi() const;
    QFont createFont(const QFont &theFont) const;
    /// The family with default size and weight, bound, then set to thePointSize.
    QFont createFont(const QString &theFamily, int thePointSize) const;
    QFont createDefaultFont() const;

    /// theText with the sizes of its "font-size:<n>pt" declarations (one to three digits)
    /// multiplied by theFactor and truncated; the blank after the colon is dropped. Factor 1
    /// returns the text untouched.
    static QString multiplyFontSizes(const QString &theText, double theFactor);

private:
    RV254DPI();
    Q_DISABLE_COPY(RV254DPI)

    QImage myImage;
};

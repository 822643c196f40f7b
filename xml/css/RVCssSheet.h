#pragma once

#include "rvxml_export.h"

#include <QDir>
#include <QDomProcessingInstruction>
#include <QFileInfo>
#include <QString>

/// A sheet id: a path relative to a design-content folder ("categories/..."), or
/// "customColor#rrggbb.css" for a generated colour sheet.
using RVCssSheetId = QString;

/// One CSS file of an SVG design.
class RVXML_EXPORT RVCssSheet
{
public:
    RVCssSheet();
    explicit RVCssSheet(const QFileInfo &theFile);
    /// The file named by the instruction's href (the last one), relative to theSvgFolder.
    RVCssSheet(const QDomProcessingInstruction &theInstruction, const QDir &theSvgFolder);

    QFileInfo fileInfo() const;
    /// The file exists.
    bool isValid() const;
    /// The absolute path behind its last "/tavello/" (the whole path without one).
    RVCssSheetId id() const;
    /// The CSS text (UTF-8) with the font patch; empty for a file not ending in ".css", a
    /// null text when the file cannot be read.
    QString readCssFromFile() const;
    /// Replaces a design font that no installation has with ones that exist.
    static void patchStrangeFonts(QString *theCss);

private:
    QFileInfo myFile;
};

#pragma once

#include "rvxml_export.h"
#include "xml/css/RVCssSheetTitleIdMap.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QStringList>

/*
 * Reads the style sheet instructions of an SVG design: "xml-stylesheet" names one sheet
 * (href, title, alternate), "xml-stylesheets" includes the sheets of another file inside
 * the design-content folders.
 */
class RVXML_EXPORT RVCssSheetParser
{
public:
    /// Includes nest at most this deep; deeper ones (and cycles) are refused.
    static const int ourMaximumIncludeDepth = 8;

    struct PseudoAttributes
    {
        QFileInfo file;
        QString title;
        bool isDefault = true;
    };

    RVCssSheetParser();
    virtual ~RVCssSheetParser();

    /// The title map of the instructions before and after the root element; empty when
    /// theSvgFile does not exist. theIncludeChain holds the include files being read.
    RVCssSheetTitleIdMap findStyleSheets(const QDomDocument &theDocument, const QFileInfo &theSvgFile,
                                         const QStringList &theIncludeChain = QStringList()) const;
    void evaluateProcessingInstruction(const QDomProcessingInstruction &theInstruction, const QFileInfo &theSvgFile,
                                       const QStringList &theIncludeChain, RVCssSheetTitleIdMap *theMap) const;
    void evaluateStyleSheet(const QString &theData, const QFileInfo &theSvgFile, RVCssSheetTitleIdMap *theMap) const;
    void evaluateStylesInclude(const QString &theData, const QFileInfo &theSvgFile, const QStringList &theIncludeChain,
                               RVCssSheetTitleIdMap *theMap) const;
    /// The pseudo-attributes href, title and alternate; a value holding a blank or a
    /// quote is not recognised.
    static PseudoAttributes parseTitleAndFileInfo(const QString &theData, const QDir &theSvgFolder);
};

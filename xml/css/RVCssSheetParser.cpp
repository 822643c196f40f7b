/*
 * Turns the style sheet instructions at the top level of a document into a map from titles to
 * sheet ids. Each instruction is handled in document order: one kind adds a single sheet, the
 * other merges the map of an include file, fetched through the sheet cache. The cache in turn
 * calls findStyleSheets for that file with a longer include chain, and this recursion is bounded
 * by the chain's content and length.
 */
#include "xml/css/RVCssSheetParser.h"

#include "core/files/RVFileHandler.h"
#include "xml/css/RVCssSheetCache.h"
#include "xml/dom/RVDesignContentPath.h"
#include "xml/log/RVXMLLog.h"

#include <QDebug>
#include <QRegularExpression>

namespace {
const QString STR_STYLESHEET = QStringLiteral("xml-stylesheet");
const QString STR_STYLESHEETS = QStringLiteral("xml-stylesheets");
} // namespace

RVCssSheetParser::RVCssSheetParser() = default;

RVCssSheetParser::~RVCssSheetParser() = default;

RVCssSheetTitleIdMap RVCssSheetParser::findStyleSheets(const QDomDocument &theDocument, const QFileInfo &theSvgFile,
                                                       const QStringList &theIncludeChain) const
{
    RVCssSheetTitleIdMap map;
    // Only children of the document node are visited, so an instruction inside the root element
    // has no effect. With equal titles the later instruction wins.
    for (QDomNode node = theDocument.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isProcessingInstruction())
            evaluateProcessingInstruction(node.toProcessingInstruction(), theSvgFile, theIncludeChain, &map);
    }
    return map;
}

void RVCssSheetParser::evaluateProcessingInstruction(const QDomProcessingInstruction &theInstruction,
                                                     const QFileInfo &theSvgFile, const QStringList &theIncludeChain,
                                                     RVCssSheetTitleIdMap *theMap) const
{
    const QString target = theInstruction.target();
    const bool sheet = target == STR_STYLESHEET;
    // The disk is asked only for a document that names sheets, as most name none; theSvgFile
    // keeps the answer for the next one.
    if ((!sheet && target != STR_STYLESHEETS) || !theSvgFile.exists())
        return;
    if (sheet)
        evaluateStyleSheet(theInstruction.data(), theSvgFile, theMap);
    else
        evaluateStylesInclude(theInstruction.data(), theSvgFile, theIncludeChain, theMap);
}

void RVCssSheetParser::evaluateStyleSheet(const QString &theData, const QFileInfo &theSvgFile,
                                          RVCssSheetTitleIdMap *theMap) const
{
    const PseudoAttributes attributes = parseTitleAndFileInfo(theData, theSvgFile.absoluteDir());
    // Without an href the file is a default QFileInfo with an empty path, so the instruction is
    // skipped here.
    if (attributes.file.filePath().isEmpty() || !attributes.file.isFile()) {
        qCDebug(rvXmlLog) << "Not inserted (file not found or no title):" << attributes.title
                          << attributes.file.absoluteFilePath();
        return;
    }
    const RVCssSheetId id = RVFileHandler::makeCategoriesPathRelative(attributes.file.absoluteFilePath());
    // A sheet without a title cannot be chosen by name; it becomes the standard sheet, and the
    // last such sheet replaces earlier ones.
    if (attributes.title.isEmpty()) {
        theMap->setStandardSheet(id);
        return;
    }
    theMap->insert(attributes.title, id);
    // Several titled sheets may lack alternate; the last of them becomes the default.
    if (attributes.isDefault)
        theMap->setDefaultCssSheetTitle(attributes.title);
}

void RVCssSheetParser::evaluateStylesInclude(const QString &theData, const QFileInfo &theSvgFile,
                                             const QStringList &theIncludeChain, RVCssSheetTitleIdMap *theMap) const
{
    // The data must be a single href and nothing else: href="a.xml" matches and captures a.xml,
    // while an added title makes the match fail and the instruction is ignored without a warning.
    static const QRegularExpression include(QStringLiteral("^\\s*href\\s*=\\s*\"([^ \"]+)\"\\s*$"));
    const QRegularExpressionMatch match = include.match(theData);
    if (!match.hasMatch())
        return;
    // The path is resolved against the folder of the file that holds the instruction, which for a
    // nested include is the include file's own folder.
    const QFileInfo file(theSvgFile.absoluteDir(), match.captured(1));
    // Designs may come from outside: an include never reads a file beyond the design content.
    if (!file.isFile() || !RVDesignContentPath::contains(file.absoluteFilePath()) ||
        theIncludeChain.contains(file.absoluteFilePath()) || theIncludeChain.size() >= ourMaximumIncludeDepth) {
        qCWarning(rvXmlLog) << "RVCssSheetParser::evaluateStylesInclude: failing to include " << theData;
        return;
    }
    theMap->merge(RVCssSheetCache::instance()->styleSheetsIn(file, theIncludeChain));
}

RVCssSheetParser::PseudoAttributes RVCssSheetParser::parseTitleAndFileInfo(const QString &theData,
                                                                           const QDir &theSvgFolder)
{
    // Attributes may come in any order, and a repeated href or title overrides the earlier one.
    // From href="a.css" title="Red" alternate="yes" come the file a.css in theSvgFolder, the title
    // Red and isDefault = false.
    static const QRegularExpression pseudo(QStringLiteral("(href|title|alternate)\\s*=\\s*\"([^ \"]+)\""));
    PseudoAttributes result;
    QRegularExpressionMatchIterator it = pseudo.globalMatch(theData);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        if (name == QLatin1String("href"))
            result.file = QFileInfo(theSvgFolder, match.captured(2));
        else if (name == QLatin1String("title"))
            result.title = match.captured(2);
        else
            result.isDefault = false;
    }
    return result;
}

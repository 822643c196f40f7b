#pragma once

#include "rvxml_export.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QFileInfo>
#include <QFont>
#include <QString>

#include <atomic>

class RVErrorHistory;

/**
 * The writing counterpart of RVXMLParser: builds elements, attributes, text and CDATA in
 * a DOM document in the forms the readers accept (booleans "yes"/"no", decimal integers,
 * fonts as the attributes bold, face, italic, size), escapes text for hand-built XML, and
 * saves a document safely.
 *
 * Text, CDATA and attribute values never hold a character that XML 1.0 cannot (C0
 * controls but tab, line feed and carriage return; lone surrogates; U+FFFE, U+FFFF):
 * each becomes U+FFFD, so that whatever is saved reads back.
 *
 * saveUTF8 writes UTF-8 without a byte-order mark, indented by one space, to P.tmp, keeps
 * the previous non-empty P as P~, then moves P.tmp over P. P stays a complete old or new
 * document at every moment, also when the process dies between the steps. A failed save
 * appends exactly one error to the given history, never logs, and leaves P as it was;
 * P.tmp and P~ stay for inspection.
 *
 * The file starts with the document's own XML declaration (its encoding named as UTF-8),
 * or with <?xml version="1.0" encoding="UTF-8"?> when the document has none. A symbolic
 * link at P is replaced, never followed, so the file it names (or would name: a dangling
 * link) is neither written nor created; the new P takes the permission bits of the file
 * the link named, and P~ is the old link. A P that is not a regular file (a folder, a FIFO,
 * a device, a link to one) is refused. P.tmp is always created afresh, so whatever
 * another user put there (a link, a FIFO) is removed and never written through. The new
 * P keeps the permission bits of the old one.
 */
class RVXML_EXPORT RVXMLBuilder
{
public:
    RVXMLBuilder() = default;

    static QDomElement buildRootElement(QDomDocument &theDocument, const QString &theTag);
    static QDomElement buildDomElement(QDomNode &theParent, const QString &theTag);
    static QDomElement buildDomElement(QDomNode &theParent, const QString &theTag, const QString &theText);
    static QDomElement buildDomElement(QDomNode &theParent, const QString &theTag, int theValue);
    /// The element with theText as CDATA (see appendCData).
    static QDomElement buildDomElementCData(QDomNode &theParent, const QString &theTag, const QString &theText);
    static QDomElement buildDomElement(QDomNode &theParent, const QString &theTag, const QString &theAttributeName,
                                       const QString &theAttributeValue);
    static QDomElement buildDomElement(QDomNode &theParent, const QString &theTag, const QString &theAttributeName,
                                       bool theAttributeValue);

    static void addAttribute(QDomElement &theElement, const QString &theName, const QString &theValue);
    static void addAttribute(QDomElement &theElement, const QString &theName, bool theValue);
    static void addAttribute(QDomElement &theElement, const QString &theName, int theValue);
    /// bold (weight above 50), face, italic (any style but normal), size (points), in this order.
    static void addAttribute(QDomElement &theElement, const QFont &theFont);

    /// Appends theText as one CDATA section, or as several where it holds "]]>", split
    /// between "]]" and ">" so that no section ends early: outside text (a CSS sheet) can
    /// never close the section and add markup.
    static void appendCData(QDomNode &theParent, const QString &theText);

    /// Appends <?xml version="1.0" encoding="UTF-8"?>; call it before building the root.
    static void buildUTF8ProcessingInstructions(QDomDocument &theDocument);

    /// "&" first, then "<", ">", "'" and "\"".
    static QString escape(const QString &theText);

    /// The longest beginning of the text whose escaped length stays within the budget.
    static QString saveLeft(const QString &theText, int theBudget);

    /// True when the document is on disk under theFile's name; see the class comment.
    static bool saveUTF8(const QDomDocument &theDocument, const QFileInfo &theFile, RVErrorHistory *theErrors);

protected:
    // Seams for tests that make the steps of a save fail or stop.
    enum class SaveStep { TemporaryFileWritten, BackupMade, Replaced };
    using FileFunction = int (*)(const char *theFrom, const char *theTo);
    using StepHook = void (*)(SaveStep theStep);
    /// The functions that link P to P~ and move P.tmp over P (link(2) and rename(2) when null).
    static void setFileFunctions(FileFunction theLink, FileFunction theRename);
    /// Called after each step that succeeded (nothing when null).
    static void setStepHook(StepHook theHook);

private:
    static std::atomic<FileFunction> ourLinkFunction;
    static std::atomic<FileFunction> ourRenameFunction;
    static std::atomic<StepHook> ourStepHook;

    /// Creates P.tmp afresh with theMode (-1: as a new file) and writes theContent to it.
    static bool tryToSaveToTempFile(const QByteArray &theContent, const QString &theTemporaryPath, int theMode,
                                    RVErrorHistory *theErrors);
    static bool tryToCreateBackupFile(const QString &thePath, bool *theMovedAway, RVErrorHistory *theErrors);
    static bool tryToCopyTempFileToRealFile(const QString &thePath, const QString &theTemporaryPath, bool theMovedAway,
                                            RVErrorHistory *theErrors);
};

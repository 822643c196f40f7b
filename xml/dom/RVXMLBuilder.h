#pragma once

#include "rvxml_export.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QFileInfo>
#include <QFont>
#include <QString>

#include <atomic>

class QFile;
class RVErrorHistory;

/**
 * The writing counterpart of RVXMLParser: builds elements, attributes, text and CDATA in
 * a DOM document in the forms the readers accept (booleans "yes"/"no", decimal integers,
 * fonts as the attributes bold, face, italic, size), escapes text for hand-built XML, and
 * saves a document safely.
 *
 * saveUTF8 writes UTF-8 without a byte-order mark, indented by one space, to P.tmp, keeps
 * the previous non-empty P as P~, then moves P.tmp over P. P stays a complete old or new
 * document at every moment, also when the process dies between the steps. A failed save
 * appends exactly one error to the given history, never logs, and leaves P as it was;
 * P.tmp and P~ stay for inspection.
 */
class RVXML_EXPORT RVXMLBuilder
{
public:
    RVXMLBuilder() = default;

    static QDomElement buildRootElement(QDomDocument &theDocument, const QString &theTag);
    static QDomElement buildDomElement(QDomNode &theParent, const QString &theTag);
    static QDomElement buildDomElement(QDomNode &theParent, const QString &theTag, const QString &theText);
    static QDomElement buildDomElement(QDomNode &theParent, const QString &theTag, int theValue);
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

    static bool tryToSaveToTempFile(const QDomDocument &theDocument, QFile *theTemporaryFile,
                                    RVErrorHistory *theErrors);
    static bool tryToCreateBackupFile(const QFileInfo &theFile, bool *theMovedAway, RVErrorHistory *theErrors);
    static bool tryToCopyTempFileToRealFile(const QFileInfo &theFile, QFile *theTemporaryFile, bool theMovedAway,
                                            RVErrorHistory *theErrors);
};

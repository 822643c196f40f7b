#pragma once

#include "rvcore_export.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>

/*
 * Reads an XML file into a DOM document and logs why it failed: an unreadable or too
 * large file, text that is not UTF-8 (read on with replacement characters), malformed
 * XML with line, column and the parser's message. Keeps no state; any thread.
 */
class RVCORE_EXPORT RVXMLLoader
{
public:
    /// Larger files are refused: the per-edition files come from servers, and a DOM
    /// takes many times the file's size in memory.
    static constexpr qint64 ourMaximumFileSize = 32 * 1024 * 1024;

    /// An empty document when the file cannot be opened or parsed.
    static QDomDocument loadDocument(const QFileInfo &theFileInfo);
    /// The root element of loadDocument(); a null element on failure.
    static QDomElement loadDocumentElement(const QFileInfo &theFileInfo);
};

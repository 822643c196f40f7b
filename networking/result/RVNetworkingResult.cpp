/*
 * Pairs a parsed reply with an error code and judges success from both. fromReply() turns bytes
 * into either a document or an error code, the document constructor lets the error object read the
 * code inside the reply, and the accessors walk the tree from the document's end. Without a
 * document they give null nodes or empty strings, because Qt's DOM passes null nodes through, so
 * callers need no check first.
 */
#include "networking/result/RVNetworkingResult.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileHandler.h"
#include "core/platform/RVPlatformIndependent.h"
#include "networking/log/RVNetworkingLog.h"

#include <QDebug>
#include <QTextStream>

RVNetworkingResult::RVNetworkingResult()
    : myError(RVNetworkingNoResultYet)
{
}

RVNetworkingResult::RVNetworkingResult(RVNetworkingErrorCode theCode)
    : myError(theCode)
{
    // isAbortSituation() takes a null document for an abort, so a success without content needs a
    // document that is empty but not null.
    if (theCode == RVNetworkingNoError)
        myDocument = QDomDocument(QStringLiteral("emptyDocument"));
}

RVNetworkingResult::RVNetworkingResult(const QDomDocument &theReply)
    : myDocument(theReply)
{
    // The code comes from the reply itself, so a well-formed reply can still be an abort.
    myError.raiseVOTXError(theReply);
}

RVNetworkingResult RVNetworkingResult::fromReply(const QByteArray &theReply)
{
    // The guarded parse: bounded entity expansion and nesting, no outside entities.
    QDomDocument document;
    if (!RVXMLLoader::parse(theReply, QStringLiteral("order server reply"), &document))
        return RVNetworkingResult(RVNetworkingInvalidXML);
    return RVNetworkingResult(document);
}

bool RVNetworkingResult::isAbortSituation() const
{
    // Both tests are needed: a reply with error code 71 has a document, yet counts as an abort.
    return myDocument.isNull() || errorOccurred();
}

void RVNetworkingResult::raiseError(RVNetworkingErrorCode theCode)
{
    myError.raise(theCode);
}

QDomNode RVNetworkingResult::root() const
{
    // The last child, not the first, because an XML declaration is a node of its own before the
    // root.
    return myDocument.lastChild();
}

QDomElement RVNetworkingResult::contentNode() const
{
    return root().firstChildElement(QStringLiteral("content"));
}

QString RVNetworkingResult::serverTimeStamp() const
{
    return myDocument.lastChildElement().attribute(QStringLiteral("server_timestamp"));
}

QString RVNetworkingResult::errorString() const
{
    return root().namedItem(QStringLiteral("head")).firstChildElement(QStringLiteral("errortext")).text();
}

QString RVNetworkingResult::documentToString() const
{
    return myDocument.toString(1);
}

void RVNetworkingResult::saveContentToFile(const QFileInfo &theTarget)
{
    const QDomElement content = contentNode();
    if (isAbortSituation() || content.isNull())
        return;

    const QFileInfo file(RVDirectoryConfig::instance()->resource(theTarget.fileName(), true));
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    // The DOM writes characters its stream's codec cannot encode as references.
    stream.setCodec("UTF-8");
    stream << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") << '\n';
    content.save(stream, 1);
    // The stream buffers its output; without the flush, bytes could lack its end when written
    // below.
    stream.flush();
    if (!RVFileHandler::writeBinaryFile(file, bytes)) {
        qCWarning(rvNetworkingLog) << QStringLiteral("RVNetworkingResult::writeXMLResource: could not write to file %1")
                                          .arg(file.absoluteFilePath());
        // The failure becomes the state of the whole result: isSuccess() is false from here on,
        // although the document is still there.
        raiseError(RVNetworkingCannotWriteFile);
        return;
    }
    // Comes after the write, because the rights must apply to the file that is now in place.
    RVPlatformIndependent::instance()->setFileAccessRightsForEverybody(file);
}

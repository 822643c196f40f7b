#include "foto/sources/RVPicasaLocalDatabaseParser.h"

#include "core/config/RVXMLLoader.h"
#include "foto/sources/RVExternalFotoImplDataPicasaLocal.h"
#include "imageloader/loader/RVImageFileHandler.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {
const QRegularExpression ALBUM_HEADER(QStringLiteral("(\\[\\.album:(?:[^\\]])*\\])"));
const QRegularExpression SECTION_HEADER(QStringLiteral("\\[(?:[^\\]])*\\]"));
const QRegularExpression NAME_LINE(QStringLiteral("(name=)(([^\\n])*)"));
const QRegularExpression TOKEN_LINE(QStringLiteral("(token=)(([^\\n])*)"));
const QRegularExpression ALBUMS_LINE(QStringLiteral("albums=[^\\n]*"));
const QString ALBUMS_KEY = QStringLiteral("albums=");
const QChar SLASH = QLatin1Char('/');
// One line of the watched-folders file is a path.
constexpr qint64 MAXIMUM_LINE_LENGTH = 64 * 1024;

QString untilNul(const QByteArray &theBytes)
{
    const int nul = theBytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? theBytes : theBytes.left(nul));
}

QString asFolder(const QString &thePath)
{
    const QString clean = QDir::cleanPath(thePath);
    return clean.endsWith(SLASH) ? clean : clean + SLASH;
}

QString secondCapture(const QRegularExpression &thePattern, const QString &theText)
{
    return thePattern.match(theText).captured(2).trimmed();
}

// A section name becomes a path in its folder: nothing that leaves it.
bool isFileName(const QString &theName)
{
    return !theName.isEmpty() && !theName.contains(SLASH) && !theName.contains(QLatin1Char('\\')) &&
        theName != QLatin1String(".") && theName != QLatin1String("..");
}

// The image files' name filters; none when no image format is known, so that nothing matches.
QStringList imageFilters()
{
    const QStringList filters = RVImageFileHandler::fileExtensions(true, false);
    return filters.isEmpty() ? QStringList {QString()} : filters;
}

QStringList piecesBetweenAlbumHeaders(const QString &theContent)
{
    return theContent.split(ALBUM_HEADER, Qt::SkipEmptyParts);
}
} // namespace

RVPicasaLocalDatabaseParser::RVPicasaLocalDatabaseParser(const RVExternalService &theService)
    : RVExternalAccess(theService)
    , myImageFilter(imageFilters())
{
}

RVPicasaLocalDatabaseParser::~RVPicasaLocalDatabaseParser() = default;

void RVPicasaLocalDatabaseParser::parse(const QFileInfo &theWatchedFolders)
{
    QList<QPair<QString, QString>> contents;
    for (const QString &folder : foldersToWatch(theWatchedFolders)) {
        const QString content = getPicasaIniFileContent(folder);
        if (!content.isEmpty())
            contents.append({folder, content});
    }
    // Every album is named by its own section, wherever its pictures are listed.
    for (const auto &content : qAsConst(contents))
        collectAlbumNames(content.second);
    for (const auto &content : qAsConst(contents))
        parseAlbums(content.second, content.first);
}

QStringList RVPicasaLocalDatabaseParser::foldersToWatch(const QFileInfo &theFile)
{
    QStringList folders;
    QFile file(theFile.filePath());
    if (!theFile.filePath().isEmpty() && file.open(QIODevice::ReadOnly)) {
        while (true) {
            const QByteArray bytes = file.readLine(MAXIMUM_LINE_LENGTH);
            if (bytes.isEmpty())
                break;
            const QString line = untilNul(bytes).trimmed();
            // A relative line would depend on the folder the program was started in.
            if (line.isEmpty() || QDir::isRelativePath(line))
                continue;
            const QFileInfo entry(line);
            folders.append(entry.isDir() ? asFolder(line) : asFolder(entry.absolutePath()));
        }
        file.close();
    }
    folders.append(subfoldersToWatch(folders));
    QStringList distinct;
    QSet<QString> seen;
    for (const QString &folder : qAsConst(folders)) {
        if (!seen.contains(folder)) {
            seen.insert(folder);
            distinct.append(folder);
        }
    }
    return distinct;
}

QStringList RVPicasaLocalDatabaseParser::subfoldersToWatch(const QStringList &theFolders)
{
    QStringList result;
    for (const QString &folder : theFolders) {
        RVExternalAlbum noParent;
        result.append(createSubtree(folder, QDir(folder).canonicalPath(), noParent));
    }
    return result;
}

QStringList RVPicasaLocalDatabaseParser::createSubtree(const QString &theFolder, const QString &theCanonicalPath,
                                                       RVExternalAlbum &theParent)
{
    QStringList result;
    // Links to folders are followed; a folder reached again (a loop) is not walked again.
    if (theCanonicalPath.isEmpty() || myWalkedFolders.contains(theCanonicalPath))
        return result;
    myWalkedFolders.insert(theCanonicalPath);
    const QDir dir(theFolder);
    RVExternalAlbum album = createAlbum(dir.absolutePath(), dir.dirName(), theParent, RVExternalAlbumType::Folder);
    // One listing gives both the subfolders and the images: each folder is read once.
    QList<QFileInfo> subfolders;
    QStringList images;
    QDirIterator entries(dir.absolutePath(), QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (entry.isDir())
            subfolders.append(entry);
        else if (myImageFilter.matches(entry.fileName()))
            images.append(entry.fileName());
    }
    for (const QFileInfo &subfolder : qAsConst(subfolders)) {
        // Only a link needs resolving: a folder's own canonical path is its parent's and its name.
        const QString canonical =
            subfolder.isSymLink() ? subfolder.canonicalFilePath() : theCanonicalPath + SLASH + subfolder.fileName();
        if (myWalkedFolders.contains(canonical))
            continue;
        const QString path = asFolder(subfolder.absoluteFilePath());
        result.append(path);
        result.append(createSubtree(path, canonical, album));
    }
    std::sort(images.begin(), images.end());
    addFotosInDirectory(dir, album.id(), images);
    return result;
}

void RVPicasaLocalDatabaseParser::addFotosInDirectory(const QDir &theDir, const RVExternalId &theAlbum,
                                                      const QStringList &theImages)
{
    const QString folder = asFolder(theDir.absolutePath());
    for (const QString &image : theImages)
        myAlbums.addFoto(theAlbum, addFoto(folder, image));
}

QString RVPicasaLocalDatabaseParser::getPicasaIniFile(const QString &theFolder) const
{
    return theFolder + QStringLiteral("/.picasa.ini");
}

QString RVPicasaLocalDatabaseParser::getPicasaIniFileContent(const QString &theFolder) const
{
    QFile file(getPicasaIniFile(theFolder));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return untilNul(RVXMLLoader::readAtMost(&file, ourMaximumIniFileSize));
}

void RVPicasaLocalDatabaseParser::collectAlbumNames(const QString &theContent)
{
    if (!ALBUM_HEADER.match(theContent).hasMatch())
        return;
    for (const QString &piece : piecesBetweenAlbumHeaders(theContent)) {
        // The album section itself: up to the first image section of the piece.
        const QString section = piece.left(SECTION_HEADER.match(piece).capturedStart());
        const QString name = getAlbumName(section);
        const QString token = getAlbumToken(section);
        if (!name.isEmpty() && !token.isEmpty() && !myAlbumNames.contains(token))
            myAlbumNames.insert(token, name);
    }
}

void RVPicasaLocalDatabaseParser::parseAlbums(const QString &theContent, const QString &theFolder)
{
    if (!ALBUM_HEADER.match(theContent).hasMatch())
        return;
    for (const QString &piece : piecesBetweenAlbumHeaders(theContent))
        parseAlbum(piece, theFolder);
}

void RVPicasaLocalDatabaseParser::parseAlbum(const QString &thePiece, const QString &theFolder)
{
    const QString name = getAlbumName(thePiece);
    const QString token = getAlbumToken(thePiece);
    if (name.isEmpty() || token.isEmpty())
        return;
    QRegularExpressionMatchIterator headers = SECTION_HEADER.globalMatch(thePiece);
    QRegularExpressionMatch header = headers.hasNext() ? headers.next() : QRegularExpressionMatch();
    while (header.hasMatch()) {
        const QRegularExpressionMatch next = headers.hasNext() ? headers.next() : QRegularExpressionMatch();
        const int end = next.hasMatch() ? next.capturedStart() : thePiece.size();
        const QString fileName = header.captured().mid(1, header.capturedLength() - 2);
        const QString section = thePiece.mid(header.capturedEnd(), end - header.capturedEnd()).trimmed();
        const QStringList tokens = parseImageContent(section);
        if (!tokens.isEmpty() && isFileName(fileName))
            addFotoToAlbum(theFolder, fileName, tokens, name);
        header = next;
    }
}

QString RVPicasaLocalDatabaseParser::getAlbumName(const QString &thePiece) const
{
    return secondCapture(NAME_LINE, thePiece);
}

QString RVPicasaLocalDatabaseParser::getAlbumToken(const QString &thePiece) const
{
    return secondCapture(TOKEN_LINE, thePiece);
}

QStringList RVPicasaLocalDatabaseParser::parseImageContent(const QString &theSection) const
{
    const QRegularExpressionMatch match = ALBUMS_LINE.match(theSection);
    if (!match.hasMatch())
        return QStringList();
    return match.captured().trimmed().remove(ALBUMS_KEY).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void RVPicasaLocalDatabaseParser::addFotoToAlbum(const QString &theFolder, const QString &theFileName,
                                                 const QStringList &theTokens, const QString &theAlbumName)
{
    const RVExternalId id = addFoto(theFolder, theFileName);
    for (const QString &token : theTokens)
        createAlbumAddFoto(token, theAlbumName, id);
}

RVExternalId RVPicasaLocalDatabaseParser::addFoto(const QString &theFolder, const QString &theFileName)
{
    const QString path = theFolder + theFileName;
    const RVExternalId id = buildFotoId(path);
    // The id is made of the path, so a record already there is this one: most pictures come
    // once from the folder's listing and again from its ".picasa.ini".
    if (!myFotos.contains(id)) {
        const QFileInfo file(path);
        // No capture time: the file's own metadata tells it.
        myFotos.add(RVExternalFoto(
            RVExternalFotoImplDataPicasaLocal(id, theFileName, QDateTime(), file, file, RVExternalFaceList())));
    }
    return id;
}

RVExternalAlbum RVPicasaLocalDatabaseParser::createAlbum(const QString &theKey, const QString &theName,
                                                         RVExternalAlbum &theParent, const RVExternalAlbumType &theKind)
{
    const RVExternalId id = buildAlbumId(theKey);
    if (myAlbums.containsAlbum(id))
        return myAlbums.findAlbum(id);
    RVExternalAlbum album(id, theName, RVExternalIdList(), theKind);
    if (theParent.isValid()) {
        album.setParentAlbum(theParent.id());
        theParent.addKid(id);
        myAlbums.add(theParent);
    }
    myAlbums.add(album);
    return album;
}

void RVPicasaLocalDatabaseParser::createAlbumAddFoto(const QString &theToken, const QString &theAlbumName,
                                                     const RVExternalId &theFotoId)
{
    // Once made, the album of a token stays as it is for the reading: only its id is needed
    // again. No copy of the album is kept either: it would share its photo list, and adding
    // to the pool's entry would then copy the whole list for every photo.
    auto album = myTokenAlbums.constFind(theToken);
    if (album == myTokenAlbums.constEnd()) {
        RVExternalAlbum noParent;
        album = myTokenAlbums.insert(
            theToken,
            createAlbum(theToken, myAlbumNames.value(theToken, theAlbumName), noParent, RVExternalAlbumType::Regular)
                .id());
    }
    myAlbums.addFoto(*album, theFotoId);
}

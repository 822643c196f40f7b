#include "foto/sources/RVPicasaLocalDatabaseParser.h"

#include "core/config/RVXMLLoader.h"
#include "foto/sources/RVExternalFotoImplDataPicasaLocal.h"
#include "imageloader/loader/RVImageFileHandler.h"

#include <QDirIterator>
#include <QFile>
#include <QVector>

#include <algorithm>

namespace {
const QLatin1String ALBUM_HEADER("[.album:");
const QLatin1String SECTION_HEADER("[");
const QLatin1String NAME_KEY("name=");
const QLatin1String TOKEN_KEY("token=");
const QLatin1String ALBUMS_KEY("albums=");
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

// A header of an ini file: from theOpening ("[" or "[.album:") to the next "]", line breaks
// included. The first one at or after theFrom, as its start and its end past the "]".
struct Header
{
    qsizetype myStart = -1;
    qsizetype myEnd = -1;

    bool isValid() const { return myStart >= 0; }
};

Header findHeader(QStringView theText, QLatin1String theOpening, qsizetype theFrom)
{
    const qsizetype start = theText.indexOf(theOpening, theFrom);
    const qsizetype close = start < 0 ? -1 : theText.indexOf(QLatin1Char(']'), start + theOpening.size());
    return close < 0 ? Header() : Header {start, close + 1};
}

// The text between the album headers, empty pieces left out; none without an album header.
QVector<QStringView> piecesBetweenAlbumHeaders(QStringView theContent)
{
    QVector<QStringView> pieces;
    Header header = findHeader(theContent, ALBUM_HEADER, 0);
    if (!header.isValid())
        return pieces;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = header.isValid() ? header.myStart : theContent.size();
        if (end > start)
            pieces.append(theContent.mid(start, end - start));
        if (!header.isValid())
            return pieces;
        start = header.myEnd;
        header = findHeader(theContent, ALBUM_HEADER, start);
    }
}

// From the first theKey in the text, wherever it stands in its line, to the end of that line.
QStringView lineFrom(QStringView theText, QLatin1String theKey)
{
    const qsizetype start = theText.indexOf(theKey);
    if (start < 0)
        return QStringView();
    const qsizetype end = theText.indexOf(QLatin1Char('\n'), start);
    return theText.mid(start, end < 0 ? -1 : end - start);
}

QString valueOf(QStringView theText, QLatin1String theKey)
{
    return lineFrom(theText, theKey).mid(theKey.size()).trimmed().toString();
}

// The album tokens an image section lists; they keep their spaces.
QStringList albumTokens(QStringView theSection)
{
    const QStringView line = lineFrom(theSection, ALBUMS_KEY);
    if (line.isEmpty())
        return QStringList();
    return line.trimmed().toString().remove(ALBUMS_KEY).split(QLatin1Char(','), Qt::SkipEmptyParts);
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
    for (auto album = myAlbumFotos.cbegin(); album != myAlbumFotos.cend(); ++album)
        myAlbums.addFotos(album.key(), album.value());
    myAlbumFotos.clear();
    myListedImages.clear();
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
        result.append(createSubtree(folder, QDir(folder).canonicalPath(), RVExternalAlbum()));
    }
    return result;
}

QStringList RVPicasaLocalDatabaseParser::createSubtree(const QString &theFolder, const QString &theCanonicalPath,
                                                       const RVExternalAlbum &theParent)
{
    QStringList result;
    // Links to folders are followed; a folder reached again (a loop) is not walked again.
    if (theCanonicalPath.isEmpty() || myWalkedFolders.contains(theCanonicalPath))
        return result;
    myWalkedFolders.insert(theCanonicalPath);
    const QDir dir(theFolder);
    const RVExternalAlbum album =
        createAlbum(dir.absolutePath(), dir.dirName(), theParent, RVExternalAlbumType::Folder);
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
    if (theImages.isEmpty())
        return;
    const QString folder = asFolder(theDir.absolutePath());
    ListedImages &listed = myListedImages[folder];
    listed.myNames = theImages;
    listed.myIds.reserve(theImages.size());
    // A folder is walked once: its images have no records yet.
    for (const QString &image : theImages) {
        const QString path = folder + image;
        listed.myIds.append(buildFotoId(path));
        makeFoto(listed.myIds.constLast(), path, image);
    }
    myAlbums.addFotos(theAlbum, listed.myIds);
}

QString RVPicasaLocalDatabaseParser::getPicasaIniFile(const QString &theFolder) const
{
    return theFolder + QStringLiteral("/.picasa.ini");
}

QString RVPicasaLocalDatabaseParser::getPicasaIniFileContent(const QString &theFolder) const
{
    QFile file(getPicasaIniFile(theFolder));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QString();
    return untilNul(RVXMLLoader::readAtMost(&file, ourMaximumIniFileSize));
}

void RVPicasaLocalDatabaseParser::collectAlbumNames(QStringView theContent)
{
    for (const QStringView piece : piecesBetweenAlbumHeaders(theContent)) {
        // The album section itself: up to the first image section of the piece.
        const Header image = findHeader(piece, SECTION_HEADER, 0);
        const QStringView section = image.isValid() ? piece.left(image.myStart) : piece;
        const QString name = valueOf(section, NAME_KEY);
        const QString token = valueOf(section, TOKEN_KEY);
        if (!name.isEmpty() && !token.isEmpty() && !myAlbumNames.contains(token))
            myAlbumNames.insert(token, name);
    }
}

void RVPicasaLocalDatabaseParser::parseAlbums(QStringView theContent, const QString &theFolder)
{
    const QVector<QStringView> pieces = piecesBetweenAlbumHeaders(theContent);
    if (pieces.isEmpty())
        return;
    const ListedImages listed = myListedImages.take(theFolder);
    for (const QStringView piece : pieces)
        parseAlbum(piece, theFolder, listed);
}

void RVPicasaLocalDatabaseParser::parseAlbum(QStringView thePiece, const QString &theFolder,
                                             const ListedImages &theListed)
{
    const QString name = valueOf(thePiece, NAME_KEY);
    if (name.isEmpty() || valueOf(thePiece, TOKEN_KEY).isEmpty())
        return;
    Header header = findHeader(thePiece, SECTION_HEADER, 0);
    while (header.isValid()) {
        const Header next = findHeader(thePiece, SECTION_HEADER, header.myEnd);
        const qsizetype end = next.isValid() ? next.myStart : thePiece.size();
        const QString fileName = thePiece.mid(header.myStart + 1, header.myEnd - header.myStart - 2).toString();
        const QStringList tokens = albumTokens(thePiece.mid(header.myEnd, end - header.myEnd).trimmed());
        if (!tokens.isEmpty() && isFileName(fileName))
            addFotoToAlbum(theFolder, fileName, theListed, tokens, name);
        header = next;
    }
}

void RVPicasaLocalDatabaseParser::addFotoToAlbum(const QString &theFolder, const QString &theFileName,
                                                 const ListedImages &theListed, const QStringList &theTokens,
                                                 const QString &theAlbumName)
{
    const auto listed = std::lower_bound(theListed.myNames.cbegin(), theListed.myNames.cend(), theFileName);
    const RVExternalId id = listed != theListed.myNames.cend() && *listed == theFileName
        ? theListed.myIds.at(int(listed - theListed.myNames.cbegin()))
        : addFoto(theFolder, theFileName);
    for (const QString &token : theTokens)
        createAlbumAddFoto(token, theAlbumName, id);
}

RVExternalId RVPicasaLocalDatabaseParser::addFoto(const QString &theFolder, const QString &theFileName)
{
    const QString path = theFolder + theFileName;
    const RVExternalId id = buildFotoId(path);
    // The id is made of the path, so a record already there is this one.
    if (!myFotos.contains(id))
        makeFoto(id, path, theFileName);
    return id;
}

void RVPicasaLocalDatabaseParser::makeFoto(const RVExternalId &theId, const QString &thePath,
                                           const QString &theFileName)
{
    const QFileInfo file(thePath);
    // No capture time: the file's own metadata tells it.
    myFotos.add(RVExternalFoto(
        RVExternalFotoImplDataPicasaLocal(theId, theFileName, QDateTime(), file, file, RVExternalFaceList())));
}

RVExternalAlbum RVPicasaLocalDatabaseParser::createAlbum(const QString &theKey, const QString &theName,
                                                         const RVExternalAlbum &theParent,
                                                         const RVExternalAlbumType &theKind)
{
    const RVExternalId id = buildAlbumId(theKey);
    if (myAlbums.containsAlbum(id))
        return myAlbums.findAlbum(id);
    RVExternalAlbum album(id, theName, RVExternalIdList(), theKind);
    if (theParent.isValid()) {
        album.setParentAlbum(theParent.id());
        // Into the pool's entry: the caller's copy would share its list and copy it per kid.
        myAlbums.addFoto(theParent.id(), id);
    }
    myAlbums.add(album);
    return album;
}

void RVPicasaLocalDatabaseParser::createAlbumAddFoto(const QString &theToken, const QString &theAlbumName,
                                                     const RVExternalId &theFotoId)
{
    // Once made, the album of a token stays as it is for the reading: only its id is needed
    // again, and no copy is kept that would share its photo list.
    auto album = myTokenAlbums.constFind(theToken);
    if (album == myTokenAlbums.constEnd()) {
        album = myTokenAlbums.insert(theToken,
                                     createAlbum(theToken, myAlbumNames.value(theToken, theAlbumName),
                                                 RVExternalAlbum(), RVExternalAlbumType::Regular)
                                         .id());
    }
    myAlbumFotos[*album].append(theFotoId);
}

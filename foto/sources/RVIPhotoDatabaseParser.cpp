#include "foto/sources/RVIPhotoDatabaseParser.h"

#include "core/config/RVXMLLoader.h"
#include "foto/sources/RVExternalFotoImplDataIPhoto.h"

#include <cmath>
#include <limits>

namespace {
const QString KEY = QStringLiteral("key");
const QString DICT = QStringLiteral("dict");

// A dictionary is a run of "key" elements, each followed by its value element.
template <typename Visit>
void forEachKey(const QDomElement &theDict, Visit theVisit)
{
    for (QDomElement key = theDict.firstChildElement(KEY); !key.isNull(); key = key.nextSiblingElement(KEY))
        theVisit(key.text(), key.nextSiblingElement());
}

QString rectanglePattern()
{
    const QString number = QStringLiteral("(\\d+\\.\\d+)");
    const QString point =
        QStringLiteral("\\{\\s*") + number + QStringLiteral(",\\s*") + number + QStringLiteral("\\s*\\}");
    return QStringLiteral("\\A\\{") + point + QStringLiteral("\\s*,\\s*") + point + QStringLiteral("\\}\\z");
}
} // namespace

RVIPhotoDatabaseParser::RVIPhotoDatabaseParser(const RVExternalService &theService)
    : RVExternalAccess(theService)
    , myRectanglePattern(rectanglePattern())
{
}

RVIPhotoDatabaseParser::~RVIPhotoDatabaseParser() = default;

QDateTime RVIPhotoDatabaseParser::iPhotoEpoch()
{
    static const QDateTime theEpoch(QDate(2001, 1, 1), QTime(0, 0), Qt::LocalTime);
    return theEpoch;
}

QDateTime RVIPhotoDatabaseParser::pictureTaken(const QString &theSeconds)
{
    bool isNumber = false;
    double seconds = theSeconds.toDouble(&isNumber);
    if (!isNumber)
        seconds = 0;
    // "nan", "inf" and "1e30" are numbers too; turned into an int they are undefined.
    if (!std::isfinite(seconds) || seconds <= double(std::numeric_limits<qint32>::min()) - 1.0 ||
        seconds >= double(std::numeric_limits<qint32>::max()) + 1.0)
        return QDateTime();
    return iPhotoEpoch().addSecs(qint32(seconds));
}

void RVIPhotoDatabaseParser::parse(const QFileInfo &theFile)
{
    myAlbumKinds = {{QStringLiteral("Regular"), RVExternalAlbumType::Regular},
                    {QStringLiteral("Smart"), RVExternalAlbumType::Regular},
                    {QStringLiteral("1"), RVExternalAlbumType::Regular},
                    {QStringLiteral("2"), RVExternalAlbumType::Regular},
                    {QStringLiteral("3"), RVExternalAlbumType::Event},
                    {QStringLiteral("4"), RVExternalAlbumType::Regular}};
    forEachKey(readXMLFile(theFile), [this](const QString &theKey, const QDomElement &theValue) {
        if (theKey == QLatin1String("List of Albums"))
            parseAlbums(theValue);
        else if (theKey == QLatin1String("Master Image List"))
            parseFotos(theValue);
        else if (theKey == QLatin1String("List of Faces"))
            parsePersons(theValue);
    });
    assignFacesToPersons();
}

QDomElement RVIPhotoDatabaseParser::readXMLFile(const QFileInfo &theFile) const
{
    return RVXMLLoader::loadDocumentElement(theFile).firstChildElement(DICT);
}

void RVIPhotoDatabaseParser::parseAlbums(const QDomElement &theArray)
{
    for (QDomElement entry = theArray.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        const RVExternalAlbum album = parseAlbum(entry);
        if (album.isValid())
            myAlbums.add(album);
    }
}

RVExternalAlbum RVIPhotoDatabaseParser::parseAlbum(const QDomElement &theDict) const
{
    RVExternalId id;
    QString name;
    RVExternalIdList fotos;
    RVExternalAlbumType kind = RVExternalAlbumType::Event;
    forEachKey(theDict, [&](const QString &theKey, const QDomElement &theValue) {
        if (theKey == QLatin1String("AlbumId")) {
            id = buildAlbumId(theValue.text());
        } else if (theKey == QLatin1String("AlbumName")) {
            name = theValue.text();
        } else if (theKey == QLatin1String("KeyList")) {
            for (QDomElement entry = theValue.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
                fotos.append(buildFotoId(entry.text()));
        } else if (theKey == QLatin1String("Album Type")) {
            kind = albumType(theValue.text());
        }
    });
    return RVExternalAlbum(id, name, fotos, kind);
}

RVExternalAlbumType RVIPhotoDatabaseParser::albumType(const QString &theType) const
{
    const auto known = myAlbumKinds.constFind(theType);
    if (known != myAlbumKinds.constEnd())
        return known.value();
    if (theType.isEmpty())
        return RVExternalAlbumType::Untyped;
    if (theType == QLatin1String("Special Roll") || theType.endsWith(QLatin1String("Month")) ||
        theType.contains(QLatin1String("Event")))
        return RVExternalAlbumType::Event;
    return RVExternalAlbumType::None;
}

void RVIPhotoDatabaseParser::parseFotos(const QDomElement &theDict)
{
    forEachKey(theDict, [this](const QString &theKey, const QDomElement &theValue) {
        const RVExternalFoto foto = buildFoto(buildFotoId(theKey), theValue);
        if (foto.isValid())
            myFotos.add(foto);
    });
}

RVExternalFoto RVIPhotoDatabaseParser::buildFoto(const RVExternalId &theId, const QDomElement &theDict) const
{
    QFileInfo full;
    QFileInfo thumb;
    RVExternalFaceList faces;
    QDateTime taken;
    bool isImage = false;
    forEachKey(theDict, [&](const QString &theKey, const QDomElement &theValue) {
        if (theKey == QLatin1String("ImagePath")) {
            full = QFileInfo(theValue.text());
        } else if (theKey == QLatin1String("ThumbPath")) {
            thumb = QFileInfo(theValue.text());
        } else if (theKey == QLatin1String("MediaType")) {
            isImage = theValue.text() == QLatin1String("Image");
        } else if (theKey == QLatin1String("Faces")) {
            for (QDomElement face = theValue.firstChildElement(DICT); !face.isNull();
                 face = face.nextSiblingElement(DICT))
                faces.add(buildFace(face));
        } else if (theKey == QLatin1String("DateAsTimerInterval")) {
            taken = pictureTaken(theValue.text());
        }
    });
    if (!isImage)
        return RVExternalFoto();
    const RVExternalFotoImplDataIPhoto data(theId, full.fileName(), taken, full, thumb, faces);
    // The pool keeps only photos whose file is there.
    return data.isValid() ? RVExternalFoto(data) : RVExternalFoto();
}

RVExternalFace RVIPhotoDatabaseParser::buildFace(const QDomElement &theDict) const
{
    RVExternalId id;
    QRectF rect(0, 0, 0, 0);
    forEachKey(theDict, [&](const QString &theKey, const QDomElement &theValue) {
        if (theKey == QLatin1String("face key")) {
            id = buildFaceId(theValue.text());
        } else if (theKey == QLatin1String("rectangle")) {
            const QRegularExpressionMatch match = myRectanglePattern.match(theValue.text());
            if (match.hasMatch()) {
                const double x = match.captured(1).toDouble();
                const double y = match.captured(2).toDouble();
                const double w = match.captured(3).toDouble();
                const double h = match.captured(4).toDouble();
                // The file measures y upward from the lower edge.
                rect = QRectF(x, 1 - y - h, w, h);
            }
        }
    });
    return RVExternalFace(id, rect);
}

void RVIPhotoDatabaseParser::parsePersons(const QDomElement &theDict)
{
    forEachKey(theDict, [this](const QString &theKey, const QDomElement &theValue) {
        const RVExternalAlbum person = buildPerson(buildFaceId(theKey), theValue);
        if (person.isValid())
            myPersons.add(person);
    });
}

RVExternalAlbum RVIPhotoDatabaseParser::buildPerson(const RVExternalId &theId, const QDomElement &theDict) const
{
    QString name;
    forEachKey(theDict, [&name](const QString &theKey, const QDomElement &theValue) {
        if (theKey == QLatin1String("name"))
            name = theValue.text();
    });
    return RVExternalAlbum(theId, name, RVExternalIdList(), RVExternalAlbumType::Person);
}

void RVIPhotoDatabaseParser::assignFacesToPersons()
{
    for (const RVExternalFoto &foto : myFotos.fotos()) {
        for (const RVExternalId &person : foto.allPersonsOnThisFoto())
            myPersons.addFoto(person, foto.id());
    }
}

/*
 * Streams a property list into three pools: photos, albums and persons. parse() finds the
 * outermost dictionary, readTopDictionary() pairs its keys with their values, and entryReader()
 * chooses the visitor that turns each entry of a list into a record. Persons start without photos;
 * assignFacesToPersons() fills them from the photos' faces once the stream has ended well, so the
 * lists may stand in any order. The pools are copied beforehand and put back when the stream ends
 * badly.
 */
#include "foto/sources/RVIPhotoDatabaseParser.h"

#include "core/config/RVXMLLoader.h"
#include "foto/sources/RVExternalFotoImplDataIPhoto.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {
const QString KEY = QStringLiteral("key");
const QString DICT = QStringLiteral("dict");

// A dictionary is a run of "key" elements, each followed by its value element.
template <typename Visit>
void forEachKey(const QDomElement &theDict, Visit theVisit)
{
    // The search goes from key to key, so a value that is itself a key is visited again as a key:
    // "a", "b", 1 gives (a, b) and (b, 1). A last key comes with a null element, whose text is
    // empty.
    for (QDomElement key = theDict.firstChildElement(KEY); !key.isNull(); key = key.nextSiblingElement(KEY))
        theVisit(key.text(), key.nextSiblingElement());
}

void forEachChildElement(const QDomElement &theElement, const RVIPhotoDatabaseParser::EntryVisit &theVisit)
{
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        theVisit(child);
}

// The entries of a dictionary, given one element at a time: each key with the element after
// it, whatever its tag, as forEachKey pairs them. A last key without a value makes nothing.
class KeyedEntries
{
public:
    explicit KeyedEntries(std::function<void(const QString &, const QDomElement &)> theVisit)
        : myVisit(std::move(theVisit))
    {
    }

    void operator()(const QDomElement &theElement)
    {
        // The element can be a value and the next key at once, so the visit must use myKey before
        // the lines below replace it.
        if (myAfterKey)
            myVisit(myKey, theElement);
        myAfterKey = theElement.tagName() == KEY;
        if (myAfterKey)
            myKey = theElement.text();
    }

private:
    std::function<void(const QString &, const QDomElement &)> myVisit;
    bool myAfterKey = false;
    QString myKey;
};

// Matches the whole of a text such as "{{0.25, 0.5}, {0.1, 0.2}}" and captures x, y, width and
// height in that order. Every number needs digits on both sides of its point; "1" or "-0.5" makes
// the match fail.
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

// A text that is not a number counts as 0 and so gives the epoch itself; only a number out of
// range gives an invalid time. "86400.7" gives 2 January 2001, 00:00.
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
    // The cast drops the fraction, which is why the bounds above lie one beyond the type's limits:
    // 2147483647.9 still fits as 2147483647.
    return iPhotoEpoch().addSecs(qint32(seconds));
}

void RVIPhotoDatabaseParser::parse(const QFileInfo &theFile)
{
    // Exact type texts, which albumType() looks up before its looser rules; they must be set
    // before the stream reaches an album.
    myAlbumKinds = {{QStringLiteral("Regular"), RVExternalAlbumType::Regular},
                    {QStringLiteral("Smart"), RVExternalAlbumType::Regular},
                    {QStringLiteral("1"), RVExternalAlbumType::Regular},
                    {QStringLiteral("2"), RVExternalAlbumType::Regular},
                    {QStringLiteral("3"), RVExternalAlbumType::Event},
                    {QStringLiteral("4"), RVExternalAlbumType::Regular}};
    // The file is read one record at a time; nothing of it is kept when it turns out to be
    // malformed or past the loader's bounds.
    const RVExternalAlbumPool albums = myAlbums;
    const RVExternalFotoPool fotos = myFotos;
    const RVExternalAlbumPool persons = myPersons;
    RVXMLLoader::Stream stream(theFile);
    if (stream.readNextStartElement()) {
        bool found = false;
        while (stream.readNextStartElement()) {
            // Only the first dictionary under the root is read. Everything else is skipped whole,
            // or the loop would step into its children.
            if (!found && stream.name() == DICT) {
                found = true;
                readTopDictionary(stream);
            } else {
                stream.skipCurrentElement();
            }
        }
    }
    if (!stream.finish()) {
        myAlbums = albums;
        myFotos = fotos;
        myPersons = persons;
        return;
    }
    assignFacesToPersons();
}

// For the key "List of Albums" followed by an array, the first pass stores the key and the second
// fetches its visitor and hands it the array's children one by one.
void RVIPhotoDatabaseParser::readTopDictionary(RVXMLLoader::Stream &theStream)
{
    // A key's value is the element after it, whatever its tag, a key too.
    QString key;
    bool afterKey = false;
    while (theStream.readNextStartElement()) {
        // Chosen before afterKey is overwritten: the current element belongs to the previous key
        // even when it is a key itself.
        const EntryVisit entries = afterKey ? entryReader(key) : EntryVisit();
        afterKey = theStream.name() == KEY;
        if (afterKey) {
            const QDomElement element = theStream.readElement();
            if (entries)
                forEachChildElement(element, entries);
            key = element.text();
        } else if (entries) {
            while (theStream.readNextStartElement())
                entries(theStream.readElement());
        } else {
            theStream.skipCurrentElement();
        }
    }
}

// The album list is a plain run of dictionaries, while photos and persons are keyed, so those two
// go through KeyedEntries. Each call makes a new one, so a key left over from one list cannot pair
// with an entry of another. The visitors hold this parser's pointer and must not outlive it.
RVIPhotoDatabaseParser::EntryVisit RVIPhotoDatabaseParser::entryReader(const QString &theKey)
{
    if (theKey == QLatin1String("List of Albums")) {
        return [this](const QDomElement &theEntry) {
            const RVExternalAlbum album = parseAlbum(theEntry);
            if (album.isValid())
                myAlbums.add(album);
        };
    }
    if (theKey == QLatin1String("Master Image List")) {
        return KeyedEntries([this](const QString &theKey, const QDomElement &theValue) {
            const RVExternalFoto foto = buildFoto(buildFotoId(theKey), theValue);
            if (foto.isValid())
                myFotos.add(foto);
        });
    }
    if (theKey == QLatin1String("List of Faces")) {
        return KeyedEntries([this](const QString &theKey, const QDomElement &theValue) {
            const RVExternalAlbum person = buildPerson(personId(theKey), theValue);
            if (person.isValid())
                myPersons.add(person);
        });
    }
    return EntryVisit();
}

RVExternalId RVIPhotoDatabaseParser::fotoIdOf(const QString &theKey) const
{
    // An album listing a photo read before shares the record's id instead of keeping a URL
    // of its own for every entry.
    const RVExternalId id = buildFotoId(theKey);
    // When the album stands before the photo list, the pool does not have the photo yet and the
    // new id is used. A key without a photo record also gives an id.
    return myFotos.contains(id) ? myFotos.find(id).id() : id;
}

// Fills a cache although it is const, so even const methods that come here, such as buildFace(),
// must not run at the same time on one parser.
RVExternalId RVIPhotoDatabaseParser::personId(const QString &theKey) const
{
    // The faces of a person share one id: a library has few persons and many faces.
    auto known = myPersonIds.constFind(theKey);
    if (known == myPersonIds.constEnd())
        known = myPersonIds.insert(theKey, buildFaceId(theKey));
    return *known;
}

RVExternalAlbum RVIPhotoDatabaseParser::parseAlbum(const QDomElement &theDict) const
{
    RVExternalId id;
    QString name;
    RVExternalIdList fotos;
    // Stands when the dictionary has no "Album Type" key at all; a key with an empty text gives
    // Untyped instead.
    RVExternalAlbumType kind = RVExternalAlbumType::Event;
    forEachKey(theDict, [&](const QString &theKey, const QDomElement &theValue) {
        if (theKey == QLatin1String("AlbumId")) {
            id = buildAlbumId(theValue.text());
        } else if (theKey == QLatin1String("AlbumName")) {
            name = theValue.text();
        } else if (theKey == QLatin1String("KeyList")) {
            for (QDomElement entry = theValue.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
                fotos.append(fotoIdOf(entry.text()));
        } else if (theKey == QLatin1String("Album Type")) {
            kind = albumType(theValue.text());
        }
    });
    return RVExternalAlbum(id, name, fotos, kind);
}

// The table goes first, then the patterns, which are case-sensitive: "3" is an Event by the table,
// "Last Month" by its ending, while "5" matches nothing and gives None.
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
    // Tested after the whole dictionary is read, since the keys may come in any order. A record
    // without a "MediaType" is dropped like one of another type.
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
            id = personId(theValue.text());
        } else if (theKey == QLatin1String("rectangle")) {
            const QRegularExpressionMatch match = myRectanglePattern.match(theValue.text());
            // "{{0.25, 0.5}, {0.1, 0.2}}" gives a top edge of 1 - 0.5 - 0.2 = 0.3, measured
            // downward. Without a match the rectangle stays empty, but the face keeps its person.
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

RVExternalAlbum RVIPhotoDatabaseParser::buildPerson(const RVExternalId &theId, const QDomElement &theDict) const
{
    QString name;
    forEachKey(theDict, [&name](const QString &theKey, const QDomElement &theValue) {
        if (theKey == QLatin1String("name"))
            name = theValue.text();
    });
    // The photo list is left empty here; assignFacesToPersons() adds to it later.
    return RVExternalAlbum(theId, name, RVExternalIdList(), RVExternalAlbumType::Person);
}

// The ids meet because the "face key" of a photo's face and the keys of "List of Faces" both go
// through personId().
void RVIPhotoDatabaseParser::assignFacesToPersons()
{
    for (const RVExternalFoto &foto : myFotos.fotos()) {
        for (const RVExternalId &person : foto.allPersonsOnThisFoto())
            myPersons.addFoto(person, foto.id());
    }
}

/*
 * Presents the metadata of one photo of MainSelection as a table with a single column: each key is
 * a row, named in the vertical header, with its value in the cell. The model keeps pointers to the
 * photos and the index of the one shown; reads go through shownPhoto and keyOfRow, so rows are
 * looked up afresh in the photo's data. Changes of list or photo run inside a model reset, whereas
 * an edit has to pass flags and refusal before it is written.
 */
#include "viewer/panels/VDMetaDataTableModel.h"

#include "geolocation/position/RVGeoArc.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDPhoto.h"

#include <QDateTime>
#include <QIcon>
#include <QSize>

#include <cmath>

namespace {
const QString MAIN_SELECTION = QStringLiteral("MainSelection");

bool isDateKey(const QString &theKey)
{
    return theKey == VDMetaData::DATE_TIME || theKey == VDMetaData::DATE_TIME_DIGITIZED ||
        theKey == VDMetaData::DATE_TIME_ORIGINAL;
}

/// Empty, or an angle the reader takes within theLimit degrees either way.
bool isAngle(const QString &theText, double theLimit)
{
    if (theText.isEmpty())
        return true;
    const RVGeoArc angle = RVGeoArc::fromString(theText);
    // 95 degrees fail as a latitude with limit 90 but pass as a longitude with 180; fabs applies
    // the limit to negative angles too.
    return angle.isValid() && std::fabs(angle.decimalGrad()) <= theLimit;
}
} // namespace

VDMetaDataTableModel::VDMetaDataTableModel()
{
    createTranslationHashTable();
    connectToMainSelection();
}

VDMetaDataTableModel::VDMetaDataTableModel(QList<const VDPhoto *> &thePhotos, QObject *theParent)
    : QAbstractTableModel(theParent)
{
    createTranslationHashTable();
    setPhotos(thePhotos);
    connectToMainSelection();
}

void VDMetaDataTableModel::connectToMainSelection()
{
    VDPhotoList *list = VDPhotoListManager::instance()->photoList(MAIN_SELECTION);
    setPhotos(list->photoList());
    connect(list, &VDPhotoList::listChanged, this, &VDMetaDataTableModel::reloadList);
    connect(list, &VDPhotoList::currentPhotoChanged, this, &VDMetaDataTableModel::setCurrentPhotoTo);
}

void VDMetaDataTableModel::createTranslationHashTable()
{
    // Keys missing here appear in headerData under their raw name, less its prefix. The names are
    // translated once, at construction.
    myTranslationHash = {
        {VDMetaData::SUBJECT, tr("Schlagworte")},
        {VDMetaData::TITLE, tr("Titel")},
        {VDMetaData::ARTIST, tr("Fotograf")},
        {VDMetaData::COPYRIGHT, tr("Copyright")},
        {VDMetaData::DATE_TIME, tr("Änderungsdatum")},
        {VDMetaData::DATE_TIME_DIGITIZED, tr("Erstelldatum")},
        {VDMetaData::DATE_TIME_ORIGINAL, tr("Aufnahmedatum")},
        {VDMetaData::GPS_LATITUDE, tr("Breitengrad")},
        {VDMetaData::GPS_LONGITUDE, tr("Längengrad")},
        {VDMetaData::IMAGE_DESCRIPTION, tr("Beschreibung")},
        {VDMetaData::MAKE, tr("Kamerahersteller")},
        {VDMetaData::MODEL, tr("Kameramodell")},
        {VDMetaData::SOFTWARE, tr("Programmname")},
        {VDMetaData::USER_COMMENT, tr("Kommentare")},
        {VDMetaData::RATING, tr("Bewertung")},
    };
}

void VDMetaDataTableModel::setPhotos(const QList<const VDPhoto *> &thePhotos)
{
    beginResetModel();
    // The new list is in place before showPhotoAt looks into it. An empty list gives -1, which
    // means no photo and no rows.
    myPhotos = thePhotos;
    showPhotoAt(myPhotos.isEmpty() ? -1 : 0);
    endResetModel();
}

void VDMetaDataTableModel::showPhotoAt(int theRow)
{
    // Callers wrap this in a model reset, because the rows change. Only the shown photo is
    // watched; dropping the old connection first keeps the previous photo's dying() from removing
    // the row now shown. On the first call there is none, and disconnect just returns false.
    disconnect(myDyingConnection);
    myCurrentPhoto = theRow;
    // Direct: the photo is half destroyed once dying() returns.
    if (const VDPhoto *shown = shownPhoto())
        myDyingConnection =
            connect(shown, &VDPhoto::dying, this, &VDMetaDataTableModel::forgetDyingPhoto, Qt::DirectConnection);
}

const VDPhoto *VDMetaDataTableModel::shownPhoto() const
{
    return myCurrentPhoto >= 0 && myCurrentPhoto < myPhotos.size() ? myPhotos.at(myCurrentPhoto) : nullptr;
}

void VDMetaDataTableModel::forgetDyingPhoto()
{
    beginResetModel();
    // The connection exists only for the shown photo, so myCurrentPhoto is the index of the dying
    // one. With -1 the table then stays empty until a current photo or a new list arrives.
    myPhotos.removeAt(myCurrentPhoto);
    showPhotoAt(-1);
    endResetModel();
}

void VDMetaDataTableModel::setCurrentPhotoTo(const VDPhoto *thePhoto)
{
    // Skipping the photo already shown spares a reset, which would cost the views their selection.
    // A photo outside the list is ignored as well, and the table keeps its content.
    if (!thePhoto || thePhoto == shownPhoto())
        return;
    const int row = myPhotos.indexOf(thePhoto);
    if (row < 0)
        return;
    beginResetModel();
    showPhotoAt(row);
    endResetModel();
}

void VDMetaDataTableModel::reloadList()
{
    setPhotos(VDPhotoListManager::instance()->photoList(MAIN_SELECTION)->photoList());
}

QString VDMetaDataTableModel::keyOfRow(int theRow) const
{
    const VDPhoto *photo = shownPhoto();
    if (!photo || theRow < 0)
        return QString();
    // Row n is the entry at index n of keys(). An empty string stands for no such row, which is
    // what callers test for.
    const QList<QString> keys = photo->vdMetaData()->data().keys();
    return theRow < keys.size() ? keys.at(theRow) : QString();
}

int VDMetaDataTableModel::rowCount(const QModelIndex &theParent) const
{
    Q_UNUSED(theParent)
    const VDPhoto *photo = shownPhoto();
    return photo ? photo->vdMetaData()->data().size() : 0;
}

int VDMetaDataTableModel::columnCount(const QModelIndex &theParent) const
{
    Q_UNUSED(theParent)
    return 1;
}

QVariant VDMetaDataTableModel::data(const QModelIndex &theIndex, int theRole) const
{
    if (!theIndex.isValid())
        return QVariant();
    const QString key = keyOfRow(theIndex.row());
    if (key.isEmpty())
        return QVariant();
    switch (theRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A non-empty key proves that a photo is shown, hence no null test.
        return QVariant(shownPhoto()->vdMetaData()->data().value(key));
    case Qt::DecorationRole:
        return QVariant(QIcon());
    case Qt::SizeHintRole:
        return QVariant(QSize(0, 0));
    default:
        return QVariant();
    }
}

QVariant VDMetaDataTableModel::headerData(int theSection, Qt::Orientation theOrientation, int theRole) const
{
    if (theRole != Qt::DisplayRole)
        return QVariant();
    if (theOrientation == Qt::Horizontal)
        return theSection == 0 ? tr("Tag Name") : tr("Wert");
    const QString key = keyOfRow(theSection);
    if (key.isEmpty())
        return QVariant();
    QString name = myTranslationHash.value(key, key);
    // Matters for keys without a translation: exif:FNumber becomes FNumber.
    name.remove(QStringLiteral("exif:"));
    name.remove(QStringLiteral("xmp:"));
    name.remove(QStringLiteral("dc:"));
    return name;
}

Qt::ItemFlags VDMetaDataTableModel::flags(const QModelIndex &theIndex) const
{
    if (!theIndex.isValid())
        return Qt::ItemIsEnabled;
    const QString key = keyOfRow(theIndex.row());
    // The marks record what the viewer did to the photo; they are not the user's to set.
    if (key == VDMetaData::ABO_PROHIBITED || key == VDMetaData::RED_EYE_CORRECTION_USED)
        return QAbstractTableModel::flags(theIndex);
    return QAbstractTableModel::flags(theIndex) | Qt::ItemIsEditable;
}

QString VDMetaDataTableModel::refusal(const QString &theKey, const QString &theText)
{
    if (isDateKey(theKey) && !theText.isEmpty() && !QDateTime::fromString(theText, Qt::ISODate).isValid())
        return tr("Bitte Datum und Uhrzeit in der Form 2014-05-01T12:00:00 eingeben.");
    // Empty text fails toInt, so unlike a date or an angle a rating cannot be cleared; 0 and 5
    // pass, 6 does not.
    if (theKey == VDMetaData::RATING) {
        bool isNumber = false;
        const int rating = theText.toInt(&isNumber, 10);
        if (!isNumber || rating < 0 || rating > 5)
            return tr("Bitte eine Bewertung von 0 bis 5 eingeben.");
    }
    if ((theKey == VDMetaData::GPS_LATITUDE && !isAngle(theText, 90.0)) ||
        (theKey == VDMetaData::GPS_LONGITUDE && !isAngle(theText, 180.0)))
        return tr("Bitte den Winkel in der Form 50°, 6', 36\" N eingeben.");
    // Empty means accepted; keys without a rule above take any text.
    return QString();
}

bool VDMetaDataTableModel::setData(const QModelIndex &theIndex, const QVariant &theValue, int theRole)
{
    // Asking flags here too keeps the read-only marks from being written by calls that bypass the
    // views.
    if (!theIndex.isValid() || theRole != Qt::EditRole || !(flags(theIndex) & Qt::ItemIsEditable))
        return false;
    const QString key = keyOfRow(theIndex.row());
    if (key.isEmpty())
        return false;
    const QString text = theValue.toString();
    const QString reason = refusal(key, text);
    // A refused text leaves the photo unchanged; the signal gives the reason, which the false
    // result cannot.
    if (!reason.isEmpty()) {
        emit editRefused(theIndex, reason);
        return false;
    }
    shownPhoto()->vdMetaData()->setData(key, text);
    emit dataChanged(theIndex, theIndex);
    return true;
}

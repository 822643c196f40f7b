#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

class VDPhoto;

/*
 * The camera-data table of the photo information dock: the seventeen metadata keys of one
 * photo as rows, in key order, with their German names as row titles and their value texts
 * in the one column. The photo is the current one of "MainSelection", which the model
 * follows by itself.
 *
 * The value cells are editable except the two RUMA marks. An edit is checked against the
 * form its key is read back in (dates, rating, GPS angles; texts are free): a text that
 * would reach the photo's file as a lost or wrong value is refused, the cell keeps its
 * text and editRefused() says what form is expected.
 *
 * The model keeps the row of its photo, not an iterator, and forgets a photo that dies.
 * Owned by the main window; GUI thread only.
 */
class VDMetaDataTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// Shows the current list of "MainSelection" and follows it.
    VDMetaDataTableModel();
    /// The same with a parent; thePhotos is replaced at once by the main list's photos.
    VDMetaDataTableModel(QList<const VDPhoto *> &thePhotos, QObject *theParent);

    /// Takes the list and shows its first photo (a model reset).
    void setPhotos(const QList<const VDPhoto *> &thePhotos);

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &theParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &theIndex, int theRole = Qt::DisplayRole) const override;
    /// Stores the text under the row's key; false for a refused edit.
    bool setData(const QModelIndex &theIndex, const QVariant &theValue, int theRole = Qt::EditRole) override;
    QVariant headerData(int theSection, Qt::Orientation theOrientation, int theRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &theIndex) const override;

    /// Why theText cannot be stored under theKey; empty when it can.
    static QString refusal(const QString &theKey, const QString &theText);

signals:
    /// An edit of theIndex was refused; theReason names the form expected.
    void editRefused(const QModelIndex &theIndex, const QString &theReason);

public slots:
    /// Shows thePhoto when it is in the list and not yet shown; otherwise nothing.
    void setCurrentPhotoTo(const VDPhoto *thePhoto);
    /// Takes the main list afresh and shows its first photo.
    void reloadList();

private slots:
    void forgetDyingPhoto();

private:
    void createTranslationHashTable();
    void connectToMainSelection();
    /// The shown photo; null when none.
    const VDPhoto *shownPhoto() const;
    /// The key of theRow in the shown photo's map; empty past its end.
    QString keyOfRow(int theRow) const;
    /// Shows the photo at theRow of the list (-1: none) and follows its end.
    void showPhotoAt(int theRow);

    QList<const VDPhoto *> myPhotos;
    int myCurrentPhoto = -1;
    QMetaObject::Connection myDyingConnection;
    QHash<QString, QString> myTranslationHash;
};

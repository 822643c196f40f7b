#pragma once

#include "viewer/photos/VDMetaData.h"

#include <QDockWidget>
#include <QString>
#include <QStringList>
#include <QStringListModel>

#include <memory>

class QAbstractTableModel;
class QListView;
class RVRatingEdit;
class RVSaveImageOptionsWidget;
class Ui_metaDataDockWidget;
class VDPhoto;

/*
 * The photo information dock " Fotoinformationen". Its tab "Metadaten" shows the current
 * photo of "MainSelection": file name, size, folder, capture date, pixel size, stars,
 * title and the camera-data table; title, stars and capture date go into the photo's
 * metadata at every change. Its tab "Stapelanpassung" shifts capture dates, adds or
 * replaces keywords and sets photographer and copyright for every photo of the list, as
 * signals the dock registry connects to that list; a replacement that would clear every
 * photo's keywords is asked first.
 *
 * A value shown from the photo is never written back. Object name "RVMetaDataWidget",
 * under which the dock registry finds it.
 */
class VDMetaDataWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit VDMetaDataWidget(QWidget *theParent = nullptr);
    ~VDMetaDataWidget() override;

    /// Hides the save and save-as buttons of the save-options row; discard stays.
    void hideSaveButtons();
    /// Removes the selected batch keywords when that list has the focus; false otherwise.
    bool handleDel();
    /// Shows thePhoto and keeps a copy of its metadata for discard(); null forgets the
    /// shown photo and leaves the fields as they are.
    void setPhoto(const VDPhoto *thePhoto);

signals:
    void saveImage();
    void saveImageAs();
    void discardChanges();
    void addKeywords(QStringList theKeywords);
    void setKeywords(QStringList theKeywords);
    void setCopyrightInformation(QString theCopyright, QString thePhotographer);
    void adjustDateTimeBy(int theYearsToAdd, int theMonthToAdd, int theDaysToAdd, int theSecondsToAdd);

public slots:
    /// Shows the current photo of "MainSelection".
    void updateData();
    /// The model of the camera-data table (the main window's VDMetaDataTableModel).
    void setExifData(QAbstractTableModel *exifModel);
    /// Gives the spare height to the camera table on its page, else below the tool box.
    void handleIndexChanged(int theIndex);
    /// The shown photo is being destroyed.
    void setPhotoToNull();
    void handleTitleChanged();
    void handleDateChanged();
    void handleKeywordsChanged();
    /// Emits the batch signals of the ticked groups, in the order of the tab.
    void applyBatchChanges();
    /// Shows the shown photo's values after a change made elsewhere.
    void synchronizeWithMetaData();
    /// Restores the metadata copied when the photo was set, then emits discardChanges().
    void discard();

protected:
    /// The title's placeholder: cleared on focus-in, shown again on focus-out when empty.
    bool eventFilter(QObject *theObject, QEvent *theEvent) override;

private slots:
    void showEditRefusal(const QModelIndex &theIndex, const QString &theReason);

private:
    Q_DISABLE_COPY(VDMetaDataWidget)

    void initMetaDataView();
    void wireEditFields();
    void unwireEditFields();
    bool removeSelected(QStringListModel &theModel, QListView &theView);
    /// Asks before a replacement clears the keywords of every photo; true to go on.
    bool confirmClearingKeywords() const;

    std::unique_ptr<Ui_metaDataDockWidget> myForm;
    const QString myNewKeywordText;
    const QString myTitlePlaceholder;
    QStringListModel myKeywordsModel;
    RVSaveImageOptionsWidget *mySaveImageOptionsWidget = nullptr;
    RVRatingEdit *myRatingEdit = nullptr;
    const VDPhoto *myPhoto = nullptr;
    VDMetaData myUnchangedMetaData;
};

#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class Ui_DateBatchAdjustDialog;
class VDPhoto;

/*
 * Corrects the capture date-time of photos whose camera clock was wrong. The upper half
 * picks a reference photo whose time is right ("SourceList"), the lower half a photo of the
 * wrongly dated set taken at about the same moment ("TargetList"). The new time is preset
 * to the reference time and may be edited; Apply moves every photo of "TargetList" by the
 * wall-clock offset between the shown target time and the new time, writes the files and
 * stays open. Each side filters its folder by camera make, model and file name.
 *
 * Created once without a parent and reused; before each exec() the caller hands both
 * sides its current folder (handleSourceDirectoryChanged, then handleTargetDirectoryChanged).
 * The dialog never accepts: Cancel, Escape and closing end it with Rejected.
 * Application-modal; GUI thread only.
 */
class VDDateBatchAdjustDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VDDateBatchAdjustDialog(QWidget *theParent = nullptr);
    ~VDDateBatchAdjustDialog() override;

    /// Seconds from the shown target date-time to the new one, both read as zone-less wall
    /// clock: positive when the new time is later. Apply adds it to every photo of
    /// "TargetList".
    qint64 offsetInSeconds() const;

public slots:
    /// Imports the folder and shows it unfiltered on the reference side.
    void handleSourceDirectoryChanged(const QString &thePath);
    /// Imports the folder and shows it unfiltered on the side to change.
    void handleTargetDirectoryChanged(const QString &thePath);
    /// Restricts the side to the chosen make, model and file-name text; the photo at the
    /// centre of its strip becomes current.
    void applySourceFilter();
    /// Shows the whole folder again and clears the file-name text.
    void resetSourceFilter();
    void applyTargetFilter();
    void resetTargetFilter();
    /// Shows thePhoto's capture date-time and presets the new time again.
    void handleNewSourcePhoto(const VDPhoto *thePhoto);
    void handleNewTargetPhoto(const VDPhoto *thePhoto);
    /// Shows the help text of an info button at once.
    void createTooltipEvent(QWidget *theButton);
    /// Offers the models of the chosen make; filters nothing until Apply.
    void handleNewCameraMakeSource(int theMakeIndex);
    void handleNewCameraMakeTarget(int theMakeIndex);
    /// Moves every photo of "TargetList" by offsetInSeconds() and writes it; nothing for an
    /// offset of 0. Asks first when the reference photo would move along, and reports once
    /// the photos that kept their date. Both sides then show their photos' dates, and the new
    /// time is the reference time from before the move.
    void applyChanges();

protected:
    void resizeEvent(QResizeEvent *theEvent) override;
    void showEvent(QShowEvent *theEvent) override;

private:
    /// One half of the dialog: its named list, its widgets, its folder and the camera names
    /// of that folder. The twin slots of the two halves share one implementation.
    struct Side;

    void updateAdjustedDate();
    /// The standard thumbnail size for both strips: the largest whose height is below the
    /// reference strip's height less 40 pixels (never the full-size entry), the smallest when
    /// none is below.
    QSize findSuitableIconSize() const;
    /// Both strips get findSuitableIconSize().
    void updateIconSizes();
    void changeDirectory(Side &theSide, const QString &thePath);
    void applyFilter(Side &theSide);
    void resetFilter(Side &theSide);
    /// The side's fields show thePhoto's capture date-time, then the new time is preset.
    void showPhotoTime(Side &theSide, const VDPhoto *thePhoto);
    /// The side's fields show thePhoto's capture date-time; nothing for a null photo.
    void showCaptureTime(Side &theSide, const VDPhoto *thePhoto);
    /// The make box from the side's camera names, then the model box for all makes.
    void updateCameraMakeAndModel(Side &theSide);
    void updateCameraModels(Side &theSide, int theMakeIndex);
    /// "Alle", then theNames without repeats or empty entries, sorted ignoring case; a single
    /// name becomes current without filtering.
    void fillNameBox(QComboBox *theBox, QStringList theNames) const;
    /// A box's choice as a filter criterion: empty (no test) for "Alle".
    QString criterion(const QComboBox *theBox) const;
    /// False when the reference photo would move along and the user does not confirm.
    bool confirmMovingReferencePhoto();
    void reportUnchangedPhotos(const QStringList &theWithoutDate, const QStringList &theNotSaved);

    std::unique_ptr<Ui_DateBatchAdjustDialog> myForm;
    const std::unique_ptr<Side> mySource;
    const std::unique_ptr<Side> myTarget;
};

/// Whether theFirst sorts before theSecond by their lower-case forms, in code-unit order.
bool caseInsensitiveLessThan(const QString &theFirst, const QString &theSecond);

#pragma once

#include "imageprocessing/converter/RVPhotoConverter.h"
#include "imageprocessing/framework/RVEffectCatalogue.h"

#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSharedPointer>

class RVImageProcessor;
class RVWaitDialogBase;
class VDMainWindow;
class VDPhoto;
class VDPhotoList;
template <class Editor>
class RVEffectCommands;

/*
 * Edits the current photo of "MainSelection". Each command runs its job in a converter
 * thread behind a modal wait dialog and takes the result into the collection: an edit of
 * an original becomes a new temporary photo (parent the edited file, software "Marenta",
 * written at once into its temporary file), an edit of an edited copy replaces that copy's
 * pixels and file. The result becomes current, and a photo shown for a host area is
 * reported with ReplaceImageInArea once its file holds the result.
 *
 * A null result never enters the collection: the user is told the edit failed. A
 * cancelled job runs on and deletes itself; nothing of it reaches the collection, and its
 * converter is only touched through a guarded pointer. Quarter turns rewrite only the
 * orientation stored in the file where the file allows it. The effect commands take the one
 * path of RVEffectCommands, which the editor component's image editor shares.
 *
 * Without a current photo every command does nothing. GUI thread only.
 */
class VDImageEditingInterface : public QObject
{
    Q_OBJECT

public:
    using Command = void (VDImageEditingInterface::*)();

    /// theMainWindow is the parent of the scale dialog; not owned.
    explicit VDImageEditingInterface(VDMainWindow *theMainWindow);
    ~VDImageEditingInterface() override;

    /// Previews theProcessor when allowed (theAllowDialog, not theParameterPreset, and it has
    /// a visible parameter), runs it on the current photo and takes the result in. A ticked
    /// never-again box of an accepted preview switches the effect's preview setting off.
    /// True when the job completed and its result was taken in.
    bool applyEffect(QSharedPointer<RVImageProcessor> theProcessor, bool theParameterPreset, bool theAllowDialog);
    /// Whether the settings let theProcessor's preview dialog show.
    bool showDialog(QSharedPointer<RVImageProcessor> theProcessor) const;
    /// Waits for the started job behind a wait dialog (with progress or plain), reports the
    /// result to the host and disposes of dialog and converter. thePhoto is not consulted.
    /// True when the result was taken in.
    bool applyEffectAndAddToImageCollection(RVPhotoConverter *theConverter, const VDPhoto *thePhoto,
                                            bool theWithProgress, bool theRestoreView);
    /// The wait dialog for theConverter, wired to take its result in; owned by the caller.
    RVWaitDialogBase *createWaitDialog(RVPhotoConverter *theConverter, bool theWithProgress);
    /// Takes theResult in as the edit of the current photo; false for a null image.
    bool addToImageCollection(const QImage &theResult);
    /// False for a BMP file, which is turned in its pixels instead.
    bool supportsSoftRotate() const;
    void softRotate(RVPhotoConverter::STANDARD_ROTATION theRotation);
    /// Rewrites the orientation stored in theFile by the quarter steps of theRotation.
    void rotateFile(const QFileInfo &theFile, RVPhotoConverter::STANDARD_ROTATION theRotation);
    /// Turns the pixels by theDegrees (clockwise).
    void rotateCurrentImage(int theDegrees);
    /// The slot of theEffect's editing command, which the action registry connects; null
    /// for an effect without a slot of its own, which applyCatalogueEffect() runs.
    static Command commandFor(RVEffectCatalogue::Effect theEffect);

signals:
    void imageAdded();
    void saveTransform();
    void restoreTransform();
    void saveImage();
    /// A finished job gave no image; nothing was taken in.
    void operationFailed();

public slots:
    void rotateCurrentImage90DegreesClockwise();
    void rotateCurrentImage90DegreesCounterClockwise();
    void rotateCurrentImage180Degrees();
    void softRotateCW();
    void softRotateCCW();
    void softRotate180();
    /// Runs theEffect's command: its catalogue effect with its defaults, its preview
    /// as the settings allow; the scale and the red-eye removal their own way.
    void applyCatalogueEffect(RVEffectCatalogue::Effect theEffect);
    void flipImageHorizontal() { applyCatalogueEffect(RVEffectCatalogue::FlipHorizontal); }
    void flipImageVertical() { applyCatalogueEffect(RVEffectCatalogue::FlipVertical); }
    void scaleImage();
    void oilPainting() { applyCatalogueEffect(RVEffectCatalogue::OilPainting); }
    void emboss() { applyCatalogueEffect(RVEffectCatalogue::Emboss); }
    void charcoal() { applyCatalogueEffect(RVEffectCatalogue::Charcoal); }
    void grayscale() { applyCatalogueEffect(RVEffectCatalogue::Grayscale); }
    void implode() { applyCatalogueEffect(RVEffectCatalogue::Implode); }
    void motionBlur() { applyCatalogueEffect(RVEffectCatalogue::MotionBlur); }
    void shade() { applyCatalogueEffect(RVEffectCatalogue::Shade); }
    void swirl() { applyCatalogueEffect(RVEffectCatalogue::Swirl); }
    void wave() { applyCatalogueEffect(RVEffectCatalogue::Wave); }
    void sketch() { applyCatalogueEffect(RVEffectCatalogue::Sketch); }
    void sepia() { applyCatalogueEffect(RVEffectCatalogue::Sepia); }
    void explode() { applyCatalogueEffect(RVEffectCatalogue::Explode); }
    void createArc() { applyCatalogueEffect(RVEffectCatalogue::Arc); }
    void posterize() { applyCatalogueEffect(RVEffectCatalogue::Posterize); }
    void blackWhite() { applyCatalogueEffect(RVEffectCatalogue::BlackWhite); }
    void illusion() { applyCatalogueEffect(RVEffectCatalogue::Illusion); }
    void ripple() { applyCatalogueEffect(RVEffectCatalogue::Ripple); }
    void threeDGrid() { applyCatalogueEffect(RVEffectCatalogue::ThreeDGrid); }
    void softLense() { applyCatalogueEffect(RVEffectCatalogue::SoftLense); }
    void splash() { applyCatalogueEffect(RVEffectCatalogue::Splash); }
    void mosaic() { applyCatalogueEffect(RVEffectCatalogue::Mosaic); }
    void collage() { applyCatalogueEffect(RVEffectCatalogue::FotoCollage); }
    /// Detection over the whole image.
    void removeRedEye();
    void removeRedEyeInRegion(QRect theRect);
    /// The point in image pixels, truncated toward zero.
    void removeRedEyeAroundPoint(QPointF thePoint);
    void adjustContrast() { applyCatalogueEffect(RVEffectCatalogue::AdjustContrast); }
    void tint() { applyCatalogueEffect(RVEffectCatalogue::Tint); }
    void blur() { applyCatalogueEffect(RVEffectCatalogue::BackgroundImage); }
    void createBackgroundImage();
    void createWeakContur() { applyCatalogueEffect(RVEffectCatalogue::WeakContur); }
    void createStrongContur() { applyCatalogueEffect(RVEffectCatalogue::StrongContur); }
    void dropShadow() { applyCatalogueEffect(RVEffectCatalogue::DropShadow); }
    void cut(const QRect &theRect);
    void addToImageCollection(RVPhotoConverter *theConverter);

private:
    friend class RVEffectCommands<VDImageEditingInterface>;

    static VDPhotoList *mainList();
    static const VDPhoto *currentPhoto();
    /// Makes thePhoto current even while the main window holds the current photo: the
    /// editing's result is the photo being edited.
    static void showResult(const VDPhoto *thePhoto);
    /// The current photo's full-size image in a format every effect reads.
    static QImage workingImage(const VDPhoto *thePhoto);
    /// Red-eye removal with the eye rectangle and flag; marks the photo only after a result.
    void removeRedEyes(const QRect &theRect, bool theFlag);
    /// Whether a command offers theProcessor's preview: as the settings allow.
    bool offersPreview(const RVEffectCatalogue::Entry &theEntry,
                       const QSharedPointer<RVImageProcessor> &theProcessor) const;
    RVPhotoConverter *startConverter(const VDPhoto *thePhoto, const QImage &theImage);
    /// Switches the preview setting of theProcessor's kind off and writes the settings.
    static void switchOffPreview(const RVImageProcessor *theProcessor);
    /// The read-only warning, unless switched off for this run or for good.
    static void warnReadOnly();
    void softRotateForDisplay(const VDPhoto *thePhoto, RVPhotoConverter::STANDARD_ROTATION theRotation);
    void softRotateBmp(const VDPhoto *thePhoto, RVPhotoConverter::STANDARD_ROTATION theRotation);
    void reportToHost(const VDPhoto *thePhoto) const;
    void tellFailure() const;

    VDMainWindow *myMainWindow;
    /// Set by the taking in of a result: false when a null result failed the job.
    bool myTakenIn = false;
    /// False when a new result's file could not be written: the host is not told.
    bool myResultOnDisk = false;
};

#pragma once

#include "imageprocessing/framework/RVEffectCatalogue.h"
#include "rvmarentadll_export.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSharedPointer>

class QWidget;
class RVImageProcessor;
class RVPhotoConverter;
class RVWaitDialogBase;
template <class Editor>
class RVEffectCommands;

/*
 * Applies the editing operations of the editor component to one image: each operation (an
 * effect of the catalogue, or one of the turns, the scale, the red-eye removals, the blurs
 * and the crop) builds its effect, shows the preview dialog when the effect has parameters the
 * user can see (and the operation offers it), then runs the effect in a converter thread
 * behind a modal progress dialog and announces the new result with imageAdded(). There is
 * one source and one result image and no history: the holder makes each result the next
 * source with setOriginal(). The effect commands take the one path of RVEffectCommands,
 * which the viewer's editing shares.
 *
 * A result that comes back null (a failed effect, a scale or crop to nothing) replaces
 * nothing: the wait dialog closes, operationFailed() is emitted and the user is told.
 * Effects get an ARGB32 copy when the image has another format than ARGB32 or RGB32, as
 * their pixel loops assume 32-bit rows.
 */
class RVMARENTADLL_EXPORT RVMTImageEditor : public QObject
{
    Q_OBJECT

public:
    using Command = void (RVMTImageEditor::*)();

    /// theWindow is the parent of the scale dialog and of the failure message; not owned.
    RVMTImageEditor(QWidget *theWindow, const QImage &theImage);
    ~RVMTImageEditor() override;

    /// The one-pixel rectangle a point correction asks for: the point truncated toward zero.
    static QRect pointRectangle(const QPointF &thePoint);
    /// The slot of theEffect's command, which the action registry connects; null for an
    /// effect without a slot of its own, which applyCatalogueEffect() runs.
    static Command commandFor(RVEffectCatalogue::Effect theEffect);

public Q_SLOTS:
    void setOriginal(const QImage &theImage);
    QImage result() const;

    void rotateCurrentImage90DegreesClockwise();
    void rotateCurrentImage90DegreesCounterClockwise();
    void rotateCurrentImage180Degrees();
    /// Runs theEffect's command: its catalogue effect with its defaults, the preview
    /// offered where the entry says so; the scale and the red-eye removal their own way.
    void applyCatalogueEffect(RVEffectCatalogue::Effect theEffect);
    void flipImageHorizontal();
    void flipImageVertical();
    void scaleImage();
    void oilPainting();
    void emboss();
    void charcoal();
    void grayscale();
    void implode();
    void motionBlur();
    void shade();
    void swirl();
    void wave();
    void sepia();
    void explode();
    void createArc();
    void posterize();
    void blackWhite();
    void illusion();
    void ripple();
    void threeDGrid();
    void softLense();
    void splash();
    void mosaic();
    void collage();
    /// Detection over the whole image.
    void removeRedEye();
    void removeRedEyeInRegion(const QRect &theRect);
    /// The point in image pixels, truncated toward zero.
    void removeRedEyeAroundPoint(const QPointF &thePoint);
    void adjustContrast();
    void adjustHSB();
    void blur();
    void createBackgroundImage();
    void createWeakContur();
    void createStrongContur();
    void dropShadow();
    void cut(const QRect &theRect);

    /// Takes the finished converter's result as the new result image.
    void addToImageCollection(RVPhotoConverter *theConverter);

Q_SIGNALS:
    void imageAdded();
    /// A finished operation gave no image; nothing was replaced.
    void operationFailed();

protected:
    /// Previews (when offered, not skipped and the effect has visible parameters), then runs
    /// theProcessor on the source image behind the wait dialog.
    virtual void applyEffect(QSharedPointer<RVImageProcessor> theProcessor, bool theSkipPreview, bool theOfferPreview);
    /// Runs the wait dialog for a started converter and disposes of both.
    void applyEffectAndAddToImageCollection(RVPhotoConverter *theConverter, bool theWithProgress);

private:
    friend class RVEffectCommands<RVMTImageEditor>;

    void rotateCurrentImage(int theDegrees);
    /// Whether theEntry's command offers the preview: as the entry says; this editor has no
    /// setting that switches it off.
    bool offersPreview(const RVEffectCatalogue::Entry &theEntry,
                       const QSharedPointer<RVImageProcessor> &theProcessor) const;
    RVWaitDialogBase *createWaitDialog(RVPhotoConverter *theConverter, bool theWithProgress);
    /// The source image in a format every effect reads.
    QImage workingImage() const;
    void tellFailure();

    QWidget *myWindow;
    QImage mySourceImage;
    QImage myResultImage;
    bool myFailed = false;
};

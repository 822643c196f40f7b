/*
 * Forwards the image-editing getters of VDActionRegistry to RVMTActionRegistry, so that the viewer
 * and the editor component hand out the same QAction objects. Nothing is cached: each call asks
 * the other registry's instance and returns its pointer unchanged. Because the object is shared, a
 * tooltip, an enabled state or a connection set through one registry also holds for the other. The
 * connect methods of this class wire these actions side by side with the viewer's own, which are
 * plain members.
 */
#include "viewer/window/VDActionRegistry.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

// The editor component owns these; asking it on every call keeps the two registries one.

QAction *VDActionRegistry::effectAction(RVEffectCatalogue::Effect theEffect) const
{
    // Finds the action by its catalogue id, which lets connectWithPhotoToolAdministration() walk
    // the effect catalogue without naming a getter for each effect.
    return RVMTActionRegistry::instance()->effectAction(theEffect);
}

QAction *VDActionRegistry::rotate90DegreeClockwise() const
{
    // The navigation bar, the rotate dock and the image's context menu meet in this one action;
    // the edit itself hangs on its triggered signal.
    return RVMTActionRegistry::instance()->rotate90DegreeClockwise();
}

QAction *VDActionRegistry::rotate90DegreeCounterClockwise() const
{
    return RVMTActionRegistry::instance()->rotate90DegreeCounterClockwise();
}

QAction *VDActionRegistry::rotate180Degree() const
{
    return RVMTActionRegistry::instance()->rotate180Degree();
}

QAction *VDActionRegistry::flipHorizontal() const
{
    return RVMTActionRegistry::instance()->flipHorizontal();
}

QAction *VDActionRegistry::flipVertical() const
{
    return RVMTActionRegistry::instance()->flipVertical();
}

QAction *VDActionRegistry::scale() const
{
    return RVMTActionRegistry::instance()->scale();
}

QAction *VDActionRegistry::cutImageRegion() const
{
    // Triggering this ends in VDMainWindow::cut(), not in the editing interface that the rotations
    // go to.
    return RVMTActionRegistry::instance()->cutImageRegion();
}

QAction *VDActionRegistry::adjustContrast() const
{
    return RVMTActionRegistry::instance()->adjustContrast();
}

QAction *VDActionRegistry::tint() const
{
    // The one getter here whose name differs from its source: the editor component calls this
    // action adjustHSB(), so search for both names before changing it.
    return RVMTActionRegistry::instance()->adjustHSB();
}

QAction *VDActionRegistry::removeRedEye() const
{
    return RVMTActionRegistry::instance()->removeRedEye();
}

QAction *VDActionRegistry::removeRedEyeInRegion() const
{
    // The red eye dock triggers this action, and the main window's removeRedEyesInRegion() does
    // the work.
    return RVMTActionRegistry::instance()->removeRedEyeInRegion();
}

QAction *VDActionRegistry::removeRedEyeAroundPoint() const
{
    return RVMTActionRegistry::instance()->removeRedEyeAroundPoint();
}

QAction *VDActionRegistry::oilPainting() const
{
    return RVMTActionRegistry::instance()->oilPainting();
}

QAction *VDActionRegistry::emboss() const
{
    return RVMTActionRegistry::instance()->emboss();
}

QAction *VDActionRegistry::charcoal() const
{
    return RVMTActionRegistry::instance()->charcoal();
}

QAction *VDActionRegistry::grayscale() const
{
    return RVMTActionRegistry::instance()->grayscale();
}

QAction *VDActionRegistry::implode() const
{
    return RVMTActionRegistry::instance()->implode();
}

QAction *VDActionRegistry::motionBlur() const
{
    return RVMTActionRegistry::instance()->motionBlur();
}

QAction *VDActionRegistry::shade() const
{
    return RVMTActionRegistry::instance()->shade();
}

QAction *VDActionRegistry::swirl() const
{
    return RVMTActionRegistry::instance()->swirl();
}

QAction *VDActionRegistry::wave() const
{
    return RVMTActionRegistry::instance()->wave();
}

QAction *VDActionRegistry::sketch() const
{
    return RVMTActionRegistry::instance()->sketch();
}

QAction *VDActionRegistry::sepia() const
{
    return RVMTActionRegistry::instance()->sepia();
}

QAction *VDActionRegistry::explosion() const
{
    return RVMTActionRegistry::instance()->explosion();
}

QAction *VDActionRegistry::arc() const
{
    return RVMTActionRegistry::instance()->arc();
}

QAction *VDActionRegistry::posterize() const
{
    return RVMTActionRegistry::instance()->posterize();
}

QAction *VDActionRegistry::BWImage() const
{
    return RVMTActionRegistry::instance()->BWImage();
}

QAction *VDActionRegistry::illusion() const
{
    return RVMTActionRegistry::instance()->illusion();
}

QAction *VDActionRegistry::ripple() const
{
    return RVMTActionRegistry::instance()->ripple();
}

QAction *VDActionRegistry::threeDGrid() const
{
    return RVMTActionRegistry::instance()->threeDGrid();
}

QAction *VDActionRegistry::softLense() const
{
    return RVMTActionRegistry::instance()->softLense();
}

QAction *VDActionRegistry::splash() const
{
    return RVMTActionRegistry::instance()->splash();
}

QAction *VDActionRegistry::mosaic() const
{
    return RVMTActionRegistry::instance()->mosaic();
}

QAction *VDActionRegistry::collage() const
{
    return RVMTActionRegistry::instance()->collage();
}

QAction *VDActionRegistry::blur() const
{
    // createTooltips() writes its text onto this shared object, so the editor component's action
    // carries it too.
    return RVMTActionRegistry::instance()->blur();
}

QAction *VDActionRegistry::createBackgroundImage() const
{
    // Connected by name to the editing interface, and also an entry of the image's context menu.
    return RVMTActionRegistry::instance()->createBackgroundImage();
}

QAction *VDActionRegistry::createWeakContur() const
{
    return RVMTActionRegistry::instance()->createWeakContur();
}

QAction *VDActionRegistry::createStrongContur() const
{
    return RVMTActionRegistry::instance()->createStrongContur();
}

QAction *VDActionRegistry::dropShadow() const
{
    return RVMTActionRegistry::instance()->dropShadow();
}

/*
 * Ties a design's areas, constraints, file parts and background definition together and derives
 * names, pictures and page facts from them. Each template starts in a bundle of its own; the walks
 * over neighbours and the page count go through that bundle, and the last template to leave
 * deletes it. Unique name, name variants and analysis are built on first use and kept. Replacing,
 * adding or removing areas drops the analysis, while the names stay until invalidateUniqueName()
 * is called.
 */
#include "templates/model/RVTemplate.h"

#include "enums/RVTemplateUnit.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/model/RVFoto.h"
#include "modelbase/jigs/RVJigStatus.h"
#include "productproperties/themes/RVThemeFactory.h"
#include "templates/model/RVTemplateAnalysis.h"
#include "templates/model/RVTemplateBundle.h"

namespace {

const int UNREMOVABLE_DESIGN_ELEMENT_ID = 201;
// clamp cover front and back, cromolinen and leather together
const RVPageTypeEnum UNREMOVABLE_PAGE_TYPES = RVPageTypeEnum(3078);
// Bits 4 to 8: 16 + 32 + 64 + 128 + 256 = 496. One of them in the layer type is enough for
// isSomeTemplateThemeContent().
const int THEME_CONTENT_LAYERS = 496;

} // namespace

RVTemplate::RVTemplate()
    : RVJig(JIG_TYPE_NONE, 0)
    , myFileParts(new RVTemplateFileInfo)
    , myBundle(new RVTemplateBundle(this))
    , myConstraints(RVThemeFactory::instance()->defaultTheme(), RVPageType())
    , myBackgroundDefinition(new RVTemplateBackgroundDefinition)
{
    myFileParts->setParentTemplate(this);
}

// The copy gets its own file parts and background definition, since each destructor deletes its
// own. It joins a new bundle rather than the source's, so it has no neighbours at first. The
// unique name is taken over only with MIRROR_NONE; a mirrored copy builds it later from its own
// name. The analysis is not copied and is computed again when asked for.
RVTemplate::RVTemplate(RVTemplate *theSource, const RVTemplateMirrorRule &theRule)
    : RVJig(*theSource)
    , myAreas(theSource->myAreas, theRule)
    , myThumbnailRule(theSource->myThumbnailRule)
    , myCategorization(theSource->myCategorization)
    , myName(RVTemplateMirroring::copyName(theSource->myName, theRule))
    , myUserLayout(theSource->myUserLayout)
    , myUsableByAssistant(theSource->myUsableByAssistant)
    , myDefaultRotation(theSource->myDefaultRotation)
    , myLayerType(theSource->myLayerType)
    , myStayOnPage(theSource->myStayOnPage)
    , myImageSize(theSource->myImageSize)
    , myCenterBackgroundIfOnSinglePage(theSource->myCenterBackgroundIfOnSinglePage)
    , myLocksLayout(theSource->myLocksLayout)
    , myUniqueName(theRule == MIRROR_NONE ? theSource->myUniqueName : QString())
    , myFileParts(new RVTemplateFileInfo(*theSource->myFileParts))
    , myBundle(new RVTemplateBundle(this))
    , myConstraints(theSource->myConstraints)
    , myRevision(theSource->myRevision)
    , myBackgroundDefinition(new RVTemplateBackgroundDefinition(*theSource->myBackgroundDefinition))
    , myFullBackgroundOnEachPage(theSource->myFullBackgroundOnEachPage)
    , myAllowHolidays(theSource->myAllowHolidays)
    , mySecondDesignElementID(theSource->mySecondDesignElementID)
{
    myFileParts->setParentTemplate(this);
}

RVTemplate::~RVTemplate()
{
    // Leaves the bundle before anything is freed, so that a bundle living on with other templates
    // keeps no pointer to this one.
    cleanupTemplateBundle();
    delete myAnalysis;
    delete myBackgroundDefinition;
    delete myFileParts;
}

RVJigKey RVTemplate::createKey() const
{
    QString keyName = myName;
    // Sets the colour variants of one design apart in the key: hue 30 with fading 1 appends "30,1"
    // to the name.
    if (isMultiColor())
        keyName += QStringLiteral("%1,%2").arg(multiColorConfig().hue()).arg(multiColorConfig().fading());
    return RVJigKey(myFileParts->uniqueNamePart().join(QLatin1Char(';')), keyName, jigType(), designElementID());
}

QList<QFileInfo> RVTemplate::associatedFiles() const
{
    return myFileParts->associatedFiles();
}

QList<RVJig *> RVTemplate::effectiveJigs() const
{
    QList<RVJig *> jigs;
    if (myBundle) {
        for (RVTemplate *each : myBundle->templates())
            jigs << each;
    }
    return jigs;
}

bool RVTemplate::mayBeRemoved() const
{
    if (designElementID() == UNREMOVABLE_DESIGN_ELEMENT_ID)
        return false;
    return !isPageType(RVPageType(UNREMOVABLE_PAGE_TYPES));
}

void RVTemplate::setName(const QString &theName)
{
    myName = RVTemplateUnit::foldTemplateName(theName);
}

// Only switching the flag on touches the categories; switching it off leaves them as they are.
void RVTemplate::setUserLayout(bool theUserLayout)
{
    myUserLayout = theUserLayout;
    if (!theUserLayout)
        return;
    RVThematicCategorySet set = thematicCategories(CATEGORY_TYPE_THEMATIC);
    const RVThematicCategory mine(tr("Meine Layouts"), QString());
    if (!set.contains(mine)) {
        set.insert(mine);
        setThematicCategories(set, CATEGORY_TYPE_THEMATIC);
    }
}

void RVTemplate::setTemplateBundle(RVTemplateBundle *theBundle)
{
    // Without this return, a template alone in its bundle would delete the very bundle it is about
    // to hold.
    if (theBundle == myBundle)
        return;
    cleanupTemplateBundle();
    // Only the pointer is set; the list inside theBundle is not changed here.
    myBundle = theBundle;
}

void RVTemplate::setThematicCategories(const RVThematicCategorySet &theSet, const RVCategoryType &theType)
{
    myCategorization.setCategories(theType, theSet);
}

RVCategorization RVTemplate::effectiveCategorization() const
{
    const RVJigStatus status = jigStatus();
    // The first matching status decides, so a favourite is never reduced to the recycle bin
    // category.
    if (status.hasValue(JIG_STATUS_FAVOURITE))
        return myCategorization.plusFavourites();
    if (status.hasValue(JIG_STATUS_RECYCLE_BIN))
        return RVCategorization(RVThematicCategorySet::createRecycleBinCategory(), RVThematicCategorySet(),
                                RVThematicCategorySet());
    if (status.hasValue(JIG_STATUS_NONE))
        return myCategorization;
    // A status that matches none of the three shows the template in no category.
    return RVCategorization(RVThematicCategorySet(), RVThematicCategorySet(), RVThematicCategorySet());
}

RVThematicCategorySet RVTemplate::thematicCategories(const RVCategoryType &theType) const
{
    return effectiveCategorization().categories(theType);
}

void RVTemplate::setLayerDefinitionBackground(const RVTemplateBackgroundDefinition &theDefinition)
{
    // Copied before the old definition is deleted, so theDefinition may refer to the current one
    // and a failed copy leaves the member intact.
    auto *copy = new RVTemplateBackgroundDefinition(theDefinition);
    delete myBackgroundDefinition;
    myBackgroundDefinition = copy;
}

void RVTemplate::expandThemesIfMyThemesContainTheDefaultTheme()
{
    myConstraints.expandThemesIfMyThemesContainTheDefaultTheme(isBackgroundOnlyTemplate(), isLayoutOnlyTemplate());
}

bool RVTemplate::isSomeTemplateThemeContent() const
{
    return (myLayerType & THEME_CONTENT_LAYERS) != 0;
}

bool RVTemplate::putFullBackgroundOnEachPage(RVOrientation theOrientation) const
{
    return myFullBackgroundOnEachPage &&
        (theOrientation == ORIENTATION_LANDSCAPE || theOrientation == ORIENTATION_QUADRATIC);
}

bool RVTemplate::hasOnlyTexts() const
{
    return countTexts() == myAreas.count(RVAreaType(ALLAREATYPES));
}

void RVTemplate::setAreaDefinitions(const RVTemplateAreaDefinitionList &theAreas)
{
    myAreas = theAreas;
    // The analysis was computed from the old areas; pointers handed out by analysis() are invalid
    // from here on.
    dropAnalysis();
}

void RVTemplate::addAreaDefinition(RVTemplateAreaDefinition *theArea)
{
    if (!theArea)
        return;
    myAreas.append(theArea);
    dropAnalysis();
}

void RVTemplate::setCssSheetByTitle(const QString &theTitle)
{
    if (theTitle.isEmpty())
        return;
    myAreas.setCssSheetByTitle(theTitle);
    // Raised before the signal, so that receivers already see the new sheet and the new revision.
    ++myRevision;
    emit templateDataChanged(this);
}

void RVTemplate::removeAreaDefinitions()
{
    myAreas.clear();
    // Validity, not the number of areas, is what hasLayout() reports; enableAreaDefinitions()
    // switches it on again.
    myAreas.setValid(false);
    dropAnalysis();
}

QList<RVOrientation> RVTemplate::fotoOrientations(double theFactor) const
{
    return myAreas.filter(RVAreaType(IMAGEAREA)).orientations(theFactor);
}

bool RVTemplate::isMultiColorBrother(RVTemplate *theOther) const
{
    // Hue and fading are not compared: brothers share the design element id and may differ in
    // colour. theOther must not be null.
    return isMultiColor() && theOther->isMultiColor() && designElementID() == theOther->designElementID();
}

RVTemplate *RVTemplate::firstBundleTemplate() const
{
    // A null start asks the bundle for its first template.
    return myBundle ? myBundle->nextTemplate(nullptr) : nullptr;
}

RVTemplate *RVTemplate::nextBundleTemplate() const
{
    return myBundle ? myBundle->nextTemplate(const_cast<RVTemplate *>(this)) : nullptr;
}

RVTemplate *RVTemplate::previousBundleTemplate() const
{
    return myBundle ? myBundle->previousTemplate(const_cast<RVTemplate *>(this)) : nullptr;
}

bool RVTemplate::inSameBundle(RVTemplate *theOther) const
{
    return firstBundleTemplate() == theOther->firstBundleTemplate();
}

int RVTemplate::countNeededPages() const
{
    return myBundle ? myBundle->countNeededPages() : 1;
}

void RVTemplate::concatinate(RVTemplate *theOther)
{
    if (myBundle)
        myBundle->append(theOther);
}

// After this call the template has no neighbours and counts as one page. A second call finds no
// bundle and does nothing.
void RVTemplate::cleanupTemplateBundle()
{
    if (!myBundle)
        return;
    myBundle->remove(this);
    if (myBundle->empty())
        delete myBundle;
    myBundle = nullptr;
}

bool RVTemplate::hasLayoutOnThisPage() const
{
    // stayOnPage() means that the next template shares the page. So the walk goes back to the
    // first template of the page, then forward until a layout turns up or the page ends. With A
    // and B staying and C not, asking B goes back to A and tries A, B and C, but not a following
    // D.
    const RVTemplate *current = this;
    for (RVTemplate *previous = current->previousBundleTemplate(); previous && previous->stayOnPage();
         previous = current->previousBundleTemplate())
        current = previous;
    bool result = current->hasLayout();
    while (!result && current->stayOnPage() && current->hasNextBundleTemplate()) {
        current = current->nextBundleTemplate();
        result = current->hasLayout();
    }
    return result;
}

QString RVTemplate::uniqueName() const
{
    if (myUniqueName.isEmpty())
        myUniqueName = makeUniqueTemplateNameWithTheme(themeName());
    return myUniqueName;
}

// Both caches are built from the name, the themes and the file parts, so they are cleared
// together; call this after changing any of these.
void RVTemplate::invalidateUniqueName()
{
    myUniqueName.clear();
    myNameVariants.clear();
}

QString RVTemplate::makeUniqueTemplateNameWithTheme(const QString &theTheme) const
{
    QStringList parts {myName};
    if (jigType() == JIG_TYPE_BACKGROUND) {
        if (isMultiColor())
            parts << QStringLiteral("hue=%1").arg(multiColorConfig().hue())
                  << QStringLiteral("fading=%1").arg(multiColorConfig().fading());
        // The empty last part leaves a trailing comma: name A, theme T, hue 30 and fading 1 give
        // "A,hue=30,fading=1,T,".
        parts << theTheme << QString();
    } else {
        parts << theTheme << myFileParts->uniqueNamePart() << explicitProductTypes().toStringList();
        // The predecessor's unique name contains that of its own predecessor, so the name carries
        // the whole chain back to the start of the bundle.
        if (const RVTemplate *previous = previousBundleTemplate())
            parts << QStringLiteral("childOf=%1").arg(previous->uniqueName());
    }
    // Folds "/./" in paths, so that two spellings of one path give the same name.
    return parts.join(QLatin1Char(',')).replace(QStringLiteral("/./"), QStringLiteral("/"));
}

QStringList RVTemplate::nameVariants() const
{
    if (myNameVariants.isEmpty()) {
        for (const QString &theme : themeNames())
            myNameVariants << makeUniqueTemplateNameWithTheme(theme);
    }
    return myNameVariants;
}

bool RVTemplate::matchesNameVariants(const QString &theText) const
{
    // Undoes UTF-8 bytes that were read as Latin-1: "Ã¼" becomes the bytes C3 BC again and is
    // reread as "ü".
    const QString reread = QString::fromUtf8(theText.toLatin1());
    for (const QString &variant : nameVariants()) {
        if (variant == theText || variant == reread)
            return true;
    }
    return false;
}

bool RVTemplate::matchesName(const QString &theText) const
{
    // The plain name is compared first, so a match there does not build the unique name.
    return myName == theText || uniqueName() == theText;
}

QString RVTemplate::toolTipName() const
{
    if (jigType() == JIG_TYPE_BACKGROUND)
        return uniqueName();
    return (QStringList {myName, themeName()} + myFileParts->uniqueNamePart()).join(QLatin1Char('\n'));
}

bool RVTemplate::isEmpty() const
{
    return RVTemplateUnit::isEmptyTemplateName(myName);
}

QImage RVTemplate::largeImage(const QSize &theSize) const
{
    // Not whether an image file is named: the old format names none, its picture is the
    // thumbnail file that the image path leads to.
    if (myFileParts->type() == FileInfoTypeStandard)
        return QImage();
    const RVFoto foto(RVMediaDescriptor(myFileParts->imagePath(), RVVideoFrameDescriptor(), 0));
    RVDrawable drawable = RVFotoAccess::drawable(foto, theSize, RVBackgroundJobPriorityImmediate);
    // A negative side asks for the picture as delivered; otherwise the result is brought to
    // exactly theSize.
    if (theSize.width() >= 0 && theSize.height() >= 0 && drawable.size() != theSize)
        drawable = drawable.scaled(theSize);
    const QImage image = drawable.image();
    // Recolouring comes last and so handles only the pixels of the final size.
    if (isBackground() && isMultiColor())
        return multiColorConfig().convertImage(image);
    return image;
}

QImage RVTemplate::largeImage(RVRenderingRule theRule) const
{
    return largeImage(RVTemplateUnit::largeImageSize(quint32(theRule), myLayerType));
}

// The template keeps ownership of the result: callers must not delete it and should ask again
// after changing areas.
const RVTemplateAnalysis *RVTemplate::analysis() const
{
    if (!myAnalysis)
        myAnalysis = RVTemplateAnalysis::analyse(this, myAreas, myConstraints.defaultWidthHeightRatio());
    return myAnalysis;
}

void RVTemplate::dropAnalysis()
{
    delete myAnalysis;
    // Null makes the next analysis() compute afresh and keeps the destructor from deleting twice.
    myAnalysis = nullptr;
}

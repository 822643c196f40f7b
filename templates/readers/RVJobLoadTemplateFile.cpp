/*
 * Turns one template file into RVTemplate objects for the job's loading info. loadFile() loads the
 * document, looks up the step for its root element and lets that step build templates, which all
 * pass through add() into myRead and go to the loading info at the end. add() asks mayYield()
 * first, and once that has refused the file, the steps with a loop stop at the next false. The
 * refusal text in the loading info serves as the state that says so. References are checked as
 * templates are added, while the folder scope opened by loadFile() is in force.
 */
#include "templates/readers/RVJobLoadTemplateFile.h"

#include "core/config/RVXMLLoader.h"
#include "core/jobs/RVResourceIDSet.h"
#include "productproperties/themes/RVThemeFactory.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVMultiColorConfig.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVTemplateFactorySVG.h"
#include "templates/readers/RVTemplateFactorySVGCalendar.h"
#include "templates/readers/RVTemplateFormatReaders.h"
#include "templates/readers/RVTemplateLoaderLoadingInfo.h"
#include "xml/dom/RVDesignContentPath.h"

#include <QDir>

namespace {
// Looked for anywhere in a file's folder path, so pages in subfolders of it count as calendar
// pages too.
const QString CALENDAR_FOLDER = QStringLiteral("/categories/SVGCalendars");

QString quoted(const QString &theText)
{
    return QLatin1Char('"') + theText + QLatin1Char('"');
}

// An element without the attribute compares as an empty string and so is an ordinary template.
bool isBackgroundElement(const QDomElement &theElement)
{
    return theElement.attribute(QStringLiteral("category"))
               .compare(QLatin1String("hintergrund"), Qt::CaseInsensitive) == 0;
}

/// A photo area must cover something: one without a positive width and height is left out,
/// with one message for the template.
void dropPhotoAreasWithoutASize(RVTemplate *theTemplate)
{
    RVTemplateAreaDefinitionList areas = theTemplate->areaDefinitions();
    bool dropped = false;
    // Backwards, so that removeAt() moves only entries already visited: with areas 0, 1 and 2,
    // removing 1 shifts the old 2 down, and the loop goes on with 0.
    for (int i = areas.size() - 1; i >= 0; --i) {
        const QRectF rect = areas.at(i)->rect();
        // The negated test also catches a width or height that is not a number, which "<= 0" would
        // let through.
        if (areas.at(i)->type() == RVAreaType(IMAGEAREA) && !(rect.width() > 0 && rect.height() > 0)) {
            delete areas.at(i);
            areas.removeAt(i);
            dropped = true;
        }
    }
    if (!dropped)
        return;
    qCWarning(rvTemplatesLog).noquote() << "template" << quoted(theTemplate->name())
                                        << "has a photo area without a positive size, left out";
    // Needed after the deletions: the loop shortened only the local list, and the template must
    // not keep pointers to deleted areas.
    theTemplate->setAreaDefinitions(areas);
}

} // namespace

// Initialised with the library's other statics, which fills the format table before a job looks
// anything up in it; the value itself is only a means to run the function.
const bool RVJobLoadTemplateFile::ourBuiltInFormatsAdded = RVJobLoadTemplateFile::addBuiltInFormats();

bool RVJobLoadTemplateFile::addBuiltInFormats()
{
    using Reading = RVTemplateFormatTable::Reading;
    using FileStep = void (RVJobLoadTemplateFile::*)(const QDomElement &, const QFileInfo &);
    using FolderStep = void (RVJobLoadTemplateFile::*)(const QDomElement &, const QString &);
    // The table hands each step the job that asked it.
    const auto job = [](Reading &theReading) -> RVJobLoadTemplateFile & {
        // The cast goes down from a private base, which the language allows only within the class,
        // hence the lambda in a member. It holds because loadFile() passes the job itself as the
        // reading.
        return static_cast<RVJobLoadTemplateFile &>(theReading);
    };
    const auto withFile = [job](FileStep theStep) {
        return [job, theStep](Reading &theReading, const QDomElement &theRoot, const QFileInfo &theFile) {
            (job(theReading).*theStep)(theRoot, theFile);
        };
    };
    const auto withFolder = [job](FolderStep theStep) {
        return [job, theStep](Reading &theReading, const QDomElement &theRoot, const QFileInfo &) {
            // The folder is read when the step runs, not when it is registered, so loadFile() has
            // to set myFolder before it calls the step.
            RVJobLoadTemplateFile &self = job(theReading);
            (self.*theStep)(theRoot, self.myFolder);
        };
    };
    const auto isCalendarPage = [](const QFileInfo &theFile) {
        return theFile.absolutePath().contains(CALENDAR_FOLDER);
    };
    // Two entries share the root name "svg": this one carries the condition on the calendar
    // folder, the next one has none.
    RVTemplateFormatTable::add(
        {QStringLiteral("svg"), isCalendarPage, withFile(&RVJobLoadTemplateFile::parseCalendarSVG)});
    RVTemplateFormatTable::add({QStringLiteral("svg"), {}, withFile(&RVJobLoadTemplateFile::parseDrevantSVG)});
    RVTemplateFormatTable::add({QStringLiteral("templates"), {}, withFolder(&RVJobLoadTemplateFile::parseTemplates)});
    RVTemplateFormatTable::add({QStringLiteral("templates2"), {}, withFolder(&RVJobLoadTemplateFile::parseTemplates2)});
    RVTemplateFormatTable::add(
        {QStringLiteral("template"), {}, withFolder(&RVJobLoadTemplateFile::parseSingleTemplate)});
    RVTemplateFormatTable::add({QStringLiteral("contents"), {}, withFolder(&RVJobLoadTemplateFile::parseContents)});
    return true;
}

RVJobLoadTemplateFile::RVJobLoadTemplateFile(RVTemplateLoaderLoadingInfo *theInfo,
                                             std::shared_ptr<RVResolvedPath::Folders> theFolders)
    : RVBackgroundJob(RVBackgroundJobPriorityHigh)
    , myInfo(theInfo)
    , myFolders(std::move(theFolders))
{
}

RVJobLoadTemplateFile::~RVJobLoadTemplateFile() = default;

RVResourceIDSet RVJobLoadTemplateFile::resources() const
{
    // A job may be built without a loading info; it then names no resources and doStuff() does
    // nothing. loadFile() itself needs one, as it reports there.
    if (!myInfo)
        return RVResourceIDSet();
    return RVResourceIDSet(RVResourceID(myInfo->file().absoluteFilePath(), 0));
}

void RVJobLoadTemplateFile::doStuff()
{
    if (myInfo)
        loadFile(myInfo->file());
}

void RVJobLoadTemplateFile::loadFile(const QFileInfo &theFile)
{
    // The references of a batch's files lie below the same few folders.
    const RVResolvedPath::Scope resolvedFolders(myFolders.get());
    // The suffix decides only how the document is loaded and which bound applies; the reading step
    // is chosen later by the root element.
    const bool page = theFile.suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    const QDomDocument document =
        page ? RVTemplateFactorySVGAbstract::loadPage(theFile) : RVXMLLoader::loadDocument(theFile, ourMaximumElements);
    const QDomElement root = document.documentElement();
    // A document that could not be loaded has a null root. Nothing has been read at this point, so
    // the refusal is all the loading info gets.
    if (root.isNull()) {
        qCWarning(rvTemplatesLog).noquote() << "could not open template file" << quoted(theFile.absoluteFilePath());
        myInfo->setRefusal(QStringLiteral("The template file %1 could not be read.").arg(theFile.absoluteFilePath()));
        return;
    }
    // For "/a/b/c.xml" this gives "/a/b/". It has to be set before the step runs, since add() and
    // the folder steps use it.
    myFolder = theFile.absolutePath() + QLatin1Char('/');
    const RVTemplateFormatTable::Format format = RVTemplateFormatTable::find(root.nodeName(), theFile);
    // An unknown root element is only logged: the file gets no refusal and simply contributes an
    // empty list.
    if (format.read)
        format.read(*this, root, theFile);
    else
        qCWarning(rvTemplatesLog).noquote() << "Unknown Template Format in " << quoted(theFile.absoluteFilePath());
    // After a refusal myRead is empty, so nothing is handed over. Clearing it gives up the
    // pointers, so that a further loadFile() neither appends nor deletes them again.
    myInfo->append(myRead);
    myRead.clear();
}

void RVJobLoadTemplateFile::parseCalendarSVG(const QDomElement &theRoot, const QFileInfo &theFile)
{
    RVTemplateFormatReaders *readers = RVTemplateFormatReaders::instance();
    // The builder works on the normalised document, not on theRoot, whose owner document is merely
    // the input here.
    const QDomDocument document =
        RVTemplateFactorySVGCalendar::normalizedDocument(theRoot.ownerDocument(), theFile.absoluteDir());
    add(readers->buildCalendarTemplates(document, theFile));
}

void RVJobLoadTemplateFile::parseDrevantSVG(const QDomElement &theRoot, const QFileInfo &theFile)
{
    add(RVTemplateFactorySVG::instance()->buildTemplates(theRoot, theFile.absoluteFilePath()));
}

void RVJobLoadTemplateFile::parseTemplates(const QDomElement &theRoot, const QString &theFolder)
{
    QString theme = theRoot.attribute(QStringLiteral("theme"));
    if (theme.isEmpty())
        theme = QStringLiteral("normal");
    // Counted before anything is built: the colour variants multiply a few bytes of a file.
    const int variants = RVMultiColorConfig::allConfigurations().size();
    // Three plain templates and two multicolour backgrounds would, with ten configurations, count
    // as 3 + 2 * (1 + 10) = 25. The sum must match what createVariantsList() makes; it is 64 bits
    // wide so that the multiplied count cannot overflow an int.
    qint64 yield = 0;
    for (QDomElement element = theRoot.firstChildElement(QStringLiteral("template")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("template"))) {
        const bool multiColor = isBackgroundElement(element) &&
            RVTemplateBackgroundDefinition::isSuitableForMultiColor(element.attributes());
        yield += multiColor ? 1 + variants : 1;
    }
    // mayYield() takes an int, so a larger sum is cut to 20001, which is still one too many and
    // refuses the file just the same.
    if (!mayYield(int(std::min<qint64>(yield, ourMaximumTemplates + 1))))
        return;
    for (QDomElement element = theRoot.firstChildElement(QStringLiteral("template")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("template"))) {
        // False means that the whole file is refused, so the remaining elements need not be built.
        const bool added = isBackgroundElement(element) ? addBackgroundDefinition(element, theme, theFolder)
                                                        : addTemplate(element, theme, theFolder);
        if (!added)
            return;
    }
}

bool RVJobLoadTemplateFile::addTemplate(const QDomElement &theElement, const QString &theTheme,
                                        const QString &theFolder)
{
    RVTemplateFormatReaders *readers = RVTemplateFormatReaders::instance();
    RVTemplate *created = readers->createTemplate(theElement, theTheme);
    created->fileParts().setType(FileInfoTypeXML);
    return add({created}, theFolder);
}

// Builds the template once as a model and copies it for every background variant, so the element
// is parsed a single time. The model is not added itself and is deleted on return; the first
// variant carries the unchanged background in its place.
bool RVJobLoadTemplateFile::addBackgroundDefinition(const QDomElement &theElement, const QString &theTheme,
                                                    const QString &theFolder)
{
    RVTemplateFormatReaders *readers = RVTemplateFormatReaders::instance();
    const QList<RVTemplateBackgroundDefinition> variants =
        createVariantsList(RVTemplateBackgroundDefinition(theElement.attributes()));
    const std::unique_ptr<RVTemplate> model(readers->createTemplate(theElement, theTheme));
    // Once for the model, so that its variants do not repeat the message.
    dropPhotoAreasWithoutASize(model.get());
    RVThemeList extraThemes;
    // Looked up once for all variants, and only when the model belongs to the "normal" theme in
    // any spelling of case; otherwise the list stays empty and the variants keep the model's
    // themes.
    if (model->themeNames().contains(QStringLiteral("normal"), Qt::CaseInsensitive))
        extraThemes = RVThemeFactory::instance()->findThemesWhichAcceptNormalBackgrounds();
    QList<RVTemplate *> created;
    for (const RVTemplateBackgroundDefinition &definition : variants) {
        auto *variant = new RVTemplate(model.get(), MIRROR_NONE);
        variant->setLayerDefinitionBackground(definition);
        variant->fileParts().setType(FileInfoTypeXML);
        if (!extraThemes.isEmpty())
            variant->addThemes(extraThemes);
        created.append(variant);
    }
    return add(created, theFolder);
}

QList<RVTemplateBackgroundDefinition>
RVJobLoadTemplateFile::createVariantsList(const RVTemplateBackgroundDefinition &theDefinition) const
{
    // The definition as it stands comes first, then one per colour configuration: 1 + n entries,
    // the number parseTemplates() counts in advance.
    QList<RVTemplateBackgroundDefinition> variants {theDefinition};
    if (theDefinition.isSuitableForMultiColor()) {
        for (const RVMultiColorConfig &config : RVMultiColorConfig::allConfigurations())
            variants.append(RVTemplateBackgroundDefinition(theDefinition, config));
    }
    return variants;
}

void RVJobLoadTemplateFile::parseTemplates2(const QDomElement &theRoot, const QString &theFolder)
{
    RVTemplateFormatReaders *readers = RVTemplateFormatReaders::instance();
    // One filter element serves all templates of the file. Where it is missing, a null element is
    // passed, just as parseSingleTemplate() does.
    const QDomElement filter = theRoot.firstChildElement(QStringLiteral("filter"));
    for (QDomElement element = theRoot.firstChildElement(QStringLiteral("template")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("template"))) {
        if (!add(readers->buildTemplate2(filter, element), theFolder))
            return;
    }
}

void RVJobLoadTemplateFile::parseSingleTemplate(const QDomElement &theRoot, const QString &theFolder)
{
    add(RVTemplateFormatReaders::instance()->buildTemplate2(QDomElement(), theRoot), theFolder);
}

void RVJobLoadTemplateFile::parseContents(const QDomElement &theRoot, const QString &theFolder)
{
    RVTemplateFormatReaders *readers = RVTemplateFormatReaders::instance();
    for (QDomElement element = theRoot.firstChildElement(QStringLiteral("content")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("content"))) {
        // One content element can give several templates, and their number is known only once they
        // are built. The limit is therefore checked element by element, and add() deletes the list
        // that goes beyond it.
        if (!add(readers->buildThemeTemplates(element), theFolder))
            return;
    }
}

// Takes theTemplates over in either case, all or none: after false the pointers are gone, and the
// caller must not use them.
bool RVJobLoadTemplateFile::add(const QList<RVTemplate *> &theTemplates, const QString &theFolder)
{
    if (!mayYield(theTemplates.size())) {
        qDeleteAll(theTemplates);
        return false;
    }
    for (RVTemplate *created : theTemplates) {
        // Set before the references are checked, as keepFilesInsideTheContent() asks these same
        // file parts for the thumbnail and image paths.
        created->fileParts().setFilePath(theFolder);
        keepFilesInsideTheContent(created);
        dropPhotoAreasWithoutASize(created);
        // The registry indexes these names as it inserts, on the loading thread alone;
        // made here, they are made by the pool.
        created->uniqueName();
        created->nameVariants();
    }
    myRead.append(theTemplates);
    return true;
}

bool RVJobLoadTemplateFile::add(const QList<RVTemplate *> &theTemplates)
{
    return add(theTemplates, myFolder);
}

bool RVJobLoadTemplateFile::mayYield(int theMore)
{
    // Once refused, the file stays refused: further calls answer false without a second message,
    // even though myRead is empty again and would have room.
    if (!myInfo->refusal().isEmpty())
        return false;
    // Exactly the maximum is still allowed: with 19990 kept, 10 more pass and 11 refuse the file.
    // The sum is made in 64 bits, so a large theMore cannot wrap round.
    if (myRead.size() + qint64(theMore) <= ourMaximumTemplates)
        return true;
    // Templates kept earlier go as well, so that a refused file leaves no partial list. Those the
    // caller is about to add are not in myRead; add() deletes them itself.
    qDeleteAll(myRead);
    myRead.clear();
    const QString path = myInfo->file().absoluteFilePath();
    qCWarning(rvTemplatesLog).noquote() << "template file yields more templates than" << ourMaximumTemplates
                                        << "and is refused:" << quoted(path);
    myInfo->setRefusal(
        QStringLiteral("The template file %1 yields more than %2 templates.").arg(path).arg(ourMaximumTemplates));
    return false;
}

void RVJobLoadTemplateFile::keepFilesInsideTheContent(RVTemplate *theTemplate)
{
    RVTemplateFileInfo &parts = theTemplate->fileParts();
    const auto outside = [this](const QFileInfo &theFile) {
        const QString path = theFile.absoluteFilePath();
        if (RVDesignContentPath::contains(path))
            return false;
        // The set belongs to the job, so a path that many templates refer to is logged once, yet
        // is dropped from each of them.
        if (!myRefusedPaths.contains(path)) {
            myRefusedPaths.insert(path);
            qCWarning(rvTemplatesLog).noquote() << "template file leads outside the design content:" << quoted(path);
        }
        return true;
    };
    // An empty name means that there is no reference to check. A refused one is cleared while the
    // template itself stays, and thumbnail and image are judged separately.
    if (!parts.thumbnailFile().isEmpty() && outside(parts.thumbnailPath()))
        parts.setThumbnailFile(QString(), false);
    if (!parts.imageFile().isEmpty() && outside(parts.imagePath()))
        parts.setImageFile(QString());
}

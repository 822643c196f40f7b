#include "templates/readers/RVJobLoadTemplateFile.h"

#include "core/config/RVXMLLoader.h"
#include "core/jobs/RVResourceIDSet.h"
#include "productproperties/themes/RVThemeFactory.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVTemplateFactorySVG.h"
#include "templates/readers/RVTemplateFactorySVGCalendar.h"
#include "templates/readers/RVTemplateFormatReaders.h"
#include "templates/registry/RVMultiColorConfig.h"
#include "templates/registry/RVTemplateLoaderLoadingInfo.h"
#include "xml/dom/RVDesignContentPath.h"

#include <QDir>

namespace {
const QString CALENDAR_FOLDER = QStringLiteral("/categories/SVGCalendars");

QString quoted(const QString &theText)
{
    return QLatin1Char('"') + theText + QLatin1Char('"');
}

} // namespace

RVJobLoadTemplateFile::RVJobLoadTemplateFile(RVTemplateLoaderLoadingInfo *theInfo)
    : RVBackgroundJob(RVBackgroundJobPriorityHigh)
    , myInfo(theInfo)
{
}

RVJobLoadTemplateFile::~RVJobLoadTemplateFile() = default;

RVResourceIDSet RVJobLoadTemplateFile::resources() const
{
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
    const QDomDocument document = RVXMLLoader::loadDocument(theFile);
    const QDomElement root = document.documentElement();
    if (root.isNull()) {
        qCWarning(rvTemplatesLog).noquote() << "could not open template file" << quoted(theFile.absoluteFilePath());
        return;
    }
    const QString folder = theFile.absolutePath() + QLatin1Char('/');
    const QString name = root.nodeName();
    if (name == QLatin1String("svg"))
        parseSVG(root, theFile);
    else if (name == QLatin1String("templates"))
        parseTemplates(root, folder);
    else if (name == QLatin1String("templates2"))
        parseTemplates2(root, folder);
    else if (name == QLatin1String("template"))
        parseSingleTemplate(root, folder);
    else if (name == QLatin1String("contents"))
        parseContents(root, folder);
    else
        qCWarning(rvTemplatesLog).noquote() << "Unknown Template Format in " << quoted(theFile.absoluteFilePath());
}

void RVJobLoadTemplateFile::parseSVG(const QDomElement &theRoot, const QFileInfo &theFile)
{
    if (theFile.absolutePath().contains(CALENDAR_FOLDER))
        parseCalendarSVG(theRoot, theFile);
    else
        parseDrevantSVG(theRoot, theFile);
}

void RVJobLoadTemplateFile::parseCalendarSVG(const QDomElement &theRoot, const QFileInfo &theFile)
{
    RVTemplateFormatReaders *readers = RVTemplateFormatReaders::instance();
    const QDomDocument document =
        RVTemplateFactorySVGCalendar::normalizedDocument(theRoot.ownerDocument(), theFile.absoluteDir());
    add(readers->buildCalendarTemplates(document, theFile), theFile.absolutePath() + QLatin1Char('/'));
}

void RVJobLoadTemplateFile::parseDrevantSVG(const QDomElement &theRoot, const QFileInfo &theFile)
{
    add(RVTemplateFactorySVG::instance()->buildTemplates(theRoot, theFile.absoluteFilePath()),
        theFile.absolutePath() + QLatin1Char('/'));
}

void RVJobLoadTemplateFile::parseTemplates(const QDomElement &theRoot, const QString &theFolder)
{
    QString theme = theRoot.attribute(QStringLiteral("theme"));
    if (theme.isEmpty())
        theme = QStringLiteral("normal");
    for (QDomElement element = theRoot.firstChildElement(QStringLiteral("template")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("template"))) {
        if (element.attribute(QStringLiteral("category")).compare(QLatin1String("hintergrund"), Qt::CaseInsensitive) ==
            0)
            addBackgroundDefinition(element, theme, theFolder);
        else
            addTemplate(element, theme, theFolder);
    }
}

void RVJobLoadTemplateFile::addTemplate(const QDomElement &theElement, const QString &theTheme,
                                        const QString &theFolder)
{
    RVTemplateFormatReaders *readers = RVTemplateFormatReaders::instance();
    RVTemplate *created = readers->createTemplate(theElement, theTheme);
    created->fileParts().setType(FileInfoTypeXML);
    add({created}, theFolder);
}

void RVJobLoadTemplateFile::addBackgroundDefinition(const QDomElement &theElement, const QString &theTheme,
                                                    const QString &theFolder)
{
    RVTemplateFormatReaders *readers = RVTemplateFormatReaders::instance();
    const QList<RVTemplateBackgroundDefinition> variants =
        createVariantsList(RVTemplateBackgroundDefinition(theElement.attributes()));
    const std::unique_ptr<RVTemplate> model(readers->createTemplate(theElement, theTheme));
    RVThemeList extraThemes;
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
    add(created, theFolder);
}

QList<RVTemplateBackgroundDefinition>
RVJobLoadTemplateFile::createVariantsList(const RVTemplateBackgroundDefinition &theDefinition) const
{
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
    const QDomElement filter = theRoot.firstChildElement(QStringLiteral("filter"));
    for (QDomElement element = theRoot.firstChildElement(QStringLiteral("template")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("template")))
        add(readers->buildTemplate2(filter, element), theFolder);
}

void RVJobLoadTemplateFile::parseSingleTemplate(const QDomElement &theRoot, const QString &theFolder)
{
    add(RVTemplateFormatReaders::instance()->buildTemplate2(QDomElement(), theRoot), theFolder);
}

void RVJobLoadTemplateFile::parseContents(const QDomElement &theRoot, const QString &theFolder)
{
    RVTemplateFormatReaders *readers = RVTemplateFormatReaders::instance();
    for (QDomElement element = theRoot.firstChildElement(QStringLiteral("content")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("content")))
        add(readers->buildThemeTemplates(element), theFolder);
}

void RVJobLoadTemplateFile::add(const QList<RVTemplate *> &theTemplates, const QString &theFolder)
{
    for (RVTemplate *created : theTemplates) {
        created->fileParts().setFilePath(theFolder);
        keepFilesInsideTheContent(created);
    }
    myInfo->append(theTemplates);
}

void RVJobLoadTemplateFile::keepFilesInsideTheContent(RVTemplate *theTemplate)
{
    RVTemplateFileInfo &parts = theTemplate->fileParts();
    const auto outside = [this](const QFileInfo &theFile) {
        const QString path = theFile.absoluteFilePath();
        if (RVDesignContentPath::contains(path))
            return false;
        if (!myRefusedPaths.contains(path)) {
            myRefusedPaths.insert(path);
            qCWarning(rvTemplatesLog).noquote() << "template file leads outside the design content:" << quoted(path);
        }
        return true;
    };
    if (!parts.thumbnailFile().isEmpty() && outside(parts.thumbnailPath()))
        parts.setThumbnailFile(QString(), false);
    if (!parts.imageFile().isEmpty() && outside(parts.imagePath()))
        parts.setImageFile(QString());
}

#pragma once

#include "core/files/RVResolvedPath.h"
#include "core/jobs/RVBackgroundJob.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"
#include "templates/readers/RVTemplateFormatTable.h"

#include <QDomElement>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class RVTemplate;
class RVTemplateBackgroundDefinition;
class RVTemplateLoaderLoadingInfo;

/*
 * Reads one template file on a pool thread and picks the reading step by the root element
 * (RVTemplateFormatTable, into which this file registers the built-in formats).
 * Every template gets the file's folder; a background of the old XML format comes with its
 * multicolour variants. The job owns its loading info; the templates it reads belong to
 * whoever takes them out of it. What a reader refuses it logs, and the job goes on. A photo
 * area without a positive width and height is dropped, with one message for its template.
 * A file that would yield more than ourMaximumTemplates, or that cannot be read as XML of at
 * most ourMaximumElements elements (an SVG page: the SVG bound), is refused whole: one message,
 * no templates, and the reason in the loading info. The jobs of one batch share the folders
 * they resolved while checking references.
 */
class RVTEMPLATES_EXPORT RVJobLoadTemplateFile : public RVBackgroundJob, private RVTemplateFormatTable::Reading
{
    Q_OBJECT

public:
    /// A file that would yield more templates, colour variants included, is refused whole:
    /// real files yield a few hundred, and each template takes kilobytes.
    static constexpr int ourMaximumTemplates = 20000;
    /// A template file of more elements is refused before its document is built: even
    /// ourMaximumTemplates templates with their areas stay below, and the document alone
    /// takes about a kilobyte an element.
    static constexpr int ourMaximumElements = 200 * 1000;

    explicit RVJobLoadTemplateFile(
        RVTemplateLoaderLoadingInfo *theInfo,
        std::shared_ptr<RVResolvedPath::Folders> theFolders = std::make_shared<RVResolvedPath::Folders>());
    ~RVJobLoadTemplateFile() override;

    RVTemplateLoaderLoadingInfo *loadingInfo() const { return myInfo.get(); }
    RVResourceIDSet resources() const override;

    void loadFile(const QFileInfo &theFile);

protected:
    void doStuff() override;

private:
    /// Registers the formats read by the steps below; true, for the static initialiser.
    static bool addBuiltInFormats();
    void parseCalendarSVG(const QDomElement &theRoot, const QFileInfo &theFile);
    void parseDrevantSVG(const QDomElement &theRoot, const QFileInfo &theFile);
    void parseTemplates(const QDomElement &theRoot, const QString &theFolder);
    void parseTemplates2(const QDomElement &theRoot, const QString &theFolder);
    void parseSingleTemplate(const QDomElement &theRoot, const QString &theFolder);
    void parseContents(const QDomElement &theRoot, const QString &theFolder);
    bool addTemplate(const QDomElement &theElement, const QString &theTheme, const QString &theFolder);
    bool addBackgroundDefinition(const QDomElement &theElement, const QString &theTheme, const QString &theFolder);
    QList<RVTemplateBackgroundDefinition> createVariantsList(const RVTemplateBackgroundDefinition &theDefinition) const;
    /// Gives each template theFolder and keeps it for the loading info, which gets the
    /// templates of a file once it is read; false, with the templates deleted, once the file
    /// is refused.
    bool add(const QList<RVTemplate *> &theTemplates, const QString &theFolder);
    /// add() with the folder of the file being read.
    bool add(const QList<RVTemplate *> &theTemplates) override;
    /// False once theMore templates would take the file past ourMaximumTemplates: then the
    /// file is refused, with one message.
    bool mayYield(int theMore) override;
    /// Drops a thumbnail or image that lies outside the design content, links resolved.
    void keepFilesInsideTheContent(RVTemplate *theTemplate);

    static const bool ourBuiltInFormatsAdded;

    const std::unique_ptr<RVTemplateLoaderLoadingInfo> myInfo;
    const std::shared_ptr<RVResolvedPath::Folders> myFolders;
    /// The folder of the file being read, with a trailing "/", as its templates get it.
    QString myFolder;
    /// The templates of the file being read.
    QList<RVTemplate *> myRead;
    /// The paths refused so far, each logged once.
    QSet<QString> myRefusedPaths;
};

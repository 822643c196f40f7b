#pragma once

#include "core/config/RVDirectoryConfig.h"
#include "productbase/types/RVProductType.h"
#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateFileManager.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/tests/readers/RVSVGTemplateFixture.h"
#include "templates/tests/registry/RVRegisteredTemplates.h"

/*
 * A design-content tree of shipped, writable and add-on "categories" folders with their
 * white and black lists. Files are written by format (old XML and SVG now; a format added
 * later needs only its own writer). The registry is emptied afterwards and every template
 * it took is deleted with its bundle, since the registry deletes none.
 */
class RVTemplateTreeFixture : public RVSVGTemplateFixture
{
protected:
    void SetUp() override
    {
        RVSVGTemplateFixture::SetUp();
        myWritable = RVDirectoryConfig::instance()->tavelloCategoriesDirectory(true).absolutePath();
        myAddOn = RVDirectoryConfig::instance()->addOnsBasePath() + QStringLiteral("/addon1/designs/v1/categories");
        QDir().mkpath(myAddOn);
        RVDirectoryConfig::instance()->invalidateTavelloDirCache();
    }
    void TearDown() override
    {
        rvDeleteRegisteredTemplates();
        QDir(myWritable).removeRecursively();
        QDir(RVDirectoryConfig::instance()->addOnsBasePath()).removeRecursively();
        RVSVGTemplateFixture::TearDown();
    }

    /// The path of theRelative below the shipped categories folder.
    QString shipped(const QString &theRelative) const
    {
        return contentPath(QStringLiteral("categories/") + theRelative);
    }

    /// An old-format file of templates with theNames below theFolder.
    static QString writeXml(const QString &theFolder, const QString &theRelative, const QStringList &theNames)
    {
        QString text = QStringLiteral("<templates>");
        for (const QString &name : theNames)
            text += QStringLiteral("<template name=\"%1\"/>").arg(name);
        text += QStringLiteral("</templates>");
        return write(theFolder + QLatin1Char('/') + theRelative, text.toUtf8());
    }
    static QString write(const QString &thePath, const QByteArray &theContent)
    {
        QDir().mkpath(QFileInfo(thePath).absolutePath());
        QFile file(thePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(theContent) != theContent.size())
            return QString();
        return QFileInfo(thePath).absoluteFilePath();
    }
    /// A one-page SVG template (a content and its layout) in the cards folder of the shipped content.
    QString writeSvg(const QString &theName, const QString &theBlock = QString()) const
    {
        return writeTemplate(theName,
                             svg(theBlock,
                                 QStringLiteral("<g ruma:layertype=\"reference\"><image "
                                                "ruma:hiresref=\"hires.png\"/></g>"
                                                "<g ruma:layertype=\"transfer\"><image x=\"10\" "
                                                "y=\"20\" width=\"300\" height=\"200\"/></g>")));
    }
    /// One group of theProducts (product types) and theFiles per entry.
    void writeWhitelist(const QList<QPair<QStringList, QStringList>> &theGroups) const
    {
        QString text = QStringLiteral("<whitelist>");
        for (const auto &group : theGroups) {
            text += QStringLiteral("<group><products>");
            for (const QString &product : group.first)
                text += QStringLiteral("<product name=\"%1\"/>").arg(product);
            text += QStringLiteral("</products><files>");
            for (const QString &file : group.second)
                text += QStringLiteral("<file name=\"%1\"/>").arg(file);
            text += QStringLiteral("</files></group>");
        }
        write(shipped(QStringLiteral("whitelist.conf")), (text + QStringLiteral("</whitelist>")).toUtf8());
    }
    void writeBlacklist(const QStringList &theFiles) const
    {
        QString text = QStringLiteral("<blacklist><files>");
        for (const QString &file : theFiles)
            text += QStringLiteral("<file name=\"%1\"/>").arg(file);
        write(shipped(QStringLiteral("blacklist.conf")), (text + QStringLiteral("</files></blacklist>")).toUtf8());
    }

    static QString productName(const char *theCode)
    {
        return RVProductType(QString::fromLatin1(theCode)).productName();
    }

    /// The names of the registered templates, in order.
    static QStringList registeredNames()
    {
        QStringList names;
        for (const RVTemplate *each : RVTemplateRegistry::instance()->getTemplates())
            names << each->name();
        return names;
    }

    QString myWritable;
    QString myAddOn;
};

#pragma once

#include "core/config/RVDirectoryConfig.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>

/*
 * The keyword catalogue's file as the tests see it, read with a plain DOM parse rather than
 * through the catalogue itself.
 */
namespace VDKeywordCatalogueFile {

inline QString path()
{
    return RVDirectoryConfig::instance()->stringListFilePath(QStringLiteral("defaultKeywords"));
}

inline bool exists()
{
    return QFileInfo::exists(path());
}

inline void write(const QByteArray &theContent)
{
    const QFileInfo file(path());
    QDir().mkpath(file.absolutePath());
    RVTestEnvironment::writeFile(file.absolutePath(), file.fileName(), theContent);
}

/// The "Keyword" elements of the saved file.
inline QList<QDomElement> keywordElements()
{
    QDomDocument document;
    document.setContent(RVTestEnvironment::readFile(path()));
    QList<QDomElement> elements;
    const QDomNodeList nodes = document.documentElement().elementsByTagName(QStringLiteral("Keyword"));
    for (int i = 0; i < nodes.size(); ++i)
        elements.append(nodes.at(i).toElement());
    return elements;
}

/// The "Name" attributes of the saved file.
inline QSet<QString> names()
{
    QSet<QString> names;
    for (const QDomElement &element : keywordElements())
        names.insert(element.attribute(QStringLiteral("Name")));
    return names;
}

/// The files beside the catalogue that hold an unreadable catalogue kept aside.
inline QStringList keptAside()
{
    const QFileInfo file(path());
    return QDir(file.absolutePath())
        .entryList({file.fileName() + QStringLiteral(".broken-*")}, QDir::Files, QDir::Name);
}

} // namespace VDKeywordCatalogueFile

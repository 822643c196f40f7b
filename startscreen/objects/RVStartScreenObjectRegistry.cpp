/*
 * Reads the objects file into a hash from key to shared object and answers lookups from it. An
 * element whose id is a comma list is entered under the whole list and under each part, and a
 * lookup splits its own id in the same way when the exact key is missing.
 */
#include "startscreen/objects/RVStartScreenObjectRegistry.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"

#include <QDomElement>
#include <QFileInfo>

namespace {

const QChar ID_SEPARATOR(QLatin1Char(','));

} // namespace

RVStartScreenObjectRegistry *RVStartScreenObjectRegistry::instance()
{
    // Built on the first call, which therefore also reads the file.
    static RVStartScreenObjectRegistry theRegistry;
    return &theRegistry;
}

RVStartScreenObjectRegistry::RVStartScreenObjectRegistry()
{
    load();
}

const RVStartScreenObject *RVStartScreenObjectRegistry::findObject(const RVStartScreenObjectKey &theKey) const
{
    const auto found = myObjects.constFind(theKey);
    return found == myObjects.constEnd() ? nullptr : found.value().get();
}

const RVStartScreenObject *RVStartScreenObjectRegistry::findObject(const QString &theId, const QString &theTheme,
                                                                   const QString &theFrame) const
{
    // The exact key goes first, so an entry for the whole list wins over entries for its parts.
    if (const RVStartScreenObject *exact = findObject(RVStartScreenObjectKey(theId, theTheme, theFrame)))
        return exact;
    if (!theId.contains(ID_SEPARATOR))
        return nullptr;
    for (const QString &part : theId.split(ID_SEPARATOR))
        if (const RVStartScreenObject *object = findObject(RVStartScreenObjectKey(part, theTheme, theFrame)))
            return object;
    return nullptr;
}

QList<RVStartScreenObjectKey> RVStartScreenObjectRegistry::generateKeys(const QDomElement &theElement) const
{
    const QString id = theElement.attribute(QStringLiteral("id"));
    const QString theme = theElement.attribute(QStringLiteral("theme"));
    const QString frame = theElement.attribute(QStringLiteral("frame"));
    // The id "a,b" gives the keys "a,b", "a" and "b", all with the same theme and frame.
    QList<RVStartScreenObjectKey> keys {RVStartScreenObjectKey(id, theme, frame)};
    const QStringList parts = id.split(ID_SEPARATOR);
    if (parts.size() > 1)
        for (const QString &part : parts)
            keys.append(RVStartScreenObjectKey(part, theme, frame));
    return keys;
}

void RVStartScreenObjectRegistry::load()
{
    const QString path = RVDirectoryConfig::instance()->resource(QStringLiteral("startscreen/objects.xml"), false);
    const QDomElement root = RVXMLLoader::loadDocumentElement(QFileInfo(path));
    // A null root has no children, so the loop then adds nothing.
    for (QDomElement element = root.firstChildElement(QStringLiteral("object")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("object"))) {
        const auto object = std::make_shared<const RVStartScreenObject>(element);
        // Inserting under an existing key replaces its object, so the later element in the file
        // wins.
        for (const RVStartScreenObjectKey &key : generateKeys(element))
            myObjects.insert(key, object);
    }
}

void RVStartScreenObjectRegistry::update()
{
    // load() only adds and replaces; without clearing first, entries gone from the file would
    // survive.
    myObjects.clear();
    load();
}

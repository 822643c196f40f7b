/*
 * Keeps one configuration in memory and mirrors it to an XML file: the constructor loads it, and
 * setDefaultConfig replaces it and writes it back. myMutex guards just myConfig, so callers
 * receive a copy and file access runs without the lock.
 */
#include "xml/calendar/RVCalendariumHolidayConfigDefault.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVErrorHistory.h"
#include "core/files/RVStoredFile.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/log/RVXMLLog.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>

RVCalendariumHolidayConfigDefault *RVCalendariumHolidayConfigDefault::instance()
{
    // Created on the first call, which also reads the file, and not deleted, so it stays usable
    // during shutdown.
    static RVCalendariumHolidayConfigDefault *const holder = new RVCalendariumHolidayConfigDefault(QFileInfo(
        RVDirectoryConfig::instance()->versionIndependentWritableResource(QStringLiteral("calendarium_config.xml"))));
    return holder;
}

RVCalendariumHolidayConfigDefault::RVCalendariumHolidayConfigDefault(const QFileInfo &theFile)
    : myFile(theFile)
{
    load();
}

RVCalendariumHolidayConfigDefault::~RVCalendariumHolidayConfigDefault() = default;

QFileInfo RVCalendariumHolidayConfigDefault::file() const
{
    return myFile;
}

void RVCalendariumHolidayConfigDefault::load()
{
    const QDomElement root = RVStoredFile::loadDocument(myFile).documentElement();
    RVCalendariumHolidayConfig config;
    // With a root element, reading starts from the current configuration, so a file lacking
    // "holidays" leaves it as it was. With a null root the fresh configuration stands.
    if (!root.isNull()) {
        const std::lock_guard<std::mutex> lock(myMutex);
        config = myConfig;
    }
    config.readFromXML(root);
    const std::lock_guard<std::mutex> lock(myMutex);
    myConfig = config;
}

bool RVCalendariumHolidayConfigDefault::save() const
{
    QDomDocument document;
    RVXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = RVXMLBuilder::buildRootElement(document, QStringLiteral("default"));
    defaultConfig().writeToXML(root);
    RVErrorHistory errors;
    // The edition's writable folder does not exist before its first file.
    QDir().mkpath(myFile.absolutePath());
    if (RVXMLBuilder::saveUTF8(document, myFile, &errors))
        return true;
    qCWarning(rvXmlLog).noquote() << "RVCalendariumHolidayConfigDefault::save --" << errors.toString();
    return false;
}

RVCalendariumHolidayConfig RVCalendariumHolidayConfigDefault::defaultConfig() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return myConfig;
}

bool RVCalendariumHolidayConfigDefault::setDefaultConfig(const RVCalendariumHolidayConfig &theConfig)
{
    {
        // The block frees myMutex before save(), which locks it again through defaultConfig();
        // std::mutex is not recursive, so holding it would deadlock. The new value stays in force
        // even when saving fails.
        const std::lock_guard<std::mutex> lock(myMutex);
        myConfig = theConfig;
    }
    return save();
}

#pragma once

#include "rvxml_export.h"
#include "xml/calendar/RVCalendariumHolidayConfig.h"

#include <QFileInfo>

#include <mutex>

/**
 * The user's default holiday display configuration, kept in "calendarium_config.xml" of
 * the writable area that survives program versions:
 *
 *   <?xml version="1.0" encoding="UTF-8"?>
 *   <default>
 *    <holidays country="DE" province="Bayern" showHolidays="1" showVacations="0" showMoonPhases="1" showEvents="1"/>
 *   </default>
 *
 * The file is read once, when the holder is created, and written at once by
 * setDefaultConfig through the safe save, so a failed write leaves the old file intact.
 */
class RVXML_EXPORT RVCalendariumHolidayConfigDefault
{
public:
    static RVCalendariumHolidayConfigDefault *instance();
    virtual ~RVCalendariumHolidayConfigDefault();

    QFileInfo file() const;
    /// Reads the file; a missing or broken one gives a new default configuration, a broken
    /// one kept aside first (RVStoredFile).
    void load();
    /// Writes the file; false (and a warning in the log) when it could not be saved.
    bool save() const;

    RVCalendariumHolidayConfig defaultConfig() const;
    /// Keeps the configuration and saves it; false when the file could not be written.
    bool setDefaultConfig(const RVCalendariumHolidayConfig &theConfig);

protected:
    /// A holder over the given file; instance() uses the one of the writable area.
    explicit RVCalendariumHolidayConfigDefault(const QFileInfo &theFile);

private:
    Q_DISABLE_COPY(RVCalendariumHolidayConfigDefault)

    const QFileInfo myFile;
    mutable std::mutex myMutex;
    RVCalendariumHolidayConfig myConfig;
};

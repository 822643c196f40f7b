#pragma once

#include "core/config/RVConfigItem.h"
#include "core/config/RVDecision.h"
#include "rvcore_export.h"

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

/*
 * Base of every settings class: one session on the shared settings store (organisation
 * "RuMa Color", application "Orlavo", native format) with typed readers and writers.
 *
 * Stored forms are shared with the host editor: bool as "0"/"1", numbers as decimal
 * text, doubles in %g form with 6 digits, dates as ISO text, colours by name (empty for
 * an invalid one), RVDecision as its integer.
 *
 * Sessions do not nest: the first endSettings() after any number of startSettings()
 * calls closes the session, and with it any open group. Readers, writers and the group
 * operations need an open session; outside one, readers give their default and writers
 * do nothing.
 *
 * One object is used by one thread at a time.
 */
class RVCORE_EXPORT RVConfig : public QObject
{
    Q_OBJECT

public:
    /// Stops the process when the program name is unknown (no application object yet).
    RVConfig();
    /// Adopts an already created session; the next endSettings() syncs and deletes it.
    explicit RVConfig(QSettings *theSettings);
    ~RVConfig() override;

    /**
     * Readies the user's files of the store theOrganisation/theApplication before QSettings
     * reads them blocking and writes through a link: what stands at the store, its lock or
     * the organisation's store and would hold a read up or never end (a pipe, a device) goes
     * aside unread, a link at the store is replaced by a copy of its file (a dangling one goes
     * aside), and a store that cannot be read whole is kept aside as it was while what could
     * be read is written back (RVStoredFile).
     */
    static void prepareStore(const QString &theOrganisation, const QString &theApplication);

    /// Opens the store after prepareStore().
    void startSettings();
    void endSettings();
    QSettings *settings() const;

    void beginGroup(const QString &theGroup);
    void endGroup();
    QStringList allKeys() const;
    void deleteEntry(const QString &theKey);
    bool doesEntryExist(const QString &theKey) const;
    /// Stores one integer in a session of its own; closes a session the caller had open.
    void saveKey(const QString &theKey, int theValue);

    QString value(const QString &theKey, const QString &theDefault = QString()) const;
    bool readBoolEntry(const QString &theKey, bool theDefault) const;
    int readNumEntry(const QString &theKey, int theDefault) const;
    double readDoubleEntry(const QString &theKey, double theDefault) const;
    /// An absent or empty key gives the default, stored first when theWriteBack is set.
    QDate readDateEntry(const QString &theKey, const QDate &theDefault, bool theWriteBack);
    /// An absent key gives the default; an empty stored text an invalid colour.
    QColor readColorEntry(const QString &theKey, const QColor &theDefault) const;
    QStringList readQStringListEntry(const QString &theKey) const;
    QByteArray readByteArrayEntry(const QString &theKey) const;

    void writeEntry(const QString &theKey, const QString &theValue);
    /// Keeps a string literal from being taken for a bool.
    void writeEntry(const QString &theKey, const char *theValue);
    void writeEntry(const QString &theKey, const QStringList &theValue);
    void writeEntry(const QString &theKey, const QByteArray &theValue);
    void writeEntry(const QString &theKey, bool theValue);
    void writeEntry(const QString &theKey, int theValue);
    void writeEntry(const QString &theKey, double theValue);
    void writeEntry(const QString &theKey, const QColor &theValue);

    void load(RVConfigItem<bool> *theItem) const;
    void load(RVConfigItem<int> *theItem) const;
    void load(RVConfigItem<QString> *theItem) const;
    void load(RVConfigItem<QColor> *theItem) const;
    void load(RVConfigItem<RVDecision> *theItem) const;

    void save(const RVConfigItem<bool> &theItem);
    void save(const RVConfigItem<int> &theItem);
    void save(const RVConfigItem<QString> &theItem);
    void save(const RVConfigItem<QColor> &theItem);
    void save(const RVConfigItem<RVDecision> &theItem);

private:
    Q_DISABLE_COPY(RVConfig)

    void store(const QString &theKey, const QVariant &theValue);

    QSettings *mySettings = nullptr;
};

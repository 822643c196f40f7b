/*
 * Shows the user a warning that the temporary directory can't be read or written, naming the
 * configured path. Its signature matches the safe container's signal of the same name.
 */
#include "foto/safe/RVRequestFoto.h"

#include "core/config/RVConfigBasic.h"

RVRequestFoto *RVRequestFoto::instance()
{
    // Created on first use and never deleted, so the pointer stays valid until the process ends.
    static auto *theInstance = new RVRequestFoto;
    return theInstance;
}

void RVRequestFoto::warnNoReadWriteAccessInTemporaryDirectory() const
{
    warning(attentionString(),
            tr("Es sind keine Zugriffsrechte auf das Verzeichnis '%1' zum Lesen und Schreiben von Dateien "
               "vorhanden.<br><br>Bitte ändern Sie in den Optionen das Verzeichnis zur Speicherung von temporären "
               "Dateien.")
                .arg(RVConfigBasic::instance()->temporaryDirectory()),
            QString(), nullptr, QString());
}

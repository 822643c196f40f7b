#pragma once

#include "rvcore_export.h"

#include <QMap>
#include <QObject>
#include <QString>

/// The branding texts of the edition. For the GUI thread.
class RVCORE_EXPORT RVKeyAccountTexts : public QObject
{
    Q_OBJECT

public:
    enum KeyAccountTextRole : qint32 {
        InStoreRole = 0,
        MyEditionRole = 1,
        DefaultFileNameRole = 2,
        DefaultIsoNameRole = 3
    };

    static RVKeyAccountTexts *instance();

    /// An empty text for a role not in the table.
    QString text(KeyAccountTextRole theRole) const;
    /// The default project file name with its filter, " (*.pqd)".
    QString defaultFilenameLoad() const;
    QString defaultFilenameSave() const;
    /// The default disc image name with ".iso".
    QString defaultFilenameISO() const;

protected:
    RVKeyAccountTexts();

private:
    QMap<KeyAccountTextRole, QString> myTexts;
};

#pragma once

#include <QObject>
#include <QString>

/// Counts the calls of the wizard's integrity checks that the forms connect to.
class RVIntegrityReceiver : public QObject
{
    Q_OBJECT

public:
    int calls = 0;

public Q_SLOTS:
    void checkIntegrity() { ++calls; }
    void checkIntegrity(bool) { ++calls; }
    void checkIntegrity(const QString &) { ++calls; }
};

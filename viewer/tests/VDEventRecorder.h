#pragma once

#include <QObject>
#include <QStringList>

/*
 * Base of the tests' signal recorders: subclasses connect the signals they care for with
 * myContext as context, each appending a line to events; take() hands the lines over in
 * the order they came and starts afresh.
 */
class VDEventRecorder
{
public:
    QStringList take()
    {
        const QStringList taken = events;
        events.clear();
        return taken;
    }

    QStringList events;

protected:
    QObject myContext;
};

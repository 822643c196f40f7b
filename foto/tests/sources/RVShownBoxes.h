/*
 * Looks for a visible modal message box every 5 ms, records its texts and ends it, so that code
 * blocked in the box's exec goes on. The timer fires only while an event loop runs, which that
 * exec provides.
 */
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

/// Closes every message box that opens while it lives, keeping "title|text|detail" of each.
class RVShownBoxes : public QObject
{
public:
    RVShownBoxes()
    {
        myTimer.setInterval(5);
        connect(&myTimer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // The texts are read before done, as a box may delete itself on closing.
            myShown << box->windowTitle() + '|' + box->text() + '|' + box->detailedText();
            box->done(QMessageBox::Ok);
        });
        myTimer.start();
    }

    QStringList myShown;

private:
    QTimer myTimer;
};

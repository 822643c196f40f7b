#pragma once

#include "calendar/dialogs/RVCalendarEventModel.h"
#include "rvcalendar_export.h"

#include <QDialog>

#include <memory>

class Ui_RVCalendarEventDialog;
class QKeyEvent;

/*
 * Edits the user's calendar events in a table: every cell in place, Delete removes the
 * selected rows, a header click sorts. OK stores the complete rows in the event registry;
 * Cancel stores nothing (pictures chosen meanwhile stay in the image folder until the next
 * save). Escape and Return do not close the dialog.
 */
class RVCALENDAR_EXPORT RVCalendarEventDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RVCalendarEventDialog(QWidget *theParent = nullptr, Qt::WindowFlags theFlags = Qt::WindowFlags());
    ~RVCalendarEventDialog() override;

public slots:
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent *theEvent) override;

private:
    const std::unique_ptr<Ui_RVCalendarEventDialog> myUi;
    RVCalendarEventModel myModel;
};

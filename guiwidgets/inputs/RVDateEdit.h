#pragma once

#include "rvguiwidgets_export.h"

#include <QDate>
#include <QRegExp>
#include <QWidget>

class QLineEdit;
class QPushButton;

/*
 * A one-line German date field ("dd.MM.yyyy") with a calendar button.
 *
 * The user types day, month and year separated by ".", "/" or "-"; two-digit years 20 to
 * 99 are read as 19xx, 0 to 19 as 20xx. date() is null when the text holds no date and
 * invalid for a day that does not exist (30 February); leaving the field rewrites the text
 * in the display form and empties it for such a day.
 */
class RVGUIWIDGETS_EXPORT RVDateEdit : public QWidget
{
    Q_OBJECT

public:
    explicit RVDateEdit(QWidget *theParent);

    QDate date() const;

public Q_SLOTS:
    /// Shows theDate in the display form; a null or invalid date empties the field.
    void setDate(QDate theDate);

Q_SIGNALS:
    /// The text changed, by typing or by setDate.
    void dateChanged();

protected Q_SLOTS:
    /// Opens the calendar pop-up below the field.
    void selectDate();
    void editingFinished();

protected:
    void paintEvent(QPaintEvent *theEvent) override;

private:
    QRegExp myDateRegExp;
    QLineEdit *myLineEdit;
    QPushButton *myCalendarButton;
};

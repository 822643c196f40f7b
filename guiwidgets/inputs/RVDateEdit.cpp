/*
 * Edits a date as text and reads it back through one regular expression, which serves both as the
 * line edit's validator and as the parser in date(). The text is the only stored date: the
 * calendar and the end of editing both go through setDate, which writes the display form, and a
 * text change is announced as dateChanged.
 */
#include "guiwidgets/inputs/RVDateEdit.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegExpValidator>
#include <QStyleOption>

RVDateEdit::RVDateEdit(QWidget *theParent)
    : QWidget(theParent)
    , myDateRegExp(QStringLiteral("(31|30|[012]\\d|\\d)[./-](0\\d|1[012]|\\d)[./-](\\d{4}|\\d\\d)"), Qt::CaseSensitive,
                   QRegExp::RegExp)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    myLineEdit = new QLineEdit(this);
    myLineEdit->setValidator(new QRegExpValidator(myDateRegExp, this));
    connect(myLineEdit, &QLineEdit::textChanged, this, &RVDateEdit::dateChanged);
    connect(myLineEdit, &QLineEdit::editingFinished, this, &RVDateEdit::editingFinished);
    myCalendarButton =
        new QPushButton(RVGUIWidgetsConfig::loadIconById(QStringLiteral("dateedit-calendaricon")), QString(), this);
    myCalendarButton->setFixedHeight(myLineEdit->height());
    connect(myCalendarButton, &QPushButton::clicked, this, &RVDateEdit::selectDate);
    layout->addWidget(myLineEdit);
    layout->addWidget(myCalendarButton);
}

QDate RVDateEdit::date() const
{
    if (myDateRegExp.indexIn(myLineEdit->text(), 0) < 0)
        return QDate();
    const int day = myDateRegExp.cap(1).toInt();
    const int month = myDateRegExp.cap(2).toInt();
    int year = myDateRegExp.cap(3).toInt();
    // 15 becomes 2015 and 85 becomes 1985; the split lies at 20, so 19 is 2019 and 20 is 1920.
    if (year <= 99)
        year += year >= 20 ? 1900 : 2000;
    return QDate(year, month, day);
}

void RVDateEdit::setDate(QDate theDate)
{
    // A translation of the format has to keep day, month and year in this order, with a separator
    // the expression knows, or date() cannot read the text back.
    myLineEdit->setText(theDate.isValid() ? theDate.toString(tr("dd.MM.yyyy")) : QString());
}

void RVDateEdit::editingFinished()
{
    setDate(date());
}

void RVDateEdit::selectDate()
{
    auto *popUp = new QWidget(this, Qt::Popup);
    // The pop-up is made anew for each click and deletes itself on closing.
    popUp->setAttribute(Qt::WA_DeleteOnClose);
    popUp->move(myLineEdit->mapToGlobal(myLineEdit->rect().bottomLeft()));
    auto *layout = new QHBoxLayout(popUp);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *calendar = new QCalendarWidget(popUp);
    layout->addWidget(calendar);
    calendar->setSelectedDate(date());
    connect(calendar, &QCalendarWidget::activated, this, &RVDateEdit::setDate);
    connect(calendar, &QCalendarWidget::activated, popUp, &QWidget::close);
    popUp->show();
}

void RVDateEdit::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass draws no style sheet background by itself, so the style is asked to
    // paint it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

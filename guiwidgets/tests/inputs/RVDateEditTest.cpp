/*
 * Exercises a date field for German dates: what it reads from free text, what its validator lets
 * through, how finishing rewrites the text and how the calendar pop-up fills it. A small fixture
 * finds the line edit and the button among the children, so the tests work on the same widgets as
 * a user. Text set directly bypasses the validator and tests the reading alone, while typed keys
 * pass through the validator too.
 */
#include "guiwidgets/inputs/RVDateEdit.h"

#include "testsupport/RVStagedResources.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QValidator>

#include <gtest/gtest.h>

namespace {

struct DateEditFixture
{
    // Members are initialised in the order of declaration, so the edit has to come before the two
    // searches among its children.
    RVDateEdit edit {nullptr};
    QLineEdit *line = edit.findChild<QLineEdit *>();
    QPushButton *button = edit.findChild<QPushButton *>();

    /// Types theText into the emptied field, then presses Return.
    void typeAndFinish(const QString &theText)
    {
        line->clear();
        QTest::keyClicks(line, theText);
        QTest::keyClick(line, Qt::Key_Return);
    }
};

} // namespace

TEST(RVDateEditTest, ReadsGermanDatesWithAnySeparators)
{
    DateEditFixture f;
    ASSERT_NE(f.line, nullptr);
    // Two-digit years switch century between 19 and 20: "1.2.19" is 2019, but "1.2.20" is 1920.
    // The last row shows that text around the date is skipped.
    const QList<QPair<QString, QDate>> table = {
        {"5.3.12", QDate(2012, 3, 5)},        {"5/3/85", QDate(1985, 3, 5)},     {"05-03-2019", QDate(2019, 3, 5)},
        {"5.3/2012", QDate(2012, 3, 5)},      {"5.3.2020", QDate(2020, 3, 5)},   {"1.2.19", QDate(2019, 2, 1)},
        {"1.2.20", QDate(1920, 2, 1)},        {"31.12.99", QDate(1999, 12, 31)}, {"29.02.2020", QDate(2020, 2, 29)},
        {" am 7.8.2001 ", QDate(2001, 8, 7)},
    };
    for (const auto &row : table) {
        f.line->setText(row.first);
        EXPECT_EQ(f.edit.date(), row.second) << row.first.toStdString();
    }
    // Day, month and year can all be read here, but no such day exists, and it must not roll over
    // into the next month.
    for (const QString &impossible : QStringList {"31.02.2020", "0.0.00", "29.02.2019", "0.5.2020"}) {
        f.line->setText(impossible);
        EXPECT_FALSE(f.edit.date().isValid()) << impossible.toStdString();
    }
    for (const QString &none : QStringList {"", "5.3.", "abc", "5.13.2020x"}) {
        f.line->setText(none);
        EXPECT_TRUE(f.edit.date().isNull()) << none.toStdString();
    }
}

TEST(RVDateEditTest, ValidatorRefusesADayOf32)
{
    DateEditFixture f;
    int position = 0;
    QString text = "32.1.2020";
    EXPECT_EQ(f.line->validator()->validate(text, position), QValidator::Invalid);
    // A lone "3" can still grow into a date, so it has to be Intermediate; Invalid would block the
    // typing.
    text = "3";
    EXPECT_EQ(f.line->validator()->validate(text, position), QValidator::Intermediate);
    text = "31.1.2020";
    EXPECT_EQ(f.line->validator()->validate(text, position), QValidator::Acceptable);
    // The line edit drops a key that would make the text invalid, so the 2 never arrives.
    QTest::keyClicks(f.line, "32");
    EXPECT_EQ(f.line->text(), "3");
}

TEST(RVDateEditTest, FinishingRewritesOrEmpties)
{
    DateEditFixture f;
    f.typeAndFinish("1.2.03");
    EXPECT_EQ(f.line->text(), "01.02.2003");
    EXPECT_EQ(f.edit.date(), QDate(2003, 2, 1));
    // 2020 has only 29 days in February, so finishing empties the field instead of leaving a text
    // without a date.
    f.typeAndFinish("31.02.2020");
    EXPECT_TRUE(f.line->text().isEmpty());
    f.typeAndFinish("0.0.00");
    EXPECT_TRUE(f.line->text().isEmpty());
}

TEST(RVDateEditTest, SetDateShowsTheDisplayFormAndEmits)
{
    DateEditFixture f;
    QSignalSpy spy(&f.edit, &RVDateEdit::dateChanged);
    f.edit.setDate(QDate(1999, 7, 4));
    EXPECT_EQ(f.line->text(), "04.07.1999");
    EXPECT_EQ(spy.count(), 1);
    f.edit.setDate(QDate());
    EXPECT_TRUE(f.line->text().isEmpty());
    EXPECT_EQ(spy.count(), 2);
    // An invalid date counts as no date. The field is already empty, so this call emits nothing:
    // the 2 signals so far and the 2 typed characters make 4.
    f.edit.setDate(QDate(2020, 2, 30));
    EXPECT_TRUE(f.edit.date().isNull());
    QTest::keyClicks(f.line, "1.");
    EXPECT_EQ(spy.count(), 4); // every typed character
}

TEST(RVDateEditTest, RandomTextNeverCrashes)
{
    DateEditFixture f;
    // The fixed seed gives the same 2000 texts in each run, so a failure can be repeated.
    QRandomGenerator random(25);
    const QString alphabet = "0123456789./- a";
    for (int round = 0; round < 2000; ++round) {
        QString text;
        // Lengths run from 0 to 15, as the bound itself is excluded; the empty text is among them.
        const int length = random.bounded(16);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(alphabet.size()));
        f.line->setText(text);
        const QDate date = f.edit.date();
        if (date.isValid()) {
            // A year below 100 would be a two-digit year taken literally, such as 12 instead of
            // 2012.
            EXPECT_TRUE(date.year() >= 100 && date.year() <= 9999) << text.toStdString();
        }
    }
}

TEST(RVDateEditTest, CalendarPopUpFillsTheFieldAndCloses)
{
    DateEditFixture f;
    f.edit.show();
    QTest::mouseClick(f.button, Qt::LeftButton);
    // The guarded pointer turns null once the calendar is destroyed, which is how the deletion is
    // checked below.
    QPointer<QCalendarWidget> calendar = f.edit.findChild<QCalendarWidget *>();
    ASSERT_NE(calendar, nullptr);
    QWidget *popUp = calendar->window();
    EXPECT_EQ(popUp->windowType(), Qt::Popup);
    EXPECT_TRUE(popUp->isVisible());
    // Right below the field; the offscreen platform adds a window frame of a few pixels.
    const QPoint below = f.line->mapToGlobal(f.line->rect().bottomLeft());
    EXPECT_LE((popUp->geometry().topLeft() - below).manhattanLength(), 4);
    // With an empty field the calendar starts at today.
    EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
    // Stands in for the user's choice of a day; the field takes the date and the pop-up goes away.
    Q_EMIT calendar->activated(QDate(2021, 6, 15));
    EXPECT_EQ(f.line->text(), "15.06.2021");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(calendar.isNull());

    QTest::mouseClick(f.button, Qt::LeftButton);
    calendar = f.edit.findChild<QCalendarWidget *>();
    ASSERT_NE(calendar, nullptr);
    // On a second opening the date in the field decides, not today's.
    EXPECT_EQ(calendar->selectedDate(), QDate(2021, 6, 15));
    calendar->window()->close();
}

TEST(RVDateEditScreenshot, FieldAndPopUp)
{
    RVStagedResources staged;
    ASSERT_TRUE(staged.isLoaded());
    DateEditFixture f;
    EXPECT_FALSE(f.button->icon().isNull());
    f.edit.setDate(QDate(2012, 3, 5));
    f.edit.resize(180, f.edit.sizeHint().height());
    f.edit.show();
    QTest::mouseClick(f.button, Qt::LeftButton);
    auto *calendar = f.edit.findChild<QCalendarWidget *>();
    ASSERT_NE(calendar, nullptr);
    // The pop-up is a window of its own and does not appear in the field's grab, so both pictures
    // are taken separately and stacked.
    const QPixmap field = f.edit.grab();
    const QPixmap popUp = calendar->window()->grab();
    QPixmap shot(qMax(field.width(), popUp.width()), field.height() + popUp.height());
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.drawPixmap(0, 0, field);
    painter.drawPixmap(0, field.height(), popUp);
    // The painter has to let go of the pixmap before it is saved.
    painter.end();
    EXPECT_TRUE(shot.save(RVStagedResources::screenshotPath("RVDateEdit.png")));
    calendar->window()->close();
}

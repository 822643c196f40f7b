/*
 * Checks which message box RVRequestNetwork opens for an error code or for certificate errors, and
 * what the call returns once a button is pressed. Typically a test hands RVModalAnswer a step and
 * then makes the call; while the box is open, readBox copies its look into an RVShownBox and an
 * answer such as press or expire closes it. The expectations then run on that copy, on the return
 * value and on the spied settings signal. The step must be registered before the call, because the
 * call returns only after the box is answered. One test expects no box at all and watches for one
 * with a timer.
 */
#include "networking/dialogs/RVRequestNetwork.h"

#include "testsupport/RVModalAnswer.h"

#include <QAbstractButton>
#include <QHash>
#include <QImage>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a message box showed when the step came.
struct RVShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    // Stays false for a disabled default button and also for a box that has none, so it tells
    // something only together with defaultButton.
    bool defaultEnabled = false;
    // Keyed by the StandardButton value; a button the box lacks reads back as an empty label.
    QHash<int, QString> labels;
    QWidget *parent = nullptr;
};

// Reads the box into *theShown, then answers it with theAnswer.
RVModalAnswer::Step readBox(RVShownBox *theShown, std::function<void(QMessageBox *)> theAnswer)
{
    // The step writes through the bare pointer when the box opens, so the caller's RVShownBox must
    // outlive it. theAnswer is copied into the step.
    return [theShown, theAnswer](QWidget *theWidget) {
        auto *box = qobject_cast<QMessageBox *>(theWidget);
        // A failed ASSERT leaves only this lambda: nothing is read, theAnswer is not run, and the
        // test body goes on with an untouched RVShownBox.
        ASSERT_NE(box, nullptr) << theWidget->metaObject()->className();
        theShown->title = box->windowTitle();
        theShown->text = box->text();
        theShown->icon = box->icon();
        theShown->buttons = box->standardButtons();
        // Yields NoButton when the box has no default button, which is what the Cancel-only rows
        // expect.
        theShown->defaultButton = box->standardButton(box->defaultButton());
        theShown->escapeButton = box->standardButton(box->escapeButton());
        theShown->defaultEnabled = box->defaultButton() && box->defaultButton()->isEnabled();
        for (QAbstractButton *button : box->buttons())
            theShown->labels.insert(box->standardButton(button), button->text());
        theShown->parent = box->parentWidget();
        // Has to come last, since the answer closes the box that the lines above read.
        theAnswer(box);
    };
}

std::function<void(QMessageBox *)> press(QMessageBox::StandardButton theButton)
{
    return [theButton](QMessageBox *theBox) { RVModalAnswer::pressButton(theBox, theButton); };
}

// What the wait dialog does itself when its time is up.
void expire(QMessageBox *theBox)
{
    // click() does nothing on a disabled button, and the wait dialog keeps its default button
    // disabled while the time runs, so it must be enabled first.
    theBox->defaultButton()->setEnabled(true);
    theBox->defaultButton()->click();
}

RVNetworkingError error(int theCode)
{
    return RVNetworkingError(RVNetworkingErrorCode(theCode));
}

const QString ourTitle = QStringLiteral("Ein Fehler ist aufgetreten");
// Follows the error string without a gap, so the box text for 3504 ends in "[3504]<p>Wollen Sie
// die Netzwerkeinstellungen ändern?".
const QString ourAskSettings = QStringLiteral("<p>Wollen Sie die Netzwerkeinstellungen ändern?");
const QString ourAskRetry = QStringLiteral("<p>Wollen Sie es noch einmal versuchen?");
const QString ourSettingsLabel = QStringLiteral("Netzwerkeinstellungen ändern");
const QString ourRetryLabel = QStringLiteral("Noch einmal versuchen");

class RVRequestNetworkTest : public ::testing::Test
{
protected:
    // The instance is shared by the tests, while the spy below is new for each one. The spy is
    // built from this pointer, so request must stay declared before it.
    RVRequestNetwork *request = RVRequestNetwork::instance();
    QSignalSpy settingsWanted {request, &RVRequestNetwork::pleaseStartSomeDialogToEditTheProxyPreferences};
};

} // namespace

TEST_F(RVRequestNetworkTest, severityChoosesTheDialog)
{
    using B = QMessageBox;
    const B::StandardButtons network = B::Yes | B::Retry | B::Cancel;
    // By severity, 3504 (6), 5005 (5) and code 0 take the network box, 1000 (4) and 2 (3) the
    // retry box, and 3505 (1), 10404 and 7777 (2), 501 (7) and 71 (0) the box with Cancel alone.
    // Severity 8 has its own test, busyServersWaitThreeToFiveMinutes.
    const struct
    {
        int code;
        B::Icon icon;
        B::StandardButtons buttons;
        B::StandardButton defaultButton;
        // A reference, because the shared texts are only looked at. The QString() of the other
        // rows is a temporary bound in a braced aggregate, so it lives as long as the array.
        const QString &appended;
        B::StandardButton pressed;
        // Yes counts as a retry too: for 3504 it asks for the settings dialog and still returns
        // true, while Retry returns true without the signal.
        bool retry;
        bool settings;
    } cases[] = {
        // Code 0 takes the network dialog although it is no error.
        {0, B::Warning, network, B::Yes, ourAskSettings, B::Cancel, false, false},
        {3504, B::Warning, network, B::Yes, ourAskSettings, B::Yes, true, true},
        {3504, B::Warning, network, B::Yes, ourAskSettings, B::Retry, true, false},
        {5005, B::Warning, network, B::Yes, ourAskSettings, B::Cancel, false, false},
        {1000, B::Warning, B::Retry | B::Cancel, B::Retry, ourAskRetry, B::Retry, true, false},
        {1000, B::Warning, B::Retry | B::Cancel, B::Retry, ourAskRetry, B::Cancel, false, false},
        // Wrong data may be tried again, say after the password was mended elsewhere.
        {2, B::Warning, B::Retry | B::Cancel, B::Cancel, ourAskRetry, B::Cancel, false, false},
        {2, B::Warning, B::Retry | B::Cancel, B::Cancel, ourAskRetry, B::Retry, true, false},
        {10404, B::Critical, B::Cancel, B::NoButton, QString(), B::Cancel, false, false},
        {7777, B::Critical, B::Cancel, B::NoButton, QString(), B::Cancel, false, false},
        // Severity 0 with a code other than 0: the coupon message, shown the fatal way.
        {71, B::Critical, B::Cancel, B::NoButton, QString(), B::Cancel, false, false},
        {501, B::Critical, B::Cancel, B::NoButton, QString(), B::Cancel, false, false},
        {3505, B::Critical, B::Cancel, B::NoButton, QString(), B::Cancel, false, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(testing::Message() << row.code << " pressing " << row.pressed);
        // The spy lives for the whole table, so without this the signal of the 3504 row with Yes
        // would be counted again in the rows after it.
        settingsWanted.clear();
        RVShownBox shown;
        RVModalAnswer answer;
        answer.then(readBox(&shown, press(row.pressed)));
        EXPECT_EQ(request->handleNetworkError(error(row.code)), row.retry);
        EXPECT_TRUE(answer.done());
        EXPECT_EQ(settingsWanted.count(), row.settings ? 1 : 0);
        EXPECT_EQ(shown.title, ourTitle);
        EXPECT_EQ(shown.text, error(row.code).errorString() + row.appended);
        EXPECT_EQ(shown.icon, row.icon);
        EXPECT_EQ(shown.buttons, row.buttons);
        EXPECT_EQ(shown.defaultButton, row.defaultButton);
        if (row.buttons & B::Yes) {
            EXPECT_EQ(shown.labels.value(B::Yes), ourSettingsLabel);
        }
        if (row.buttons & B::Retry) {
            EXPECT_EQ(shown.labels.value(B::Retry), ourRetryLabel);
        }
    }
}

// The wrong-password box as drawn: its text, and both buttons visible with their labels.
TEST_F(RVRequestNetworkTest, theWrongDataBoxShowsItsRetryButton)
{
    QImage picture;
    bool retryVisible = false;
    RVModalAnswer answer;
    answer.then([&picture, &retryVisible](QWidget *theWidget) {
        auto *box = qobject_cast<QMessageBox *>(theWidget);
        ASSERT_NE(box, nullptr);
        // Picture and visibility are taken before the button is pressed, as the box is visible
        // only until then.
        picture = box->grab().toImage();
        retryVisible = box->button(QMessageBox::Retry) && box->button(QMessageBox::Retry)->isVisible() &&
            box->button(QMessageBox::Cancel)->isVisible();
        RVModalAnswer::pressButton(box, QMessageBox::Retry);
    });
    EXPECT_TRUE(request->handleNetworkError(error(2)));
    EXPECT_TRUE(answer.done());
    EXPECT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 200);
    EXPECT_TRUE(retryVisible);
}

TEST_F(RVRequestNetworkTest, theParentIsKept)
{
    QWidget parent;
    RVShownBox shown;
    RVModalAnswer answer;
    answer.then(readBox(&shown, press(QMessageBox::Cancel)));
    EXPECT_FALSE(request->handleNetworkError(error(2), &parent));
    // Only the address is compared; the parent widget itself is never shown.
    EXPECT_EQ(shown.parent, &parent);
}

TEST_F(RVRequestNetworkTest, invalidAddressShowsNothing)
{
    QWidget *shown = nullptr;
    QTimer watch;
    // Runs only when events are handled. If the call did open a modal box, the box's own event
    // loop would fire the timer, and the reject would end the call, so the test fails instead of
    // hanging.
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            shown = modal;
            qobject_cast<QDialog *>(modal)->reject();
        }
    });
    watch.start(5);
    EXPECT_FALSE(request->handleNetworkError(error(RVNetworkingAddressInvalid)));
    // No box may follow later either; the wait is the check.
    QTest::qWait(20);
    EXPECT_EQ(shown, nullptr);
    EXPECT_EQ(settingsWanted.count(), 0);
}

TEST_F(RVRequestNetworkTest, busyServersWaitThreeToFiveMinutes)
{
    const struct
    {
        int code;
        // Cancel gives up at once, while expire plays the end of the waiting time, which counts as
        // a retry.
        std::function<void(QMessageBox *)> answer;
        bool retry;
    } cases[] = {
        {1005, press(QMessageBox::Cancel), false},
        {1005, expire, true},
        {5000, expire, true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.code);
        RVShownBox shown;
        RVModalAnswer answer;
        answer.then(readBox(&shown, row.answer));
        EXPECT_EQ(request->handleNetworkError(error(row.code)), row.retry);
        EXPECT_EQ(shown.title, QStringLiteral("Einen Moment bitte"));
        EXPECT_EQ(shown.icon, QMessageBox::Warning);
        EXPECT_EQ(shown.buttons, QMessageBox::Retry | QMessageBox::Cancel);
        EXPECT_EQ(shown.defaultButton, QMessageBox::Retry);
        EXPECT_EQ(shown.escapeButton, QMessageBox::Cancel);
        // The user cannot retry before the time is up: the default button is still disabled when
        // the box is read.
        EXPECT_FALSE(shown.defaultEnabled);

        // The running time as the default button shows it ("… - m:ss"); a tick may have passed.
        const QString time = shown.labels.value(QMessageBox::Retry).section(QStringLiteral(" - "), -1);
        // A label ending in " - 4:07" leaves "4:07", which gives 4 * 60 + 7 = 247 seconds. A label
        // without a time turns into 0 and fails the lower bound.
        const int seconds =
            time.section(QLatin1Char(':'), 0, 0).toInt() * 60 + time.section(QLatin1Char(':'), 1).toInt();
        // Three minutes are 180 seconds, less two for ticks before the label was read; the upper
        // bound is the full five minutes.
        EXPECT_GE(seconds, 178) << time.toStdString();
        EXPECT_LE(seconds, 300) << time.toStdString();
        // The error string still holds "%2", and the box must fill it with the very time that its
        // button shows.
        EXPECT_EQ(shown.text, error(row.code).errorString().replace(QStringLiteral("%2"), time));
    }
    EXPECT_EQ(settingsWanted.count(), 0);
}

TEST_F(RVRequestNetworkTest, certificateQuestionDefaultsToNo)
{
    const struct
    {
        QStringList errors;
        // The errors arrive as plain text and must be escaped in the box's HTML, so "<b>" is shown
        // as typed and not as bold. An empty list still gives an empty "<ul></ul>".
        QString list;
        QMessageBox::StandardButton pressed;
    } cases[] = {
        {{}, QStringLiteral("<ul></ul>"), QMessageBox::Yes},
        {{QStringLiteral("Das Zertifikat ist abgelaufen"), QStringLiteral("<b>fremd</b> & falsch")},
         QStringLiteral(
             "<ul><li>Das Zertifikat ist abgelaufen</li><li>&lt;b&gt;fremd&lt;/b&gt; &amp; falsch</li></ul>"),
         QMessageBox::No},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.list.toStdString());
        RVShownBox shown;
        RVModalAnswer answer;
        answer.then(readBox(&shown, press(row.pressed)));
        EXPECT_EQ(request->askIgnoreSSLErrors(QStringLiteral("votx.example:443"), row.errors),
                  row.pressed == QMessageBox::Yes);
        EXPECT_EQ(shown.title, QStringLiteral("SSL Fehler"));
        EXPECT_EQ(shown.text,
                  QStringLiteral("<html>Bei der Daten&uuml;bertragung mit dem Server<br><b>votx.example:443</b>"
                                 "<br>sind die folgenden Fehler aufgetreten:") +
                      row.list + QStringLiteral("M&ouml;chten Sie diese Fehler <b>ignorieren</b>?</html>"));
        EXPECT_EQ(shown.icon, QMessageBox::Question);
        EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No);
        // Since No is the default, the Yes row also proves that the result follows the pressed
        // button.
        EXPECT_EQ(shown.defaultButton, QMessageBox::No);
    }
}

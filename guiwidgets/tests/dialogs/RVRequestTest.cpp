/*
 * Drives decisions, plain message boxes and the auto-close box through answers queued before each
 * blocking call. The answer runs while the box is up, so a test can look at its title, parent,
 * cursor or the progress dialog at that moment and then end it. Decisions return a pair, the
 * choice for this case first and the choice to keep for later cases second. Besides results, the
 * tests check that progress dialog and override cursor are as before once the call returns.
 */
#include "guiwidgets/dialogs/RVRequest.h"

#include "core/gui/RVProgressDialogController.h"
#include "guiwidgets/dialogs/RVChooseFotoDialog.h"
#include "guiwidgets/dialogs/RVDecisionDialog.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"

#include <QCheckBox>
#include <QCommandLinkButton>
#include <QCursor>
#include <QProgressDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// Ticks the remember box of the question and presses a button or a command link.
RVModalAnswer::Step answerQuestion(bool theRemember, std::function<void(QWidget *)> theAnswer)
{
    // The tick has to be set before the answer, because the answer ends the dialog. A dialog
    // without a check box is simply answered.
    return [theRemember, theAnswer](QWidget *theWidget) {
        if (auto *check = theWidget->findChild<QCheckBox *>())
            check->setChecked(theRemember);
        theAnswer(theWidget);
    };
}

RVModalAnswer::Step pressLink(int theIndex)
{
    // Links are addressed in the order findChildren() lists them: 0 is the first choice passed to
    // decide(), 1 the second. The index must exist, since at() does not tolerate one out of range.
    return [theIndex](QWidget *theWidget) { theWidget->findChildren<QCommandLinkButton *>().at(theIndex)->click(); };
}

RVModalAnswer::Step press(int theButton)
{
    return [theButton](QWidget *theWidget) { RVModalAnswer::pressButton(theWidget, theButton); };
}

/// Activates every link of the box's text from the keyboard, as a user may, then presses Ok.
RVModalAnswer::Step activateLinks(int theCount)
{
    return [theCount](QWidget *theWidget) {
        QLabel *label = rvMessageLabel(qobject_cast<QMessageBox *>(theWidget));
        ASSERT_NE(label, nullptr);
        // The keyboard reaches links only with this flag; it is added to the flags already set so
        // that the label keeps its other behaviour.
        label->setTextInteractionFlags(label->textInteractionFlags() | Qt::LinksAccessibleByKeyboard);
        // Activating a link puts the keyboard back before the first one.
        for (int i = 0; i < theCount; ++i) {
            // Because of that reset the number of Tabs grows with the index: one for link 0, two
            // for link 1.
            for (int tabs = 0; tabs <= i; ++tabs)
                QTest::keyClick(label, Qt::Key_Tab);
            QTest::keyClick(label, Qt::Key_Return);
        }
        RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
    };
}

RVModalAnswer::Step closeWindow()
{
    return [](QWidget *theWidget) { theWidget->close(); };
}

} // namespace

TEST(RVRequestTest, yesNoDecisionGivesItsPairs)
{
    // A ticked box copies the answer into the second value, so Yes gives Yes/Yes, while No without
    // the tick gives No/None. Closing the window decides nothing, and the tick is then ignored:
    // None/None.
    const struct
    {
        RVModalAnswer::Step answer;
        bool remember;
        RVDecisionResult result;
    } rows[] = {
        {press(QDialogButtonBox::Yes), true, {RVDecisionYes, RVDecisionYes}},
        {press(QDialogButtonBox::No), false, {RVDecisionNo, RVDecisionNone}},
        {press(QDialogButtonBox::No), true, {RVDecisionNo, RVDecisionNo}},
        {closeWindow(), true, {RVDecisionNone, RVDecisionNone}},
    };
    RVRequest request;
    for (const auto &row : rows) {
        QString title;
        QString remember;
        RVModalAnswer answer;
        // Title and check box text are read first, because the inner step built by
        // answerQuestion() closes the dialog.
        answer.then([&](QWidget *theWidget) {
            title = theWidget->windowTitle();
            remember = theWidget->findChild<QCheckBox *>()->text();
            answerQuestion(row.remember, row.answer)(theWidget);
        });
        // The empty second argument makes the dialog use its standard remember text, and without a
        // title it is called "Frage"; both are checked below.
        EXPECT_EQ(request.decide(QStringLiteral("Drehen?"), QString(), nullptr), row.result);
        EXPECT_EQ(title, QStringLiteral("Frage"));
        EXPECT_EQ(remember, QStringLiteral("Alle weiteren Fotos genauso behandeln."));
    }
    RVModalAnswer titled;
    QString title;
    titled.then([&title](QWidget *theWidget) {
        title = theWidget->windowTitle();
        RVModalAnswer::pressButton(theWidget, QDialogButtonBox::Yes);
    });
    // Here remember text and title are passed explicitly. The box is not ticked, so the second
    // value stays RVDecisionNone.
    EXPECT_EQ(request.decide(QStringLiteral("Drehen?"), QStringLiteral("Merken"), nullptr, QPixmap(),
                             QStringLiteral("Drehen")),
              RVDecisionResult(RVDecisionYes, RVDecisionNone));
    EXPECT_EQ(title, QStringLiteral("Drehen"));
}

TEST(RVRequestTest, twoChoiceDecisionGivesItsPairs)
{
    // The first link counts as Yes and the second as No, with the same remember rule as for the
    // buttons. Escape and closing the window both give None/None.
    const struct
    {
        RVModalAnswer::Step answer;
        bool remember;
        RVDecisionResult result;
    } rows[] = {
        {pressLink(1), true, {RVDecisionNo, RVDecisionNo}},
        {pressLink(0), false, {RVDecisionYes, RVDecisionNone}},
        {pressLink(0), true, {RVDecisionYes, RVDecisionYes}},
        {closeWindow(), true, {RVDecisionNone, RVDecisionNone}},
        {[](QWidget *theWidget) { QTest::keyClick(theWidget, Qt::Key_Escape); },
         false,
         {RVDecisionNone, RVDecisionNone}},
    };
    RVRequest request;
    for (const auto &row : rows) {
        RVModalAnswer answer;
        answer.then(answerQuestion(row.remember, row.answer));
        EXPECT_EQ(request.decide(QStringLiteral("Was tun?"), RVChoice(QStringLiteral("Ersetzen"), QStringLiteral("a")),
                                 RVChoice(QStringLiteral("Behalten"), QStringLiteral("b")), QString(), nullptr),
                  row.result);
    }
}

TEST(RVRequestTest, progressDialogClosedDuringTheQuestionAndReopenedAsItWas)
{
    RVProgressDialogController progress;
    // Maximum 12 and step 5 are the values that must be back after the question.
    progress.openProgress(QStringLiteral("Fotos laden"), 12, 5, nullptr);
    ASSERT_TRUE(progress.isOpen());
    RVRequest request;
    // Starts as true, so the false expected below can only come from the step that looked during
    // the question.
    bool openDuringQuestion = true;
    RVModalAnswer answer;
    answer.then([&](QWidget *theWidget) {
        openDuringQuestion = progress.isOpen();
        RVModalAnswer::pressButton(theWidget, QDialogButtonBox::Yes);
    });
    EXPECT_EQ(request.decide(QStringLiteral("Weiter?"), QString(), &progress).first, RVDecisionYes);
    EXPECT_FALSE(openDuringQuestion);
    ASSERT_TRUE(progress.isOpen());
    // Label, maximum and step are compared one by one, since being open again would not show that
    // the earlier progress survived.
    EXPECT_EQ(progress.progressDialog()->labelText(), QStringLiteral("Fotos laden"));
    EXPECT_EQ(progress.progressDialog()->maximum(), 12);
    EXPECT_EQ(progress.currentStep(), 5);

    RVChooseFotoDialog fotoDialog(nullptr, QStringLiteral("Foto"), QStringLiteral("Welches?"), {}, QString());
    // The same must hold for choose(), where the caller brings a finished dialog instead of a
    // question text.
    RVModalAnswer abort;
    abort.then([&](QWidget *theWidget) {
        openDuringQuestion = progress.isOpen();
        RVModalAnswer::pressButton(theWidget, QDialogButtonBox::Abort);
    });
    EXPECT_EQ(request.choose(fotoDialog, &progress), 2);
    EXPECT_FALSE(openDuringQuestion);
    EXPECT_TRUE(progress.isOpen());
    // The request has opened the progress dialog again, so the test has to close it.
    progress.closeProgress(0);
}

TEST(RVRequestTest, arrowCursorDuringTheQuestionAndTheEarlierCursorAfterwards)
{
    // Override cursors form a stack. The wait cursor lies below, the request has to put an arrow
    // on top for the question and take exactly that one off again.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RVRequest request;
    RVDecisionDialog dialog(QStringLiteral("Frage"), QString(), nullptr, QPixmap(), QString(),
                            QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    // A shape that is not expected anywhere, so a step that never ran would fail the comparison.
    Qt::CursorShape during = Qt::BlankCursor;
    RVModalAnswer answer;
    answer.then([&during](QWidget *theWidget) {
        during = QApplication::overrideCursor()->shape();
        RVModalAnswer::pressButton(theWidget, QDialogButtonBox::No);
    });
    EXPECT_EQ(request.choose(dialog, nullptr), 2);
    EXPECT_EQ(during, Qt::ArrowCursor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    // One restore must empty the stack; a cursor left over from the request would still be found
    // here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(RVRequestTest, messageBoxTakesTheActiveModalWidgetAsParent)
{
    RVRequest request;
    QDialog open;
    open.setModal(true);
    // show() makes the dialog modal without blocking as exec() would, so the test can go on and
    // open a box above it.
    open.show();
    // Everything below rests on this dialog being the active modal widget, hence ASSERT.
    ASSERT_EQ(QApplication::activeModalWidget(), &open);
    QWidget *parent = nullptr;
    QString name;
    Qt::CursorShape cursor = Qt::BlankCursor;
    RVModalAnswer answer;
    answer.then([&](QWidget *theWidget) {
        parent = theWidget->parentWidget();
        name = theWidget->objectName();
        cursor = theWidget->cursor().shape();
        RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
    });
    request.warning(QStringLiteral("Achtung"), QStringLiteral("Text"), QString(), nullptr, QStringLiteral("box"));
    EXPECT_EQ(parent, &open);
    EXPECT_EQ(name, QStringLiteral("box"));
    EXPECT_EQ(cursor, Qt::ArrowCursor);
    // Closed before the second half, which needs a state without an active modal widget.
    open.close();

    RVModalAnswer none;
    // parent still points to the first dialog here, so the null expected below must come from this
    // step.
    none.then([&parent](QWidget *theWidget) {
        parent = theWidget->parentWidget();
        RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
    });
    request.information(QStringLiteral("Hinweis"), QStringLiteral("Text"));
    EXPECT_EQ(parent, nullptr);
}

TEST(RVRequestTest, messageBoxButtonsTextsDetailAndDefault)
{
    RVRequest request;
    QStringList texts;
    QString detail;
    QString defaultText;
    RVModalAnswer answer;
    answer.then([&](QWidget *theWidget) {
        auto *box = qobject_cast<QMessageBox *>(theWidget);
        for (QAbstractButton *button : box->buttons())
            texts << button->text();
        detail = box->detailedText();
        defaultText = box->defaultButton()->text();
        RVModalAnswer::pressButton(theWidget, QMessageBox::No);
    });
    // Yes is relabelled "Speichern". The third label belongs to NoButton, so there is no button to
    // carry it and it must not appear anywhere. No is requested as the default button.
    EXPECT_EQ(request.messageBox(QStringLiteral("Titel"), QStringLiteral("Text"), QStringLiteral("Einzelheiten"),
                                 QMessageBox::Question, QMessageBox::Yes, QMessageBox::No, QMessageBox::NoButton,
                                 QMessageBox::No, nullptr, QStringLiteral("Speichern"), QString(),
                                 QStringLiteral("ohne Knopf")),
              int(QMessageBox::No));
    EXPECT_EQ(texts.size(), 3); // Yes, No and the details button
    EXPECT_TRUE(texts.contains(QStringLiteral("Speichern")));
    EXPECT_FALSE(texts.contains(QStringLiteral("ohne Knopf")));
    EXPECT_EQ(detail, QStringLiteral("Einzelheiten"));
    // The standard label of No can vary with the translation in use, so the test only rules out
    // that the relabelled Yes became the default.
    EXPECT_NE(defaultText, QStringLiteral("Speichern"));
}

TEST(RVRequestTest, boolRequestsAndTheirEscapeAnswers)
{
    RVRequest request;
    // The last argument of yesNoQuestion() selects the button that Return presses: false gives No,
    // true gives Yes. Closing the window or pressing Escape counts as the negative answer, while
    // Ok and Retry give true.
    const struct
    {
        std::function<bool()> call;
        RVModalAnswer::Step answer;
        bool result;
    } rows[] = {
        {[&request] { return request.yesNoQuestion("t", "q", QString(), false); },
         [](QWidget *theWidget) { QTest::keyClick(theWidget, Qt::Key_Return); }, false},
        {[&request] { return request.yesNoQuestion("t", "q", QString(), true); },
         [](QWidget *theWidget) { QTest::keyClick(theWidget, Qt::Key_Return); }, true},
        {[&request] { return request.yesNoQuestion("t", "q"); }, closeWindow(), false},
        {[&request] { return request.informationOC("t", "q"); }, press(QMessageBox::Ok), true},
        {[&request] { return request.informationOC("t", "q"); }, closeWindow(), false},
        {[&request] { return request.warningRC("t", "q"); }, press(QMessageBox::Retry), true},
        {[&request] { return request.warningRC("t", "q"); },
         [](QWidget *theWidget) { QTest::keyClick(theWidget, Qt::Key_Escape); }, false},
    };
    int i = 0;
    for (const auto &row : rows) {
        RVModalAnswer answer;
        answer.then(row.answer);
        EXPECT_EQ(row.call(), row.result) << "row " << i++;
    }
    EXPECT_EQ(request.hintString(), QStringLiteral("Hinweis"));
    EXPECT_EQ(request.attentionString(), QStringLiteral("Achtung"));
    EXPECT_EQ(request.writeErrorString(), QStringLiteral("Schreibfehler"));
}

TEST(RVRequestTest, autoCloseDialogReturnsTheButtonThatClosedIt)
{
    RVRequest request;
    RVModalAnswer answer;
    // Retry and Cancel are both offered, so the returned value has to tell which of them ended the
    // box.
    answer.press(QMessageBox::Cancel);
    EXPECT_EQ(request.showAutoCloseDialog(QStringLiteral("Netzwerk"), QStringLiteral("Neuer Versuch in %1"), 30,
                                          QMessageBox::Warning, QMessageBox::Retry | QMessageBox::Cancel,
                                          QMessageBox::Retry, QMessageBox::Cancel, false, nullptr),
              int(QMessageBox::Cancel));
}

TEST(RVRequestTest, boxesOpenOnlyWebLinks)
{
    // The sink is given file as well as https, so a file link that was passed on would show up in
    // sink.opened.
    RVDesktopLinkSink sink({"https", "file"});
    RVMessageCapture log;
    const QString text = R"(<a href="https://hilfe.example/">Hilfe</a> <a href="file:///bin/sh">sh</a>)";
    RVRequest request;
    RVModalAnswer answer;
    // One step for each of the two boxes, and each step activates both links of the text.
    answer.then(activateLinks(2)).then(activateLinks(2));
    request.information(QStringLiteral("Hinweis"), text);
    request.showAutoCloseDialog(QStringLiteral("Hinweis"), text, 60, QMessageBox::Information, QMessageBox::Ok,
                                QMessageBox::Ok, QMessageBox::Ok, true, nullptr);
    // Two boxes with one https link each give two entries. The file link of each box is refused
    // instead and leaves one log message, two in total.
    EXPECT_EQ(sink.opened, QStringList({"https://hilfe.example/", "https://hilfe.example/"}));
    EXPECT_EQ(log.count("ignoring a link that is no web address"), 2);
}

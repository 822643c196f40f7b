/*
 * Exercises file dialogs and message boxes by queueing answers before each blocking call. A queued
 * step receives the modal widget that is open, reads what the test wants to know and then accepts,
 * rejects or presses a button, so that the call can return and its result be checked. The number
 * and order of the steps therefore spell out the dialogs a call is expected to show. The request
 * object comes from instance() and is not built per test, so tests that rely on a remembered
 * folder set it first.
 */
#include "guiwidgets/dialogs/RVRequestDiskAccess.h"

#include "core/files/RVErrorHistory.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

/// Types theName into a file dialog and accepts it; records the folder it showed.
RVModalAnswer::Step chooseFile(const QString &theName, QString *theShownFolder = nullptr)
{
    // The name is captured by value, so a temporary may be passed, but theShownFolder is only a
    // pointer and its string must live until the step has run.
    return [theName, theShownFolder](QWidget *theWidget) {
        auto *dialog = qobject_cast<QFileDialog *>(theWidget);
        // ASSERT leaves only this lambda, not the test, and the class name tells which widget
        // turned up instead of a file dialog.
        ASSERT_NE(dialog, nullptr) << theWidget->metaObject()->className();
        // Read before a name is typed, so it is the folder the dialog opened with.
        if (theShownFolder)
            *theShownFolder = dialog->directory().absolutePath();
        // This line edit is a child of Qt's own file dialog; a native platform dialog has no such
        // widget.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(theName);
        // accept() is protected in QFileDialog, so it is invoked by name. The call is still
        // virtual and runs the dialog's own checks, including its question before an existing file
        // is replaced.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

RVModalAnswer::Step cancelFileDialog()
{
    return [](QWidget *theWidget) { qobject_cast<QDialog *>(theWidget)->reject(); };
}

/// Records the title and text of a message box and presses theButton.
RVModalAnswer::Step readBox(QString *theTitle, QString *theText, int theButton)
{
    // Title and text are taken before the button is pressed, while the box is still up. Passing
    // null for either skips that reading.
    return [theTitle, theText, theButton](QWidget *theWidget) {
        auto *box = qobject_cast<QMessageBox *>(theWidget);
        ASSERT_NE(box, nullptr) << theWidget->metaObject()->className();
        if (theTitle)
            *theTitle = box->windowTitle();
        if (theText)
            *theText = box->text();
        RVModalAnswer::pressButton(theWidget, theButton);
    };
}

/// Records what a message box shows (markup rendered) and its links, and presses theButton.
RVModalAnswer::Step readShown(QString *theShown, QStringList *theLinks = nullptr, int theButton = QMessageBox::Ok)
{
    // Unlike in readBox(), the text pointer is required here: theShown is written without a null
    // check, only theLinks may be null.
    return [theShown, theLinks, theButton](QWidget *theWidget) {
        auto *box = qobject_cast<QMessageBox *>(theWidget);
        ASSERT_NE(box, nullptr) << theWidget->metaObject()->className();
        *theShown = rvShownText(rvMessageLabel(box));
        if (theLinks)
            *theLinks = rvShownLinks(rvMessageLabel(box));
        RVModalAnswer::pressButton(theWidget, theButton);
    };
}

// gtest builds a new fixture for each test, so every test has its own tree, while request is a
// borrowed pointer that is not deleted here.
class RVRequestDiskAccessTest : public ::testing::Test
{
protected:
    RVRequestDiskAccess *request = RVRequestDiskAccess::instance();
    RVTestTree tree;
};

} // namespace

TEST_F(RVRequestDiskAccessTest, openDialogRemembersItsFolderPerMode)
{
    const QString first = tree.write(QStringLiteral("erste/spur.gpx"), "<gpx/>");
    const QString second = tree.write(QStringLiteral("zweite/weg.gpx"), "<gpx/>");
    // The setter is handed the path of a file, yet what counts is its folder: .../erste/spur.gpx
    // must make the next dialog open in .../erste.
    request->setLastDirectory(RVDiskAccessGPX, first);
    // The ISO mode gets the same start and is not used again, so it shows whether a GPX choice
    // leaks into another mode.
    request->setLastDirectory(RVDiskAccessISO, first);

    QString shown;
    RVModalAnswer answer;
    answer.then(chooseFile(second, &shown));
    EXPECT_EQ(request->getOpenFileName(RVDiskAccessGPX, QStringLiteral("GPX (*.gpx)"), QStringLiteral("Spur")), second);
    EXPECT_EQ(shown, tree.path(QStringLiteral("erste")));
    // Accepting a file in zweite moves the GPX folder there, while ISO must still point to erste.
    EXPECT_EQ(request->lastDirectory(RVDiskAccessGPX), tree.path(QStringLiteral("zweite")));
    EXPECT_EQ(request->lastDirectory(RVDiskAccessISO), tree.path(QStringLiteral("erste")));

    // A caller-given start folder and a cancelled dialog leave the remembered folder alone.
    RVModalAnswer given;
    // One queue serves the two calls below: the first dialog is accepted with a file from erste,
    // the second is cancelled.
    given.then(chooseFile(first, &shown)).then(cancelFileDialog());
    EXPECT_EQ(request->getOpenFileName(RVDiskAccessGPX, QString(), QString(), tree.path(QStringLiteral("erste"))),
              first);
    EXPECT_EQ(request->getOpenFileName(RVDiskAccessGPX, QString(), QString()), QString());
    // Still zweite, although the last accepted file came from erste, because that dialog was
    // opened with an explicit start folder.
    EXPECT_EQ(request->lastDirectory(RVDiskAccessGPX), tree.path(QStringLiteral("zweite")));
}

TEST_F(RVRequestDiskAccessTest, saveNameGetsTheDefaultExtension)
{
    const QString folder = tree.path(QStringLiteral("projekte"));
    QDir().mkpath(folder);
    // No file x exists; the name only completes a file path whose folder is to be remembered.
    request->setLastDirectory(RVDiskAccessData, folder + QStringLiteral("/x"));
    // The extension comes from the default name. With album.pqd, "Urlaub" becomes Urlaub.pqd,
    // "Urlaub.PQD" stays as typed because case is ignored, and "Urlaub.v2" becomes Urlaub.v2.pqd
    // because v2 is a different suffix. The default name "album" has no extension, so nothing is
    // added.
    const struct
    {
        QString defaultName;
        QString typed;
        QString result;
    } rows[] = {
        {QStringLiteral("album.pqd"), QStringLiteral("Urlaub"), QStringLiteral("Urlaub.pqd")},
        {QStringLiteral("album.pqd"), QStringLiteral("Urlaub.PQD"), QStringLiteral("Urlaub.PQD")},
        {QStringLiteral("album.pqd"), QStringLiteral("Urlaub.v2"), QStringLiteral("Urlaub.v2.pqd")},
        {QStringLiteral("album"), QStringLiteral("Urlaub"), QStringLiteral("Urlaub")},
    };
    for (const auto &row : rows) {
        // Declared anew for each row, so a folder read in an earlier row cannot satisfy the check
        // below.
        QString shown;
        RVModalAnswer answer;
        answer.then(chooseFile(row.typed, &shown));
        EXPECT_EQ(request->requestSaveFileName(QStringLiteral("Projekte (*.pqd)"), QStringLiteral("Speichern"),
                                               row.defaultName, RVDiskAccessData),
                  folder + QLatin1Char('/') + row.result);
        EXPECT_EQ(shown, folder);
    }
    RVModalAnswer cancel;
    cancel.then(cancelFileDialog());
    // A cancelled dialog must give an empty name, not the default name or the bare extension.
    EXPECT_EQ(request->requestSaveFileName(QString(), QString(), QStringLiteral("album.pqd"), RVDiskAccessData),
              QString());
}

TEST_F(RVRequestDiskAccessTest, anExistingExtendedNameIsNeverOverwrittenSilently)
{
    // Both files exist beforehand, so either way of completing a typed name below ends at a file
    // that is already there.
    const QString existing = tree.write(QStringLiteral("p/Urlaub.pqd"), "alt");
    tree.write(QStringLiteral("p/Urlaub.v2.pqd"), "alt");
    request->setLastDirectory(RVDiskAccessData, existing);

    // "Urlaub" becomes Urlaub.pqd inside the dialog, whose own question comes first.
    QString question;
    // Answering No to the question leaves the file dialog open, so a third step has to cancel it
    // before the call can return.
    RVModalAnswer declined;
    declined.then(chooseFile(QStringLiteral("Urlaub")))
        .then(readBox(nullptr, &question, QMessageBox::No))
        .then(cancelFileDialog());
    EXPECT_EQ(request->requestSaveFileName(QString(), QString(), QStringLiteral("album.pqd"), RVDiskAccessData),
              QString());
    EXPECT_TRUE(question.contains(QStringLiteral("Urlaub.pqd"))) << question.toStdString();

    RVModalAnswer confirmed;
    // A single Yes is queued: the dialog has already asked about Urlaub.pqd, so the request is not
    // expected to ask a second time.
    confirmed.then(chooseFile(QStringLiteral("Urlaub"))).press(QMessageBox::Yes);
    EXPECT_EQ(request->requestSaveFileName(QString(), QString(), QStringLiteral("album.pqd"), RVDiskAccessData),
              existing);

    // A name with another suffix is extended after the dialog: asked again.
    RVModalAnswer extended;
    // The dialog itself sees Urlaub.v2, which does not exist, and closes without a question. Only
    // the completed name Urlaub.v2.pqd hits a file. Saying No then ends the call with an empty
    // name, and no file dialog is left open to cancel.
    extended.then(chooseFile(QStringLiteral("Urlaub.v2"))).then(readBox(nullptr, &question, QMessageBox::No));
    EXPECT_EQ(request->requestSaveFileName(QString(), QString(), QStringLiteral("album.pqd"), RVDiskAccessData),
              QString());
    EXPECT_TRUE(question.contains(QStringLiteral("Urlaub.v2.pqd"))) << question.toStdString();
}

TEST_F(RVRequestDiskAccessTest, saveLoopRefusesHomeAndProjectFolders)
{
    const QString home = QDir::homePath();
    // The test creates a folder below the home directory, so it stops here unless home lies inside
    // the sandbox.
    ASSERT_TRUE(home.startsWith(RVTestEnvironment::sandboxPath()));
    const QString sub = home + QStringLiteral("/Fotobuecher");
    // The ending _PQD-Dateien is what marks this folder as belonging to a project; the checks at
    // the end of the test show that case does not matter.
    const QString project = tree.path(QStringLiteral("Reise_PQD-Dateien"));
    QDir().mkpath(sub);
    QDir().mkpath(project);
    request->setLastDirectory(RVDiskAccessLog, tree.path(QStringLiteral("x")));

    QString homeTitle, homeText, projectText;
    // Three rounds of the save loop: a file directly in home is refused, a file in the project
    // folder is refused, and a file in a subfolder of home is accepted. After each refusal the
    // message must be closed before the file dialog comes up again.
    RVModalAnswer answer;
    answer.then(chooseFile(home + QStringLiteral("/direkt.pqd")))
        .then(readBox(&homeTitle, &homeText, QMessageBox::Ok))
        .then(chooseFile(project + QStringLiteral("/drin.pqd")))
        .then(readBox(nullptr, &projectText, QMessageBox::Ok))
        .then(chooseFile(sub + QStringLiteral("/gut")));
    // The accepted name was typed as "gut" and takes its extension from album.pqd.
    EXPECT_EQ(request->getSaveFileName(RVDiskAccessLog, QString(), QString(), QStringLiteral("album.pqd")),
              sub + QStringLiteral("/gut.pqd"));
    EXPECT_EQ(homeTitle, QStringLiteral("Hier darf nicht gespeichert werden"));
    EXPECT_EQ(
        homeText,
        QStringLiteral("Aus Sicherheitsgründen dürfen Sie leider nicht in das Verzeichnis %1 schreiben.").arg(home));
    EXPECT_EQ(projectText, QStringLiteral("Das Verzeichnis %1 enthält ein anderes RUMA-Produkt.").arg(project));
    // What is remembered is the folder of the accepted name, not one of the two refused folders.
    EXPECT_EQ(request->lastDirectory(RVDiskAccessLog), sub);

    RVModalAnswer cancel;
    cancel.then(cancelFileDialog());
    EXPECT_EQ(request->getSaveFileName(RVDiskAccessLog, QString(), QString(), QStringLiteral("album.pqd")), QString());
    EXPECT_EQ(request->lastDirectory(RVDiskAccessLog), sub);

    // Only the folder that directly holds the file counts. With one more level, c, in between the
    // answer is false, and so it is for a folder that ends in _pqd alone. These paths need not
    // exist, since the names decide.
    EXPECT_TRUE(request->isInProjectDir(QFileInfo(QStringLiteral("/a/urlaub_pqd-dateien/b.jpg"))));
    EXPECT_FALSE(request->isInProjectDir(QFileInfo(QStringLiteral("/a/urlaub_pqd-dateien/c/b.jpg"))));
    EXPECT_FALSE(request->isInProjectDir(QFileInfo(QStringLiteral("/a/urlaub_pqd/b.jpg"))));
}

TEST_F(RVRequestDiskAccessTest, writeCheckReportsTheFolderPermissions)
{
    // Filled beforehand, so the empty string checked below proves that a successful check clears
    // an old reason.
    QString reason = QStringLiteral("alt");
    EXPECT_TRUE(request->checkFileCanBeSaved(QFileInfo(tree.path(QStringLiteral("neu.pqd"))), reason));
    EXPECT_TRUE(reason.isEmpty());

    // Root writes through mode bits; /proc refuses new files to everyone.
    const QString folder = QStringLiteral("/proc");
    // The expected report says that nobody may write, which holds only for a folder without write
    // bits. Where /proc does not fit, the rest is skipped; the writable case above has been
    // checked by then.
    if (!QFileInfo(folder).isDir() || QFileInfo(folder).permission(QFile::WriteOwner))
        GTEST_SKIP() << "no folder here that refuses new files (read-only /proc) -- permission report not tested";
    ASSERT_FALSE(request->checkFileCanBeSaved(QFileInfo(folder + QStringLiteral("/rv-test.pqd")), reason));
    const QStringList lines = reason.split(QLatin1Char('\n'));
    // Five lines that each end in a line feed split into six parts, the last one empty. ASSERT is
    // needed because the at() calls below must not go past the end.
    ASSERT_EQ(lines.size(), 6) << reason.toStdString();
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines.at(0), QStringLiteral("In das Verzeichnis /proc kann nicht geschrieben werden."));
    EXPECT_EQ(lines.at(1), QStringLiteral("Zugriffsinformationen : "));
    // Owner and group are read from the folder, since their names depend on the system. Tabs
    // separate the columns.
    EXPECT_EQ(lines.at(2),
              QStringLiteral("Eigentümer\t:\t%1\tIst nicht schreibberechtigt").arg(QFileInfo(folder).owner()));
    EXPECT_EQ(lines.at(3), QStringLiteral("Gruppe\t:\t%1\tIst nicht schreibberechtigt").arg(QFileInfo(folder).group()));
    EXPECT_EQ(lines.at(4), QStringLiteral("Alle Nutzer\t:\tSind nicht schreibberechtigt"));
}

TEST_F(RVRequestDiskAccessTest, lowDiskSpaceWarningsBySituation)
{
    const QDir folder(tree.path());
    // Values are in MB. A free value of -1 or a recommended value of 0 gives true without a box,
    // whereas 0 free of 500 does warn. Only saving to a chosen place offers two buttons, and there
    // Yes gives true and No gives false. In the other warning rows the single button is
    // QMessageBox::No labelled "OK", so closing the box with it gives false.
    const struct
    {
        qint64 free;
        qint64 recommended;
        RVRequestDiskAccess::DiskAccessSituation situation;
        int button; // 0: no box expected
        QStringList texts;
        bool result;
    } rows[] = {
        {-1, 500, RVRequestDiskAccess::SituationGeneral, 0, {}, true},
        {100, 0, RVRequestDiskAccess::SituationGeneral, 0, {}, true},
        {0, 500, RVRequestDiskAccess::SituationGeneral, QMessageBox::No, {"OK"}, false},
        {100,
         500,
         RVRequestDiskAccess::SituationSaveToChosenPlace,
         QMessageBox::Yes,
         {"Speichern", "Anderen Speicherort wählen"},
         true},
        {100,
         500,
         RVRequestDiskAccess::SituationSaveToChosenPlace,
         QMessageBox::No,
         {"Speichern", "Anderen Speicherort wählen"},
         false},
        {100, 500, RVRequestDiskAccess::SituationAutoSave, QMessageBox::No, {"OK"}, false},
        {100, 500, RVRequestDiskAccess::SituationTemporaryFiles, QMessageBox::No, {"OK"}, false},
    };
    for (const auto &row : rows) {
        QStringList texts;
        QString text;
        RVModalAnswer answer(row.button ? 5000 : 200);
        if (row.button)
            answer.then([&](QWidget *theWidget) {
                auto *box = qobject_cast<QMessageBox *>(theWidget);
                for (QAbstractButton *button : box->buttons())
                    texts << button->text();
                text = box->text();
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Achtung"));
                RVModalAnswer::pressButton(theWidget, row.button);
            });
        EXPECT_EQ(request->warnNotEnoughDiskSpace(folder, row.free, row.recommended, row.situation), row.result);
        // In the rows without a box the step is not queued, so texts stays empty and has to match
        // the empty list.
        EXPECT_EQ(texts, row.texts);
        if (row.button) {
            // Only the common beginning is compared, not what follows the two line breaks. The 500
            // can stand in the text because every row with a box recommends 500.
            EXPECT_TRUE(
                text.startsWith(QStringLiteral("Auf Ihrer Festplatte mit dem Verzeichnis %1 stehen nur noch "
                                               "%2 MB freier Speicher zur Verfügung. Um sicher arbeiten zu "
                                               "können, empfehlen wir mindestens 500 MB freien Speicher.<br><br>")
                                    .arg(folder.absolutePath())
                                    .arg(row.free)))
                << text.toStdString();
        }
    }
}

TEST_F(RVRequestDiskAccessTest, pathsAppearLiterallyInRichTextMessages)
{
    // The name holds the three characters that matter in rich text: <, > and &.
    const QString odd = QStringLiteral("/tmp/a<b>&c");
    const QString escaped = QStringLiteral("/tmp/a&lt;b&gt;&amp;c");
    QString title, text;
    RVModalAnswer answer;
    answer.then(readBox(&title, &text, QMessageBox::Ok));
    request->warnCreateDirectoryFailed(odd);
    EXPECT_EQ(title, QStringLiteral("Achtung"));
    // text() returns the markup as it was set, so the path has to appear as entities while the
    // tags around it stay real tags.
    EXPECT_EQ(text, QStringLiteral("Der Ordner<br><nobr>%1</nobr><br>konnte nicht erstellt werden.").arg(escaped));

    RVModalAnswer ask;
    ask.then(readBox(&title, &text, QMessageBox::Yes));
    EXPECT_TRUE(request->askCreateDirectory(odd));
    EXPECT_EQ(text,
              QStringLiteral("Der Ordner<br><nobr>%1</nobr><br>existiert nicht.<br><center>Soll er erstellt "
                             "werden?</center>")
                  .arg(escaped));

    RVModalAnswer gpx;
    gpx.then(readBox(&title, &text, QMessageBox::Ok));
    request->readGPXFileFailed(odd + QStringLiteral("/spur.gpx"));
    EXPECT_EQ(title, QStringLiteral("Hinweis"));
    EXPECT_EQ(
        text,
        QStringLiteral("<qt>Es konnten keine GPX-Daten aus der Datei '%1/spur.gpx' gelesen werden.</qt>").arg(escaped));
}

TEST_F(RVRequestDiskAccessTest, saveLoopRefusalsShowFolderNamesLiterally)
{
    // A font tag is a legal folder name on Linux. If it reached the box unescaped, rendering would
    // swallow it and the shown text would no longer contain the full path.
    const QString markup = QStringLiteral("<font size=7 color=red>");
    const QString project = tree.path(markup + QStringLiteral("Reise_pqd-Dateien"));
    // This folder is not created, so the write check fails for a file in it and the permission
    // report is shown instead of the project message.
    const QString missing = tree.path(markup + QStringLiteral("weg"));
    QDir().mkpath(project);
    request->setLastDirectory(RVDiskAccessLog, tree.path(QStringLiteral("x")));

    QString projectText, reasonText;
    RVModalAnswer answer;
    // Each refusal is read as rendered text and confirmed with Ok, after which the loop asks for a
    // file again; the third name is accepted.
    answer.then(chooseFile(project + QStringLiteral("/drin.pqd")))
        .then(readShown(&projectText))
        .then(chooseFile(missing + QStringLiteral("/neu.pqd")))
        .then(readShown(&reasonText))
        .then(chooseFile(tree.path(QStringLiteral("gut.pqd"))));
    EXPECT_EQ(request->getSaveFileName(RVDiskAccessLog, QString(), QString(), QStringLiteral("album.pqd")),
              tree.path(QStringLiteral("gut.pqd")));
    EXPECT_EQ(projectText, QStringLiteral("Das Verzeichnis %1 enthält ein anderes RUMA-Produkt.").arg(project));
    // The permission report keeps its line feeds and tabs.
    EXPECT_TRUE(reasonText.startsWith(
        QStringLiteral(
            "In das Verzeichnis %1 kann nicht geschrieben werden.\nZugriffsinformationen : \nEigentümer\t:\t")
            .arg(missing)))
        << reasonText.toStdString();
}

TEST_F(RVRequestDiskAccessTest, outsideTextsAreShownLiterallyWithoutLinks)
{
    const QString path = tree.path(QStringLiteral("A & B/<font size=7 color=red>x"));
    // Unescaped, this version string would become a clickable link and show only 9.1.
    const QString version = QStringLiteral("<a href=\"file:/etc/passwd\">9.1</a>");
    // Each row names a call, the outside text that must be visible in its box and the button that
    // closes it. The calls capture the local strings by reference and run while those are alive;
    // their return values do not matter here. "9 & 10" covers a bare ampersand without any tag.
    const struct
    {
        const char *name;
        QString shows;
        std::function<void()> call;
        int button;
    } rows[] = {
        {"warnCreateDirectoryFailed", path, [&] { request->warnCreateDirectoryFailed(path); }, QMessageBox::Ok},
        {"askCreateDirectory", path, [&] { request->askCreateDirectory(path); }, QMessageBox::No},
        {"readGPXFileFailed", path, [&] { request->readGPXFileFailed(path); }, QMessageBox::Ok},
        {"writeFileFailed", path, [&] { request->writeFileFailed(path); }, QMessageBox::Ok},
        {"warnUnsufficientDirRights", path, [&] { request->warnUnsufficientDirRights(path); }, QMessageBox::Ok},
        {"writeIntoDirFailed", path, [&] { request->writeIntoDirFailed(path); }, QMessageBox::Ok},
        {"warnNotEnoughDiskSpace", path,
         [&] { request->warnNotEnoughDiskSpace(QDir(path), 1, 500, RVRequestDiskAccess::SituationGeneral); },
         QMessageBox::No},
        {"warnUnknownPQDVersion", version, [&] { request->warnUnknownPQDVersion(version); }, QMessageBox::Ok},
        {"warnUnknownPQDVersion", QStringLiteral("9 & 10"),
         [&] { request->warnUnknownPQDVersion(QStringLiteral("9 & 10")); }, QMessageBox::Ok},
    };
    for (const auto &row : rows) {
        QString shown;
        // Starts with a dummy entry, so an empty list afterwards means that the step really read
        // the links and found none.
        QStringList links {QStringLiteral("unread")};
        RVModalAnswer answer;
        answer.then(readShown(&shown, &links, row.button));
        row.call();
        // The message has its own words around the text, so it only has to contain it.
        EXPECT_TRUE(shown.contains(row.shows)) << row.name << ": " << shown.toStdString();
        EXPECT_TRUE(links.isEmpty()) << row.name;
    }
}

TEST_F(RVRequestDiskAccessTest, questionsAnswerAsAsked)
{
    // No and Cancel both return false and differ only in the flag: after No the caller carries on
    // without saving, after Cancel it must stop.
    const struct
    {
        int button;
        bool result;
        bool continueFlag;
    } rows[] = {{QMessageBox::Yes, true, true}, {QMessageBox::No, false, true}, {QMessageBox::Cancel, false, false}};
    for (const auto &row : rows) {
        // Starts as the opposite of the expected value, so the check passes only if askSave()
        // writes the flag.
        bool carryOn = !row.continueFlag;
        RVModalAnswer answer;
        answer.press(row.button);
        EXPECT_EQ(request->askSave(&carryOn), row.result);
        EXPECT_EQ(carryOn, row.continueFlag);
    }
    RVModalAnswer escape;
    // Escape has to act like Cancel: false, with the flag switched from true to false.
    escape.then([](QWidget *theWidget) { QTest::keyClick(theWidget, Qt::Key_Escape); });
    bool carryOn = true;
    EXPECT_FALSE(request->askSave(&carryOn));
    EXPECT_FALSE(carryOn);
    RVModalAnswer noFlag;
    noFlag.press(QMessageBox::Yes);
    // A caller that does not need the flag may pass null.
    EXPECT_TRUE(request->askSave(nullptr));

    RVModalAnswer retry;
    // One queue answers three calls in turn. The first two are inverted: Yes makes
    // askAbortTryToSave() return false and No makes it return true. Retry makes fileCopyFailed()
    // return true.
    retry.press(QMessageBox::Yes).press(QMessageBox::No).press(QMessageBox::Retry);
    EXPECT_FALSE(request->askAbortTryToSave());
    EXPECT_TRUE(request->askAbortTryToSave());
    EXPECT_TRUE(request->fileCopyFailed());

    QString detail;
    RVModalAnswer saved;
    saved.then([&detail](QWidget *theWidget) {
        detail = qobject_cast<QMessageBox *>(theWidget)->detailedText();
        RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
    });
    RVErrorHistory history;
    // The file need not exist; the entry only gives the history some text, which must reappear
    // unchanged as the details of the box.
    history.appendCouldNotDeleteFile(QFileInfo(QStringLiteral("/tmp/weg.jpg")));
    request->saveFailed(history);
    EXPECT_EQ(detail, history.toString());
}

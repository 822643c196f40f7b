/*
 * Drives a collector of loading problems through recording, HTML text and modal dialogs. Problems
 * fall into warnings or errors, and the two sides have separate queries, descriptions and dialogs.
 * Names and pages go in through the record calls and come out as escaped paragraphs in a fixed
 * order. In the dialog test the answer is armed first, because the show call returns only once the
 * dialog has been answered.
 */
#include "modelbase/errors/RVModelLoaderError.h"

#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

TEST(RVModelLoaderErrorTest, TheWarningsReportInTheGoldenForm)
{
    RVModelLoaderError report;
    EXPECT_FALSE(report.warningsOccurred());
    EXPECT_FALSE(report.errorsOccurred());
    EXPECT_FALSE(report.isDuplexProductErrors());
    // The same font on two pages gives one paragraph: the name appears once, while both pages are
    // listed.
    report.recordMissingFont(QStringLiteral("Garamond"), QStringLiteral("10"));
    report.recordMissingFont(QStringLiteral("Garamond"), QStringLiteral("9"));
    report.recordRemovedQrCode(QStringLiteral("3"));
    report.recordMissingCoverColor(QStringLiteral("rot"));
    EXPECT_TRUE(report.warningsOccurred());
    EXPECT_FALSE(report.errorsOccurred());
    EXPECT_EQ(report.describeWarnings(),
              QStringLiteral("<p>Einige verwendete Zeichensätze sind nicht auf diesem System installiert.<br>"
                             "Betroffene Seiten: 10, 9<br>Betroffene Zeichensätze: Garamond.<br>Die fehlenden "
                             "Zeichensätze wurden durch einen Standard-Zeichensatz ersetzt.</p>"
                             "<p>Alle QR-Codes wurden aus Ihrem Produkt entfernt.<br>Betroffene Seiten: 3<br>"
                             "Entfernte QR-Codes werden nicht angezeigt.</p>"
                             "<p>Der bisher ausgewählte Einband steht nicht mehr zur Verfügung und wird durch eine "
                             "andere Vorauswahl ersetzt.  Bitte kontrollieren Sie deshalb den Einband.</p>"));

    RVModelLoaderError map;
    map.recordRemovedLocrMap(QStringLiteral("2"));
    EXPECT_EQ(map.describeWarnings(),
              QStringLiteral("<p>Alle Kartenbereiche wurden aus Ihrem Produkt entfernt.<br>Betroffene Seiten: 2<br>"
                             "Entfernte Kartenbereiche werden nicht angezeigt.</p>"));

    // Kinds in their fixed order, each paragraph filled from its own sets.
    RVModelLoaderError all;
    // The kinds are recorded in the reverse of their expected order, from page 8 down to page 2,
    // so a report that simply kept the order of the calls would fail. A letter and a page of its
    // own for each kind show when two sets are mixed up.
    all.recordMissingTemplate(QStringLiteral("T"), QStringLiteral("8"));
    all.recordMissingTemplateBackground(QStringLiteral("B"), QStringLiteral("7"));
    all.recordMissingSVG(QStringLiteral("S"), QStringLiteral("6"));
    all.recordMissingCssSheet(QStringLiteral("C"), QStringLiteral("5"));
    all.recordMissingPassepartout(QStringLiteral("P"), QStringLiteral("4"));
    all.recordMissingClipart(QStringLiteral("K"), QStringLiteral("3"));
    all.recordBadFont(QStringLiteral("F"), QStringLiteral("2"));
    all.recordWarning(QStringLiteral("eigene"));
    const QString html = all.describeWarnings();
    // Starting at -1 lets the first part match at index 0. An absent part also gives -1, which
    // cannot exceed last, so one comparison checks both presence and order.
    int last = -1;
    for (const char *part :
         {"Seiten: 2<br>Betroffene Zeichensätze: F.", "Seiten: 3<br>Betroffene Cliparts: K.",
          "Seiten: 4<br>Betroffene Masken und Rahmen: P.", "Seiten: 5<br>Betroffene SVG-Bereiche: C.",
          "Seiten: 6<br>Betroffene SVG-Bereiche: S.", "Seiten: 7<br>Betroffene Templates: B.",
          "Seiten: 8<br>Betroffene Templates: T.", "<p>eigene</p>"}) {
        const int at = html.indexOf(QString::fromUtf8(part));
        EXPECT_GT(at, last) << part;
        last = at;
    }
}

TEST(RVModelLoaderErrorTest, MissingProductClearAndCopy)
{
    RVModelLoaderError scaled;
    // The flag picks the side: true files the missing product as a warning, false as an error, and
    // neither call touches the other side.
    scaled.recordMissingProduct(true);
    EXPECT_TRUE(scaled.warningsOccurred());
    EXPECT_FALSE(scaled.errorsOccurred());
    RVModelLoaderError missing;
    missing.recordMissingProduct(false);
    EXPECT_FALSE(missing.warningsOccurred());
    EXPECT_TRUE(missing.errorsOccurred());
    EXPECT_EQ(missing.describeErrors(), QStringLiteral("<p>Das Produkt konnte nicht gefunden werden.</p>"));

    QObject parent;
    // Allocated with new because the parent deletes its children when it goes out of scope. A copy
    // of the child must start without a parent.
    auto *child = new RVModelLoaderError(missing);
    child->setParent(&parent);
    const RVModelLoaderError copyOfChild(*child);
    EXPECT_EQ(copyOfChild.parent(), nullptr);
    EXPECT_FALSE(copyOfChild.isDuplexProductErrors());
    const RVModelLoaderError copy(missing);
    EXPECT_EQ(copy.describeErrors(), missing.describeErrors());
    // The copy above must keep its error, which shows that it holds its own data. Clearing does
    // not bring back the constructed state in full: the duplex flag is false in a new report and
    // true after clear().
    missing.clear();
    EXPECT_FALSE(missing.errorsOccurred());
    EXPECT_FALSE(missing.warningsOccurred());
    EXPECT_TRUE(missing.isDuplexProductErrors());
    EXPECT_TRUE(copy.errorsOccurred());
    // Pages are sorted as text, where the first character decides, so 10 moves in front of 9.
    EXPECT_EQ(RVModelLoaderError::serializePages({QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("b")}),
              QStringLiteral("10, 9, b"));
}

TEST(RVModelLoaderErrorTest, TextsFromTheProjectAreEscaped)
{
    const QString font = QStringLiteral("<img src=\"file:///etc/passwd\">");
    RVModelLoaderError report;
    // Markup goes in through the font name, the page, the free warning and the free error. The
    // report's own paragraph and line break tags must survive, so the checks look for particular
    // foreign tags instead of any angle bracket.
    report.recordMissingFont(font, QStringLiteral("<b>1</b>"));
    report.recordWarning(QStringLiteral("<a href=\"http://x\">x</a>"));
    report.recordError(QStringLiteral("<script>"));
    const QString html = report.describeWarnings();
    EXPECT_TRUE(html.contains(font.toHtmlEscaped()));
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_FALSE(html.contains(QStringLiteral("<a ")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>1")));
    EXPECT_EQ(report.describeErrors(), QStringLiteral("<p>&lt;script&gt;</p>"));
}

TEST(RVModelLoaderErrorTest, BothDialogsShowTheReportAndAreAnsweredWithOK)
{
    RVModelLoaderError report;
    report.recordMissingFont(QStringLiteral("<img src=\"file:///etc/passwd\">"), QStringLiteral("10"));
    report.recordMissingFont(QStringLiteral("Garamond"), QStringLiteral("9"));
    report.recordError(QStringLiteral("Das Produkt konnte nicht gefunden werden."));
    const struct
    {
        const char *title;
        const char *intro;
        const char *shot;
        bool warnings;
    } dialogs[] = {{"Warnung!", "Folgende Probleme wurden beim Laden der Datei festgestellt:",
                    "RVModelLoaderError_warnings.png", true},
                   {"Fehler!", "Folgende schwerwiegende Probleme wurden beim Laden der Datei festgestellt:",
                    "RVModelLoaderError_errors.png", false}};
    for (const auto &d : dialogs) {
        SCOPED_TRACE(d.title);
        RVModalAnswer answer;
        // Runs while the show call is waiting. A failed ASSERT leaves only this lambda, not the
        // test, and the click at its end is then not reached.
        answer.then([&](QWidget *theWidget) {
            auto *dialog = qobject_cast<QDialog *>(theWidget);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(d.title));
            EXPECT_GE(dialog->minimumWidth(), 500);
            EXPECT_GE(dialog->minimumHeight(), 300);
            const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
            ASSERT_EQ(labels.size(), 2);
            EXPECT_EQ(labels.first()->text(), QString::fromUtf8(d.intro));
            auto *browser = dialog->findChild<QTextBrowser *>();
            ASSERT_NE(browser, nullptr);
            EXPECT_FALSE(browser->openLinks());
            EXPECT_FALSE(browser->openExternalLinks());
            EXPECT_TRUE(browser->toPlainText().contains(d.warnings ? QStringLiteral("Garamond")
                                                                   : QStringLiteral("Das Produkt")));
            // The tag-like font name can appear letter by letter in the plain text only if it was
            // escaped; a parsed image would leave no such text.
            if (d.warnings) {
                EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("<img src=")));
            }
            EXPECT_TRUE(dialog->grab().save(RVStagedResources::screenshotPath(QString::fromLatin1(d.shot))));
            auto *ok = dialog->findChild<QPushButton *>();
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->text(), QStringLiteral("OK"));
            // Clicked last, as it ends the dialog that the checks above look into.
            ok->click();
        });
        // One report holds both sides, and each call shows just its own. done() then proves that a
        // dialog came up; otherwise the checks in the lambda would be skipped unnoticed.
        EXPECT_TRUE(d.warnings ? report.showWarningMessages(nullptr) : report.showErrorMessages(nullptr));
        EXPECT_TRUE(answer.done());
    }
    RVModalAnswer closed;
    closed.reject();
    EXPECT_FALSE(report.showErrorMessages(nullptr));
}

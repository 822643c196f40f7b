/*
 * Gathers the problems of a project load in sets of texts and turns them into HTML for a modal
 * dialog. The record methods only fill the sets; the query methods test them, the describe methods
 * build the paragraphs, and the show methods place that HTML between a fixed intro and outro.
 * Errors and warnings stay apart: the error set alone decides errorsOccurred(), while the page
 * sets, the cover colors and the free warnings decide warningsOccurred(). The sets keep growing
 * until clear() empties them, so an object reused for a second load would otherwise report the
 * first one again.
 */
#include "modelbase/errors/RVModelLoaderError.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include <algorithm>

namespace {

const int MINIMUM_WIDTH = 500;
const int MINIMUM_HEIGHT = 300;

// Escapes before wrapping, so the text shows up literally: "A < B" appears as typed instead of
// opening a tag. Only for plain text; text that already holds markup would show its tags.
QString paragraph(const QString &theText)
{
    return QStringLiteral("<p>%1</p>").arg(theText.toHtmlEscaped());
}

// Shows the report's HTML without following links or loading images, files or styles
// that a crafted project might name.
class RVInertTextBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;
    // An invalid QVariant tells the document that the resource has no content. The report itself
    // still appears, because setHtml() hands it over directly rather than by a URL.
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

} // namespace

RVModelLoaderError::RVModelLoaderError() = default;

// QObject cannot be copied, so the base starts afresh: the copy has no parent and no signal
// connections, and only the recorded data is taken over. A member added to the class must be added
// here too, or copies silently lose it.
RVModelLoaderError::RVModelLoaderError(const RVModelLoaderError &theOther)
    : QObject(nullptr)
    , myMissingFontPages(theOther.myMissingFontPages)
    , myBadFontPages(theOther.myBadFontPages)
    , myMissingClipartPages(theOther.myMissingClipartPages)
    , myMissingPassepartoutPages(theOther.myMissingPassepartoutPages)
    , myMissingCssSheetPages(theOther.myMissingCssSheetPages)
    , myMissingSVGPages(theOther.myMissingSVGPages)
    , myRemovedLocrMapPages(theOther.myRemovedLocrMapPages)
    , myRemovedQrCodePages(theOther.myRemovedQrCodePages)
    , myMissingTemplateBackgroundPages(theOther.myMissingTemplateBackgroundPages)
    , myMissingTemplatePages(theOther.myMissingTemplatePages)
    , myMissingFonts(theOther.myMissingFonts)
    , myBadFonts(theOther.myBadFonts)
    , myMissingCliparts(theOther.myMissingCliparts)
    , myMissingPassepartouts(theOther.myMissingPassepartouts)
    , myCssSheetSVGAreas(theOther.myCssSheetSVGAreas)
    , myMissingSVGAreas(theOther.myMissingSVGAreas)
    , myBackgroundTemplates(theOther.myBackgroundTemplates)
    , myMissingTemplates(theOther.myMissingTemplates)
    , myMissingCoverColors(theOther.myMissingCoverColors)
    , myWarnings(theOther.myWarnings)
    , myErrors(theOther.myErrors)
    , myIsDuplexProductErrors(theOther.myIsDuplexProductErrors)
{
}

RVModelLoaderError::~RVModelLoaderError() = default;

// Item and page go into two independent sets, so duplicates collapse and the pairing is lost: one
// font recorded for pages 3 and 5 yields one font and two pages. The other methods with two texts
// work the same way.
void RVModelLoaderError::recordMissingFont(const QString &theFont, const QString &thePage)
{
    myMissingFonts.insert(theFont);
    myMissingFontPages.insert(thePage);
}

// For fonts that cannot be produced correctly, as opposed to fonts that are not installed; the two
// get separate paragraphs in the report.
void RVModelLoaderError::recordBadFont(const QString &theFont, const QString &thePage)
{
    myBadFonts.insert(theFont);
    myBadFontPages.insert(thePage);
}

void RVModelLoaderError::recordMissingClipart(const QString &theClipart, const QString &thePage)
{
    myMissingCliparts.insert(theClipart);
    myMissingClipartPages.insert(thePage);
}

void RVModelLoaderError::recordMissingPassepartout(const QString &thePassepartout, const QString &thePage)
{
    myMissingPassepartouts.insert(thePassepartout);
    myMissingPassepartoutPages.insert(thePage);
}

// Records the SVG area that needs the style sheet, not the sheet itself, since the report lists
// the affected areas.
void RVModelLoaderError::recordMissingCssSheet(const QString &theSvgArea, const QString &thePage)
{
    myCssSheetSVGAreas.insert(theSvgArea);
    myMissingCssSheetPages.insert(thePage);
}

void RVModelLoaderError::recordMissingSVG(const QString &theSvgArea, const QString &thePage)
{
    myMissingSVGAreas.insert(theSvgArea);
    myMissingSVGPages.insert(thePage);
}

void RVModelLoaderError::recordMissingTemplateBackground(const QString &theTemplate, const QString &thePage)
{
    myBackgroundTemplates.insert(theTemplate);
    myMissingTemplateBackgroundPages.insert(thePage);
}

void RVModelLoaderError::recordMissingTemplate(const QString &theTemplate, const QString &thePage)
{
    myMissingTemplates.insert(theTemplate);
    myMissingTemplatePages.insert(thePage);
}

// There is no item to name here, so the page alone makes the warning appear.
void RVModelLoaderError::recordRemovedLocrMap(const QString &thePage)
{
    myRemovedLocrMapPages.insert(thePage);
}

void RVModelLoaderError::recordRemovedQrCode(const QString &thePage)
{
    myRemovedQrCodePages.insert(thePage);
}

// The color makes the set non-empty, which is what triggers the cover paragraph;
// describeWarnings() does not print the color itself.
void RVModelLoaderError::recordMissingCoverColor(const QString &theColor)
{
    myMissingCoverColors.insert(theColor);
}

void RVModelLoaderError::recordWarning(const QString &theText)
{
    myWarnings.insert(theText);
}

// One entry is enough to make errorsOccurred() true. The text is stored as it comes and escaped
// only in describeErrors().
void RVModelLoaderError::recordError(const QString &theText)
{
    myErrors.insert(theText);
}

// Either way the text joins the free messages, and the choice of set decides whether the load
// counts as failed or merely as changed.
void RVModelLoaderError::recordMissingProduct(bool theScaled)
{
    if (theScaled)
        recordWarning(tr("Dieses Produkt ist leider nicht mehr bestellbar. Ihr Projekt wird daher auf die "
                         "nächstpassende Größe skaliert."));
    else
        recordError(tr("Das Produkt konnte nicht gefunden werden."));
}

bool RVModelLoaderError::errorsOccurred() const
{
    return !myErrors.isEmpty();
}

// The item sets need no look, because each of them is filled together with its page set. A new
// kind of warning has to be listed here as well as in describeWarnings(), or it would be described
// without being announced.
bool RVModelLoaderError::warningsOccurred() const
{
    for (const QSet<QString> *pages :
         {&myMissingFontPages, &myBadFontPages, &myMissingClipartPages, &myMissingPassepartoutPages,
          &myMissingCssSheetPages, &myMissingSVGPages, &myRemovedLocrMapPages, &myRemovedQrCodePages,
          &myMissingTemplateBackgroundPages, &myMissingTemplatePages, &myMissingCoverColors, &myWarnings}) {
        if (!pages->isEmpty())
            return true;
    }
    return false;
}

// Empty when nothing was recorded. The order of the paragraphs follows the hash set and is not
// fixed.
QString RVModelLoaderError::describeErrors() const
{
    QString html;
    for (const QString &error : myErrors)
        html += paragraph(error);
    return html;
}

// Builds the report in a fixed order of kinds: first those with pages and items from the table,
// then the removed maps and QR codes, the cover, and the free warnings last.
QString RVModelLoaderError::describeWarnings() const
{
    // Each row ties a page set and its item set to a text in which %1 stands for the pages and %2
    // for the items; a translation must keep both. The texts carry their own markup, so only the
    // inserted values are escaped.
    const struct
    {
        // References avoid copying the sets; they stay valid because the table lives no longer
        // than this call.
        const QSet<QString> &pages;
        const QSet<QString> &items;
        QString text;
    } kinds[] = {
        {myMissingFontPages, myMissingFonts,
         tr("<p>Einige verwendete Zeichensätze sind nicht auf diesem System installiert.<br>Betroffene Seiten: "
            "%1<br>Betroffene Zeichensätze: %2.<br>Die fehlenden Zeichensätze wurden durch einen "
            "Standard-Zeichensatz ersetzt.</p>")},
        {myBadFontPages, myBadFonts,
         tr("<p>Einige verwendete Zeichensätze können nicht korrekt produziert werden.<br>Betroffene Seiten: "
            "%1<br>Betroffene Zeichensätze: %2.<br>Die entsprechenden Zeichensätze wurden durch einen "
            "Standard-Zeichensatz ersetzt.</p>")},
        {myMissingClipartPages, myMissingCliparts,
         tr("<p>Einige verwendete Cliparts sind nicht auf diesem System installiert.<br>Betroffene Seiten: "
            "%1<br>Betroffene Cliparts: %2.<br>Fehlende Cliparts können nicht im Buch angezeigt werden.</p>")},
        {myMissingPassepartoutPages, myMissingPassepartouts,
         tr("<p>Einige verwendete Masken und Rahmen sind nicht auf diesem System installiert.<br>Betroffene "
            "Seiten: %1<br>Betroffene Masken und Rahmen: %2.<br>Fotos mit fehlenden Masken oder Rahmen werden "
            "'einfach eckig' angezeigt.</p>")},
        {myMissingCssSheetPages, myCssSheetSVGAreas,
         tr("<p>Einige verwendete CSS Stylesheets sind nicht auf diesem System installiert.<br>Betroffene "
            "Seiten: %1<br>Betroffene SVG-Bereiche: %2.<br>SVG-Bereiche mit fehlenden CSS Stylesheets werden "
            "nicht angezeigt.</p>")},
        {myMissingSVGPages, myMissingSVGAreas,
         tr("<p>Einige verwendete SVGs sind nicht auf diesem System installiert.<br>Betroffene Seiten: "
            "%1<br>Betroffene SVG-Bereiche: %2.<br>Fehlende SVG-Bereiche werden nicht angezeigt.</p>")},
        {myMissingTemplateBackgroundPages, myBackgroundTemplates,
         tr("<p>Einige verwendete Hintergründe sind nicht auf diesem System installiert.<br>Betroffene Seiten: "
            "%1<br>Betroffene Templates: %2.<br>Fehlende Hintergründe werden nicht angezeigt.</p>")},
        {myMissingTemplatePages, myMissingTemplates,
         tr("<p>Einige verwendete Templates sind nicht auf diesem System installiert.<br>Betroffene Seiten: "
            "%1<br>Betroffene Templates: %2.<br>Fehlende Templates werden nicht angezeigt.</p>")},
    };
    QString html;
    for (const auto &kind : kinds) {
        // Both values go into one arg() call, which replaces the markers in a single pass. With
        // two chained calls, a page named "%2" would itself be replaced by the item list.
        if (!kind.pages.isEmpty())
            html +=
                kind.text.arg(serializePages(kind.pages).toHtmlEscaped(), serializeStrings(kind.items).toHtmlEscaped());
    }
    // Kept out of the table because the text has just one marker, for the pages.
    if (!myRemovedLocrMapPages.isEmpty())
        html += tr("<p>Alle Kartenbereiche wurden aus Ihrem Produkt entfernt.<br>Betroffene Seiten: %1<br>Entfernte "
                   "Kartenbereiche werden nicht angezeigt.</p>")
                    .arg(serializePages(myRemovedLocrMapPages).toHtmlEscaped());
    if (!myRemovedQrCodePages.isEmpty())
        html += tr("<p>Alle QR-Codes wurden aus Ihrem Produkt entfernt.<br>Betroffene Seiten: %1<br>Entfernte "
                   "QR-Codes werden nicht angezeigt.</p>")
                    .arg(serializePages(myRemovedQrCodePages).toHtmlEscaped());
    if (!myMissingCoverColors.isEmpty())
        html += tr("<p>Der bisher ausgewählte Einband steht nicht mehr zur Verfügung und wird durch eine andere "
                   "Vorauswahl ersetzt.  Bitte kontrollieren Sie deshalb den Einband.</p>");
    for (const QString &warning : myWarnings)
        html += paragraph(warning);
    return html;
}

// Does not check whether there is anything to tell: without errors the dialog still opens, with an
// empty middle part. Ask errorsOccurred() first.
bool RVModelLoaderError::showErrorMessages(QWidget *theParent) const
{
    return showMessages(theParent, tr("Fehler!"),
                        tr("Folgende schwerwiegende Probleme wurden beim Laden der Datei festgestellt:"),
                        describeErrors(), tr("Dieses Projekt kann leider nicht mehr bearbeitet werden."));
}

bool RVModelLoaderError::showWarningMessages(QWidget *theParent) const
{
    return showMessages(
        theParent, tr("Warnung!"), tr("Folgende Probleme wurden beim Laden der Datei festgestellt:"),
        describeWarnings(),
        tr("Um die Probleme zu beheben, installieren Sie bitte ggfs. fehlende Komponenten und laden Sie das Projekt "
           "erneut. Bitte beachten Sie, dass ein Speichern des Projekts diese Komponenten entfernt. Das Projekt, das "
           "Sie gerade geladen haben, bleibt unberührt, solange Sie es nicht überschreiben (unter dem selben Namen "
           "speichern)."));
}

// Shared by both kinds of message. theHtml is rendered as markup, so the describe methods must
// already have escaped the recorded texts. Blocks until the dialog is closed; closing it other
// than with OK, for example with Escape, returns false.
bool RVModelLoaderError::showMessages(QWidget *theParent, const QString &theTitle, const QString &theIntro,
                                      const QString &theHtml, const QString &theOutro) const
{
    // Lives on the stack and owns the layout and all widgets as children, so they go with it on
    // return.
    QDialog dialog(theParent);
    dialog.setWindowTitle(theTitle);
    auto *layout = new QGridLayout(&dialog);
    auto *intro = new QLabel(theIntro, &dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro, 0, 0, 1, 3);
    auto *browser = new RVInertTextBrowser(&dialog);
    // Without this, a click on a link would make the browser navigate away from the report.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setHtml(theHtml);
    layout->addWidget(browser, 1, 0, 1, 3);
    auto *outro = new QLabel(theOutro, &dialog);
    outro->setWordWrap(true);
    layout->addWidget(outro, 2, 0, 1, 3);
    auto *ok = new QPushButton(tr("OK"), &dialog);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok, 3, 1);
    // The outer columns take up the spare width equally, which keeps the button in column 1
    // centered at its natural size.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    dialog.setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);
    return dialog.exec() == QDialog::Accepted;
}

void RVModelLoaderError::clear()
{
    // Covers the page sets, the item sets and the three sets without pages. A set left out would
    // carry its entries into the next report.
    for (QSet<QString> *texts : {&myMissingFontPages,
                                 &myBadFontPages,
                                 &myMissingClipartPages,
                                 &myMissingPassepartoutPages,
                                 &myMissingCssSheetPages,
                                 &myMissingSVGPages,
                                 &myRemovedLocrMapPages,
                                 &myRemovedQrCodePages,
                                 &myMissingTemplateBackgroundPages,
                                 &myMissingTemplatePages,
                                 &myMissingFonts,
                                 &myBadFonts,
                                 &myMissingCliparts,
                                 &myMissingPassepartouts,
                                 &myCssSheetSVGAreas,
                                 &myMissingSVGAreas,
                                 &myBackgroundTemplates,
                                 &myMissingTemplates,
                                 &myMissingCoverColors,
                                 &myWarnings,
                                 &myErrors})
        texts->clear();
    myIsDuplexProductErrors = true;
}

QString RVModelLoaderError::serializeStrings(const QSet<QString> &theTexts)
{
    // A hash set has no stable order, so the texts are sorted in a list to give the same output
    // for the same content. An empty set gives an empty string.
    QStringList texts(theTexts.cbegin(), theTexts.cend());
    std::sort(texts.begin(), texts.end());
    return texts.join(QStringLiteral(", "));
}

// Pages are sorted as texts, not as numbers: the pages 1, 2 and 10 come out as "1, 10, 2".
QString RVModelLoaderError::serializePages(const QSet<QString> &thePages)
{
    return serializeStrings(thePages);
}

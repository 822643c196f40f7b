/*
 * Builds an HTML page about marking photos, shows it in a dialog and turns clicks on its two
 * picture links into registry actions. The link targets are bare words that the web view resolves
 * against the base folder; handleLinkClicked() cuts them back to the word, so both places must use
 * the same spelling. The check boxes untick each other, and accept() carries one of them into a
 * static flag that outlives the dialog.
 */
#include "viewer/window/VDMarkForOrderInfoBox.h"

#include "ui_VDMarkForOrderInfoBox.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/window/VDActionRegistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <QWebPage>

// Shared by all instances and kept in memory only. This class writes it but does not test it
// before showing.
bool VDMarkForOrderInfoBox::showInfoBoxInCurrentProgramRun = true;

VDMarkForOrderInfoBox::VDMarkForOrderInfoBox(QWidget *theParent)
    : QDialog(theParent, Qt::WindowFlags())
    , myForm(std::make_unique<Ui_MarkForOrderInfoBox>())
{
    // Creates the web view and check boxes, so it must run before any use of myForm's members.
    myForm->setupUi(this);
    // The page names its pictures and link targets relative to the resource folder.
    const QUrl base = QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/"));
    myForm->webView->setHtml(createHtml(), base);
    // linkClicked is emitted only with delegation on; under the default policy the view would load
    // the target itself.
    myForm->webView->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    connect(myForm->webView, &QWebView::linkClicked, this, &VDMarkForOrderInfoBox::handleLinkClicked);
    // clicked() comes from the user and not from setChecked(), so unticking the other box does not
    // start that box's handler in turn.
    connect(myForm->checkBoxDisableForCurrentRun, &QCheckBox::clicked, this,
            &VDMarkForOrderInfoBox::uncheckShowNeverAgainIfNecessary);
    connect(myForm->checkBoxShowNeverAgain, &QCheckBox::clicked, this,
            &VDMarkForOrderInfoBox::uncheckDisableForCurrentRunIfNecessary);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
VDMarkForOrderInfoBox::~VDMarkForOrderInfoBox() = default;

// Product names are derived from file names: "MeineFotos.exe" becomes "Fotos". The match is
// case-sensitive, so an ending ".EXE" would stay.
QString VDMarkForOrderInfoBox::createHtml()
{
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    const QString exe = QStringLiteral(".exe");
    const QString meine = QStringLiteral("Meine");
    const QString viewerName =
        config->marentaFileName().remove(exe, Qt::CaseSensitive).remove(meine, Qt::CaseSensitive);
    const QString hostName = config->vkhFileName().remove(exe, Qt::CaseSensitive);
    const QString bookName = tr("RUMA FOTOBUCH").remove(meine, Qt::CaseSensitive);

    const QString basketLink =
        linkedImage(QStringLiteral("guiwidgets/icons/ico_vkh.png"), tr("Lumora"), QStringLiteral("shoppingBasketUrl"));
    const QString clearLink = linkedImage(QStringLiteral("guiwidgets/icons/ico_clear_order.png"), tr("Verwerfen"),
                                          QStringLiteral("clearMarkedForOrderUrl"));

    QString html = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                                  "\"http://www.w3.org/TR/html4/loose.dtd\">");
    html += QStringLiteral("<html><head><title>") + tr("Beschreibung der Seite") +
        QStringLiteral("</title><style type=\"text/css\">p { margin-top:0.9em;margin-bottom:0.9em; }</style>"
                       "</head><body>");
    // Each arg() call fills the lowest marker left, so the calls must follow the order viewer,
    // host, book. They bind to the tr() text before the plus signs join the pieces.
    html += QStringLiteral("<p>") +
        tr("Mit der <font color=\"#0094dc\"><b>%1</b></font> können Sie sich eine Auswahl Ihrer Fotos vormerken, "
           "die Sie später in der <font color=\"#0094dc\"><b>%2</b></font> für ein %3 oder andere Produkte "
           "verwenden wollen.")
            .arg(viewerName)
            .arg(hostName)
            .arg(bookName) +
        QStringLiteral("</p>");
    html += QStringLiteral("<p>") +
        tr("Diese Funktion ist besonders hilfreich, wenn Sie Fotos aus verschiedenen Ordnern für ein Produkt "
           "auswählen wollen,") +
        tr(" z.B. einen Fotokalender am Jahresende.") + QStringLiteral("</p>");
    html += QStringLiteral("<p>") +
        tr("Zum Start klicken Sie einfach auf das <font color=\"#0094dc\"><b>%1</b></font> Symbol  ").arg(hostName) +
        basketLink + QStringLiteral("</p>");
    html += QStringLiteral("<p>") +
        tr("Die Auswahl Ihrer vorgemerkten Fotos finden Sie in der <font color=\"#0094dc\"><b>%1</b></font> im "
           "Foto-Browser unter \"Vorgemerkte Fotos\".")
            .arg(hostName) +
        QStringLiteral("<br></p>");
    html += QStringLiteral("<p>") +
        tr("Wenn Sie die Auswahl der vorgemerkten Fotos wieder zurücksetzen wollen, klicken Sie einfach hier ") +
        clearLink + tr(" oder wählen Sie unter \"Datei\" den Menüpunkt \"Vorgemerkte Fotos verwerfen\".") +
        QStringLiteral("</p>");
    html += QStringLiteral("</body></html>");
    return html;
}

QString VDMarkForOrderInfoBox::embedImage(const QString &theSource, const QString &theAlternative) const
{
    // The two-argument arg() replaces both markers in one pass, so a "%2" within theSource is not
    // filled in by mistake.
    return QStringLiteral("<img src=\"%1\" style=\"vertical-align:top\" alt=\"%2\">").arg(theSource, theAlternative);
}

QString VDMarkForOrderInfoBox::linkedImage(const QString &theSource, const QString &theAlternative,
                                           const QString &theTarget) const
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(theTarget, embedImage(theSource, theAlternative));
}

bool VDMarkForOrderInfoBox::showInfoBoxNeverAgain() const
{
    return myForm->checkBoxShowNeverAgain->isChecked();
}

void VDMarkForOrderInfoBox::handleLinkClicked(const QUrl &theUrl)
{
    // A click on the basket gives a file URL ending in "/Resources/shoppingBasketUrl", of which
    // fileName() leaves "shoppingBasketUrl". A URL that is not a local file gives an empty string
    // and matches neither branch.
    const QString target = QFileInfo(theUrl.toLocalFile()).fileName();
    if (target == QLatin1String("shoppingBasketUrl")) {
        VDActionRegistry::instance()->startVKH()->trigger();
    } else if (target == QLatin1String("clearMarkedForOrderUrl")) {
        // Slots connected directly have finished when trigger() returns, so the owner refreshes
        // after the discarding. processEvents() then lets pending repaints through while the
        // dialog stays open.
        VDActionRegistry::instance()->discardOrderedImages()->trigger();
        Q_EMIT requestUpdate();
        QCoreApplication::processEvents();
    }
}

void VDMarkForOrderInfoBox::accept()
{
    // Assigned both ways: accepting with the box unticked sets the flag to true again.
    showInfoBoxInCurrentProgramRun = !myForm->checkBoxDisableForCurrentRun->isChecked();
    QDialog::accept();
}

// Acts only on ticking. Unticking leaves the other box alone, so both may be off.
void VDMarkForOrderInfoBox::uncheckShowNeverAgainIfNecessary(bool theChecked)
{
    if (theChecked)
        myForm->checkBoxShowNeverAgain->setChecked(false);
}

void VDMarkForOrderInfoBox::uncheckDisableForCurrentRunIfNecessary(bool theChecked)
{
    if (theChecked)
        myForm->checkBoxDisableForCurrentRun->setChecked(false);
}

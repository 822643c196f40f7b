/*
 * Builds the login dialog for a made-up service and checks its button logic, its link line, its
 * opening of links and its layout. Each test makes its own dialog through service(), so nothing
 * carries over between tests; linkCell() fetches the widget at the bottom of the grid. The tests
 * on state set values and read them back at once, while those that take pictures first stage the
 * resources, show the dialog and process events, because sizes and positions count only once the
 * layout has run.
 */
#include "foto/web/RVLoginDialog.h"

#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/frame/RVHeadLineWidget.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVStagedResources.h"

#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Goes into the logo made by service() and is looked up again in the screenshot, so both places
// have to use this one constant.
const QColor LOGO_COLOUR(200, 30, 40);

// The line break in the description is test input: the layout test expects a space in its place.
// An empty address stands for a link the service does not offer.
RVExternalService service(const QUrl &theInformation, const QUrl &theTerms)
{
    return RVExternalService(QStringLiteral("tessaro"), QStringLiteral("Vantera Tessaro"),
                             QStringLiteral("Ihr Speicher\nim Netz."), theInformation, theTerms, QIcon(),
                             QImage::fromData(rvPng(QSize(48, 48), LOGO_COLOUR)));
}

const QUrl INFORMATION(QStringLiteral("https://www.tessaro.example.test"));
const QUrl TERMS(QStringLiteral("https://www.vantera.example.test/agb"));

// Tied to the grid's layout: a row added above the links means changing the 4. The item is used
// unchecked, so the cell has to be filled even when there are no links.
QWidget *linkCell(const RVLoginDialog &theDialog)
{
    auto *grid = theDialog.findChild<QGridLayout *>();
    return grid->itemAtPosition(4, 0)->widget();
}

} // namespace

TEST(RVLoginDialogTest, OkNeedsTextInBothFieldsAndBlanksCount)
{
    RVLoginDialog dialog(nullptr, service(INFORMATION, TERMS));
    QPushButton *ok = dialog.button(QDialogButtonBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    const struct
    {
        const char *user;
        const char *password;
        // One dialog runs through all rows, so each row sets both fields. Blanks count as text,
        // and the last row goes from filled back to empty, which shows that the button is also
        // switched off again.
        bool enabled;
    } rows[] = {{"u", "", false}, {"", "p", false}, {" ", " ", true}, {"u", "p", true}, {"", "", false}};
    for (const auto &row : rows) {
        dialog.setUsername(QString::fromLatin1(row.user));
        dialog.setPassword(QString::fromLatin1(row.password));
        EXPECT_EQ(ok->isEnabled(), row.enabled) << row.user << "/" << row.password;
    }
    // Typing reaches the button as well.
    dialog.findChildren<QLineEdit *>().at(0)->setText(QStringLiteral("erika"));
    // The fields are told apart by their order, user name first. If that order changed,
    // loginData() would give "x" as the user and the comparison below would fail.
    dialog.findChildren<QLineEdit *>().at(1)->setText(QStringLiteral("x"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.loginData(), RVRemoteServiceLogin(QStringLiteral("erika"), QStringLiteral("x")));
    // The null password has to replace the "x" typed before, which disables the button again
    // although a user name is there.
    dialog.setLogin(RVRemoteServiceLogin(QStringLiteral("bert"), QString()));
    EXPECT_EQ(dialog.username(), QStringLiteral("bert"));
    EXPECT_TRUE(dialog.password().isEmpty());
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(dialog.findChildren<QLineEdit *>().at(1)->echoMode(), QLineEdit::Password);
}

TEST(RVLoginDialogTest, TheLinkLineHoldsTheLinksThereAre)
{
    const struct
    {
        QUrl information;
        QUrl terms;
        // Null means that no link label is expected at all. With both addresses the terms come
        // first, although service() takes them second.
        const char *html;
    } rows[] = {
        {QUrl(), QUrl(), nullptr},
        {INFORMATION, QUrl(), "<a href=\"https://www.tessaro.example.test\">Weitere Informationen</a>"},
        {QUrl(), TERMS, "<a href=\"https://www.vantera.example.test/agb\">AGB</a>"},
        {INFORMATION, TERMS,
         "<a href=\"https://www.vantera.example.test/agb\">AGB</a>&nbsp;|&nbsp;<a "
         "href=\"https://www.tessaro.example.test\">Weitere Informationen</a>"},
    };
    for (const auto &row : rows) {
        RVLoginDialog dialog(nullptr, service(row.information, row.terms));
        // The cast gives null for any widget that is not a label. Without links the cell must
        // therefore hold some other widget, which the two checks below establish together.
        auto *label = qobject_cast<QLabel *>(linkCell(dialog));
        if (!row.html) {
            EXPECT_EQ(label, nullptr);
            EXPECT_NE(linkCell(dialog), nullptr);
            continue;
        }
        ASSERT_NE(label, nullptr) << row.html;
        EXPECT_EQ(label->text(), QString::fromLatin1(row.html));
        EXPECT_TRUE(rvShowsRichText(label));
    }
}

TEST(RVLoginDialogTest, AClickedLinkOpensInTheBrowser)
{
    // Has to exist before the link is activated, since the check at the end reads the opened
    // address from its list.
    RVDesktopLinkSink sink({QStringLiteral("https")});
    RVLoginDialog dialog(nullptr, service(INFORMATION, TERMS));
    auto *label = qobject_cast<QLabel *>(linkCell(dialog));
    ASSERT_NE(label, nullptr);
    const QStringList links = rvShownLinks(label);
    ASSERT_EQ(links.size(), 2);
    // Emitting the label's own signal spares the test a mouse position inside the text. Index 1 is
    // the information link, because the terms are written first.
    emit label->linkActivated(links.at(1));
    EXPECT_EQ(sink.opened, QStringList({INFORMATION.toString()}));
}

TEST(RVLoginDialogTest, TheDialogShowsLogoDescriptionFieldsBoxAndLinks)
{
    // Declared before the dialog and so destroyed after it; the resources stay staged as long as
    // the dialog lives.
    const RVStagedResources staged;
    RVLoginDialog dialog(nullptr, service(INFORMATION, TERMS));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Anmelden bei Vantera Tessaro"));
    QCheckBox *box = dialog.findChild<QCheckBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Angemeldet bleiben"));
    EXPECT_TRUE(box->toolTip().endsWith(QStringLiteral("automatisch wieder bei Vantera Tessaro anmelden.")));
    EXPECT_FALSE(dialog.stayLoggedIn());
    dialog.setStayLoggedIn(true);
    EXPECT_TRUE(box->isChecked());

    dialog.show();
    QCoreApplication::processEvents();
    // Takes the larger value in each direction: a hint of 380 by 340 would become 420 by 340. The
    // events after it let the layout settle before the picture is taken.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(420, 300)));
    QCoreApplication::processEvents();
    const QImage shot = dialog.grab().toImage();
    EXPECT_TRUE(shot.save(RVStagedResources::screenshotPath(QStringLiteral("foto_login_dialog.png"))));

    QStringList texts;
    QLabel *logo = nullptr;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        texts << rvShownText(label);
        // Text labels return a null pixmap. The last label with a picture is kept, so the check
        // counts on the logo being the only one.
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            logo = label;
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Ihr Speicher im Netz.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Benutzername:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Passwort:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("AGB | Weitere Informationen")));
    ASSERT_NE(logo, nullptr);
    // Every part is on the picture: the logo's colour where the logo is, and the fields,
    // the box and the links inside the dialog.
    const QPoint logoCentre = logo->mapTo(&dialog, logo->rect().center());
    // Widget positions are in logical pixels, the picture is in device pixels: at a ratio of 2 the
    // centre (50, 40) is found at (100, 80).
    EXPECT_EQ(shot.pixelColor(logoCentre * shot.devicePixelRatio()), LOGO_COLOUR);
    QList<QWidget *> parts {box, linkCell(dialog)};
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
        parts << edit;
    for (QWidget *part : parts) {
        EXPECT_TRUE(part->isVisible()) << part->metaObject()->className();
        // The position is mapped up to the dialog, since a part may sit in a nested widget. A part
        // cut off at an edge by a single pixel fails here.
        EXPECT_TRUE(QRect(QPoint(), dialog.size()).contains(QRect(part->mapTo(&dialog, QPoint()), part->size())))
            << part->metaObject()->className();
    }
}

// The header bar's middle picture is stretched over the whole width, with the help button
// on it, at the dialog's own size and at a large one.
TEST(RVLoginDialogTest, TheHeaderBarSpansTheDialogWithItsHelpButtonWhole)
{
    const RVStagedResources staged;
    RVLoginDialog dialog(nullptr, service(INFORMATION, TERMS));
    dialog.show();
    QCoreApplication::processEvents();
    // The dialog's size is read once, before the first pass, so that pass keeps the size it was
    // shown with and only the second one stretches it.
    for (const QSize size : {dialog.size(), QSize(1000, 700)}) {
        SCOPED_TRACE(size.width());
        dialog.resize(size);
        QCoreApplication::processEvents();
        RVHeadLineWidget *header = dialog.findChild<RVHeadLineWidget *>();
        ASSERT_NE(header, nullptr);
        // Leaves 30 pixels for the margins: a dialog 1000 wide needs a header of at least 970.
        EXPECT_GE(header->width(), dialog.width() - 30);
        const QImage bar = header->grab().toImage();
        // The width in the name keeps the picture of the wide dialog apart from that of the normal
        // one.
        EXPECT_TRUE(dialog.grab().save(
            RVStagedResources::screenshotPath(QStringLiteral("foto_login_dialog_%1.png").arg(size.width()))));
        // A column between the start and the end picture, right of the middle, has the middle
        // picture's colours like the column just after the start picture.
        const int y = bar.height() / 2;
        // For a bar 970 pixels wide this compares column 646 with column 40, both at half height.
        EXPECT_EQ(QColor(bar.pixel(bar.width() * 2 / 3, y)), QColor(bar.pixel(40, y)));
        const RVPixmapButton *help = header->findChild<RVPixmapButton *>();
        ASSERT_NE(help, nullptr);
        // geometry() is relative to the button's parent, so this comparison holds only while the
        // button sits directly in the header.
        EXPECT_TRUE(header->rect().contains(help->geometry()));
        EXPECT_FALSE(help->icon().isNull());
    }
}

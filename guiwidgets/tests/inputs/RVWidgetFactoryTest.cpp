/*
 * Checks the line edits built by the shared factory: their text, parent, object name, fixed width
 * and the optional link from textChanged to a receiver's checkIntegrity slot. A small page widget
 * acts as both parent and receiver and collects the texts that arrive, so its list shows which
 * edits are connected.
 */
#include "guiwidgets/inputs/RVWidgetFactory.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

/// A page that checks what is typed, as the wizard pages do.
class RVCheckingPage : public QWidget
{
    Q_OBJECT

public:
    // Grows over the whole test, so each later comparison also includes the earlier entries.
    QStringList checked;

public Q_SLOTS:
    void checkIntegrity(const QString &theText) { checked << theText; }
};

} // namespace

TEST(RVWidgetFactoryTest, FixedWidthEditsReportTheirChanges)
{
    RVWidgetFactory *factory = RVWidgetFactory::instance();
    EXPECT_EQ(factory, RVWidgetFactory::instance());

    RVCheckingPage page;
    QLineEdit *edit = factory->createLineEdit(QStringLiteral("abc"), 12, &page, "zip", &page);
    EXPECT_EQ(edit->text(), "abc");
    EXPECT_EQ(edit->parentWidget(), &page);
    // The width is ten pixels per character asked for: 12 gives 120, and 5 below gives 50.
    EXPECT_EQ(edit->minimumWidth(), 120);
    EXPECT_EQ(edit->maximumWidth(), 120);
    EXPECT_EQ(edit->objectName(), "zip");
    edit->setText(QStringLiteral("abcd"));
    // The initial "abc" is absent, so only changes after creation are reported.
    EXPECT_EQ(page.checked, QStringList({"abcd"}));

    QLineEdit *empty = factory->createLineEdit(5, &page, "city", nullptr);
    EXPECT_TRUE(empty->text().isEmpty());
    EXPECT_EQ(empty->width(), 50);
    EXPECT_EQ(empty->objectName(), "city");
    empty->setText(QStringLiteral("Köln"));
    // Without a receiver nothing is connected, and the list stays as it was.
    EXPECT_EQ(page.checked, QStringList({"abcd"}));

    QLineEdit *unnamed = factory->createLineEdit(1, &page, nullptr, nullptr);
    EXPECT_TRUE(unnamed->objectName().isEmpty());
    factory->connectTextChangedToCheckIntegrity(unnamed, &page);
    unnamed->setText(QStringLiteral("x"));
    EXPECT_EQ(page.checked, QStringList({"abcd", "x"}));
}

#include "RVWidgetFactoryTest.moc"

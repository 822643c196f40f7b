/*
 * Checks that the shared application locale passes a change on to Qt's default locale, derives the
 * measurement system from it, and can be read in one thread while another changes it. The instance
 * outlives each test, so the first test restores both locales at its end; the second expects the
 * system locale.
 */
#include "core/cmdline/RVApplicationLocale.h"

#include "testsupport/RVQtPrinters.h"

#include <QThread>

#include <gmock/gmock.h>

TEST(RVApplicationLocaleTest, setLocaleAlsoSetsQtsDefault)
{
    RVApplicationLocale *locale = RVApplicationLocale::instance();
    const QLocale before = locale->locale();
    // A default-constructed QLocale takes the current default, so this must precede the first
    // setLocale().
    const QLocale defaultBefore;

    locale->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(locale->name(), QStringLiteral("en_US"));
    EXPECT_FALSE(locale->isMetric());
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
    locale->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_FALSE(locale->isMetric());
    locale->setLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(locale->isMetric());
    EXPECT_EQ(QLocale().name(), QStringLiteral("de_DE"));

    // Readers in other threads see one locale or the other, never a torn one.
    QThread *reader = QThread::create([locale] {
        for (int i = 0; i < 200; ++i) {
            const QString name = locale->name();
            EXPECT_TRUE(name == QStringLiteral("de_DE") || name == QStringLiteral("fr_FR")) << name.toStdString();
        }
    });
    reader->start();
    for (int i = 0; i < 200; ++i)
        locale->setLocale(
            QLocale(i % 2 ? QLocale::French : QLocale::German, i % 2 ? QLocale::France : QLocale::Germany));
    // A QThread must not be destroyed while it runs, so the wait comes before the delete.
    reader->wait();
    delete reader;

    locale->setLocale(before);
    QLocale::setDefault(defaultBefore);
}

TEST(RVApplicationLocaleTest, startsWithTheSystemLocale)
{
    EXPECT_EQ(RVApplicationLocale::instance(), RVApplicationLocale::instance());
    EXPECT_EQ(RVApplicationLocale::instance()->locale(), QLocale::system());
}

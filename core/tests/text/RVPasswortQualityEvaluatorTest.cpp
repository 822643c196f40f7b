/*
 * Pins how a password is rated against a login: its attribute flags, the score, the grade from 1
 * to 3 and the German hints for improving it. Tables check evaluators built in one go, while the
 * last test changes a single evaluator and counts its signals, since a new rating is announced
 * only when an input really changes.
 */
#include "core/text/RVPasswortQualityEvaluator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using E = RVPasswortQualityEvaluator;

struct Row
{
    const char *password;
    const char *login;
    // Compared as a whole, so a flag too many fails a row just as a missing one does.
    int attributes;
    int score;
    int quality;
};

TEST(RVPasswortQualityEvaluator, RatesPasswords)
{
    // Being part of the login costs two points: "annama" falls from 1 to -1 and "Abcdef1234" from
    // 5 to 3. Case is ignored for that, and the empty password counts as part of "anna". The rows
    // grade scores up to 2 as 1, a score of 3 as 2, and 5 or more as 3. An umlaut counts as a
    // special character.
    const Row rows[] = {
        {"", "anna", E::PartOfLogin, 0, 1},
        {"aB3$x", "", E::LowerCase | E::UpperCase | E::Digit | E::SpecialCharacter, 0, 1}, // five: always 0
        {"Abcdef1234", "anna", E::UpperCase | E::LowerCase | E::Digit, 5, 3},
        {"Abcdef1234", "xxabcdef1234", E::UpperCase | E::LowerCase | E::Digit | E::PartOfLogin, 3, 2},
        {"annama", "Annamaria", E::LowerCase | E::PartOfLogin, -1, 1},
        {"annama", "bert", E::LowerCase, 1, 1},
        {"müller12", "x", E::LowerCase | E::SpecialCharacter | E::Digit, 1 + 1 + 1 + 2, 3},
        {"Abcdefgh12345$", "x", E::UpperCase | E::LowerCase | E::Digit | E::SpecialCharacter, 7, 3},
        {"12345678", "x", E::Digit, 2, 1},
        {"ABCDEFGH", "x", E::UpperCase, 2, 1},
    };
    for (const Row &row : rows) {
        const E evaluator(QString::fromUtf8(row.password), QString::fromUtf8(row.login));
        EXPECT_EQ(evaluator.attributes(), row.attributes) << row.password;
        EXPECT_EQ(evaluator.score(), row.score) << row.password;
        EXPECT_EQ(evaluator.quality(), row.quality) << row.password;
    }
}

TEST(RVPasswortQualityEvaluator, Hints)
{
    // Score 5 already has the best grade and still gets hints, so the hints do not follow from the
    // grade.
    const E good(QStringLiteral("Abcdef1234"), QStringLiteral("anna"));
    EXPECT_EQ(good.improvementHints(),
              QStringLiteral("Verbessern Sie Ihr Passwort indem Sie:\n"
                             "- ein längeres Passwort wählen\n"
                             "- Sonderzeichen hinzufügen\n"));
    const E empty(QString(), QStringLiteral("anna"));
    EXPECT_EQ(empty.improvementHints(),
              QStringLiteral("Verbessern Sie Ihr Passwort indem Sie:\n"
                             "- ein längeres Passwort wählen\n"
                             "- kein Passwort wählen das Teil des Logins ist\n"
                             "- Kleinbuchstaben hinzufügen\n"
                             "- Großbuchstaben hinzufügen\n"
                             "- Sonderzeichen hinzufügen\n"
                             "- Ziffern hinzufügen\n"
                             "- Buchstaben hinzufügen\n"));
    // Score 7 and score 6 both need no hints.
    EXPECT_EQ(E(QStringLiteral("Abcdefgh12345$"), QString()).improvementHints(), QString());
    const E six(QStringLiteral("Abcdefg1234$"), QString());
    EXPECT_EQ(six.score(), 6);
    EXPECT_EQ(six.improvementHints(), QString());
}

TEST(RVPasswortQualityEvaluator, ReEvaluatesOnChangeOnly)
{
    E evaluator(QStringLiteral("annama"), QStringLiteral("bert"));
    QSignalSpy spy(&evaluator, &E::passwordQualityChanged);
    // Setting the values already held must stay silent.
    evaluator.setPassword(QStringLiteral("annama"));
    evaluator.setLogin(QStringLiteral("bert"));
    EXPECT_EQ(spy.count(), 0);
    // The login now contains "annama" when case is ignored, which takes the score from 1 to -1.
    evaluator.setLogin(QStringLiteral("ANNAMARIA"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(evaluator.score(), -1);
    // This password is longer than the login and so cannot be part of it; the deduction is gone.
    evaluator.setPassword(QStringLiteral("Annamaria!x"));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(evaluator.score(), 1 + 1 + 1 + 1);
}

} // namespace

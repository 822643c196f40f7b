#pragma once

#include "rvcore_export.h"

#include <QObject>
#include <QString>

/*
 * Rates a password, given the login it belongs to: which kinds of characters it holds,
 * a length class, a score from -1 to 7, a quality of 1 (weak) to 3 (strong) and German
 * hints. It re-evaluates on every change of password or login and reports each result
 * through passwordQualityChanged.
 */
class RVCORE_EXPORT RVPasswortQualityEvaluator : public QObject
{
    Q_OBJECT

public:
    enum Attribute { UpperCase = 1, LowerCase = 2, Digit = 4, SpecialCharacter = 8, PartOfLogin = 16 };

    RVPasswortQualityEvaluator(const QString &thePassword, const QString &theLogin);

    /// Sets the attributes and the length class and emits passwordQualityChanged.
    void evaluatePassword() const;
    /// Sets the length class alone: 1 up to 5 characters, 2 for 6 or 7, 4 for 8 to 13, 5 beyond.
    void evaluatePasswordLength() const;

    /// The Attribute bits of the last evaluation.
    int attributes() const;
    /// 0 for length classes 1 and 2, 1 for class 4, 2 for class 5.
    int passwordLengthScore() const;
    /// -1 to 7. It exceeds maximumPossibleScore() for long passwords of all four kinds;
    /// displays clamp it.
    int score() const;
    /// 1 weak (score up to 2), 2 medium (3 or 4), 3 strong (5 and more).
    int quality() const;
    static int maximumPossibleScore();
    /// One line per suggestion, each ending in a line feed; empty once the score reaches
    /// maximumPossibleScore().
    QString improvementHints() const;

public Q_SLOTS:
    void setPassword(QString thePassword);
    void setLogin(QString theLogin);

Q_SIGNALS:
    void passwordQualityChanged(const RVPasswortQualityEvaluator &theSender) const;

private:
    QString myPassword;
    QString myLogin;
    mutable int myAttributes = 0;
    mutable int myLengthClass = 1;
};

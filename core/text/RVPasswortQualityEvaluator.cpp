#include "core/text/RVPasswortQualityEvaluator.h"

RVPasswortQualityEvaluator::RVPasswortQualityEvaluator(const QString &thePassword, const QString &theLogin)
    : myPassword(thePassword)
    , myLogin(theLogin)
{
    evaluatePassword();
}

void RVPasswortQualityEvaluator::evaluatePassword() const
{
    myAttributes = 0;
    myLengthClass = 1;
    if (myLogin.toLower().contains(myPassword.toLower()))
        myAttributes |= PartOfLogin;
    for (const QChar c : myPassword) {
        const ushort code = c.unicode();
        if (code >= 'a' && code <= 'z')
            myAttributes |= LowerCase;
        else if (code >= 'A' && code <= 'Z')
            myAttributes |= UpperCase;
        else if (code >= '0' && code <= '9')
            myAttributes |= Digit;
        else
            myAttributes |= SpecialCharacter;
    }
    evaluatePasswordLength();
    Q_EMIT passwordQualityChanged(*this);
}

void RVPasswortQualityEvaluator::evaluatePasswordLength() const
{
    const int length = myPassword.size();
    if (length <= 5)
        myLengthClass = 1;
    else if (length <= 7)
        myLengthClass = 2;
    else if (length <= 13)
        myLengthClass = 4;
    else
        myLengthClass = 5;
}

int RVPasswortQualityEvaluator::attributes() const
{
    return myAttributes;
}

int RVPasswortQualityEvaluator::passwordLengthScore() const
{
    switch (myLengthClass) {
    case 4:
        return 1;
    case 5:
        return 2;
    default:
        return 0;
    }
}

int RVPasswortQualityEvaluator::score() const
{
    if (myLengthClass == 1)
        return 0;
    int result = passwordLengthScore() + ((myAttributes & PartOfLogin) ? -1 : 1);
    const bool lower = myAttributes & LowerCase;
    const bool upper = myAttributes & UpperCase;
    if (lower && upper)
        ++result;
    if (myAttributes & SpecialCharacter)
        ++result;
    if ((myAttributes & Digit) && (lower || upper))
        result += 2;
    return result;
}

int RVPasswortQualityEvaluator::quality() const
{
    const int value = score();
    if (value <= 2)
        return 1;
    return value <= 4 ? 2 : 3;
}

int RVPasswortQualityEvaluator::maximumPossibleScore()
{
    return 6;
}

QString RVPasswortQualityEvaluator::improvementHints() const
{
    if (score() >= maximumPossibleScore())
        return QString();
    const QString newline = QStringLiteral("\n");
    QString hints = tr("Verbessern Sie Ihr Passwort indem Sie:") + newline;
    if (myLengthClass != 5)
        hints += tr("- ein längeres Passwort wählen") + newline;
    if (myAttributes & PartOfLogin)
        hints += tr("- kein Passwort wählen das Teil des Logins ist") + newline;
    if (!(myAttributes & LowerCase))
        hints += tr("- Kleinbuchstaben hinzufügen") + newline;
    if (!(myAttributes & UpperCase))
        hints += tr("- Großbuchstaben hinzufügen") + newline;
    if (!(myAttributes & SpecialCharacter))
        hints += tr("- Sonderzeichen hinzufügen") + newline;
    if (!(myAttributes & Digit))
        hints += tr("- Ziffern hinzufügen") + newline;
    if (!(myAttributes & (UpperCase | LowerCase)))
        hints += tr("- Buchstaben hinzufügen") + newline;
    return hints;
}

void RVPasswortQualityEvaluator::setPassword(QString thePassword)
{
    if (thePassword == myPassword)
        return;
    myPassword = thePassword;
    evaluatePassword();
}

void RVPasswortQualityEvaluator::setLogin(QString theLogin)
{
    if (theLogin == myLogin)
        return;
    myLogin = theLogin;
    evaluatePassword();
}

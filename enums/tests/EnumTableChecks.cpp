#include "enums/tests/EnumTableChecks.h"

QString EnumTableChecks::carelessly(const QString &theKey)
{
    QString text = QStringLiteral(" \t");
    for (int i = 0; i < theKey.size(); ++i)
        text.append(i % 2 ? theKey.at(i).toLower() : theKey.at(i).toUpper());
    return text + QStringLiteral("  ");
}

TEST_P(EnumTableFacts, KeysDefaultsAndWriterPaths)
{
    GetParam().check(GetParam());
}

TEST_P(EnumDecode, GivesTheExpectedValue)
{
    EXPECT_EQ(GetParam().decode(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

TEST_P(EnumEncode, WritesTheExpectedKeys)
{
    EXPECT_EQ(GetParam().encode(GetParam().value).toStdString(), std::string(GetParam().expected));
}

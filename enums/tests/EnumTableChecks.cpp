#include "EnumTableChecks.h"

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

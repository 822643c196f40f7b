#include "EnumTableChecks.h"

namespace EnumTableChecks {

TEST_P(EnumTableDecode, GivesTheValue)
{
    const DecodeRow &row = GetParam();
    EXPECT_EQ(row.decode(QString::fromUtf8(row.text)), row.expected);
}

TEST_P(EnumTableEncode, WritesTheKeys)
{
    EXPECT_EQ(GetParam().encode(), QString::fromUtf8(GetParam().expected));
}

} // namespace EnumTableChecks

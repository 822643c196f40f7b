#pragma once

/*
 * The constants of the CEDD descriptor as published with the method: the fuzzy membership
 * triangles (four corners each), the fuzzy rules (three inputs, one output) and the
 * quantisation tables (in millionths). Read-only, so extractions on several threads share them.
 */
namespace RVCeddTables {

// Ten-bin linking: eight hue, two saturation and three value triangles.
inline constexpr double HUE_MEMBERSHIP_VALUES[8][4] = {{0, 0, 5, 10},        {5, 10, 35, 50},      {35, 50, 70, 85},
                                                       {70, 85, 150, 165},   {150, 165, 195, 205}, {195, 205, 265, 280},
                                                       {265, 280, 315, 330}, {315, 330, 360, 360}};
inline constexpr double SATURATION_MEMBERSHIP_VALUES[2][4] = {{0, 0, 10, 75}, {10, 75, 255, 255}};
inline constexpr double VALUE_MEMBERSHIP_VALUES[3][4] = {{0, 0, 10, 75}, {10, 75, 180, 220}, {180, 220, 255, 255}};

// Inputs hue, saturation and value class, output colour class; evaluated in this order.
inline constexpr int FUZZY_10BIN_RULES_DEFINITION[48][4] = {
    {0, 0, 0, 2}, {0, 1, 0, 2}, {0, 0, 2, 0}, {0, 0, 1, 1}, {1, 0, 0, 2}, {1, 1, 0, 2}, {1, 0, 2, 0}, {1, 0, 1, 1},
    {2, 0, 0, 2}, {2, 1, 0, 2}, {2, 0, 2, 0}, {2, 0, 1, 1}, {3, 0, 0, 2}, {3, 1, 0, 2}, {3, 0, 2, 0}, {3, 0, 1, 1},
    {4, 0, 0, 2}, {4, 1, 0, 2}, {4, 0, 2, 0}, {4, 0, 1, 1}, {5, 0, 0, 2}, {5, 1, 0, 2}, {5, 0, 2, 0}, {5, 0, 1, 1},
    {6, 0, 0, 2}, {6, 1, 0, 2}, {6, 0, 2, 0}, {6, 0, 1, 1}, {7, 0, 0, 2}, {7, 1, 0, 2}, {7, 0, 2, 0}, {7, 0, 1, 1},
    {0, 1, 1, 3}, {0, 1, 2, 3}, {1, 1, 1, 4}, {1, 1, 2, 4}, {2, 1, 1, 5}, {2, 1, 2, 5}, {3, 1, 1, 6}, {3, 1, 2, 6},
    {4, 1, 1, 7}, {4, 1, 2, 7}, {5, 1, 1, 8}, {5, 1, 2, 8}, {6, 1, 1, 9}, {6, 1, 2, 9}, {7, 1, 1, 3}, {7, 1, 2, 3}};

// 24-bin linking: two saturation and two value triangles, the same numbers.
inline constexpr double SATURATION_24BIN_MEMBERSHIP_VALUES[2][4] = {{0, 0, 68, 188}, {68, 188, 255, 255}};
inline constexpr double VALUE_24BIN_MEMBERSHIP_VALUES[2][4] = {{0, 0, 68, 188}, {68, 188, 255, 255}};

// Inputs saturation and value class (the third is unused), output the third of a hue class.
inline constexpr int FUZZY_24BIN_RULES_DEFINITION[4][4] = {{1, 1, 0, 1}, {0, 0, 0, 2}, {0, 1, 0, 0}, {1, 0, 0, 2}};

inline constexpr double QUANT_TABLE_1[8] = {180.19686541079636, 23730.024499150866, 61457.152912541605,
                                            113918.55437576842, 179122.46400035513, 260980.3325940354,
                                            341795.93301552488, 554729.98648386425};
inline constexpr double QUANT_TABLE_2[8] = {209.25176965926232,  22490.5872862417345, 60250.8935141849988,
                                            120705.788057580583, 181128.08709063051,  234132.081356900555,
                                            325660.617733105708, 520702.175858657472};
inline constexpr double QUANT_TABLE_3[8] = {405.4642173212585,  4877.9763319071481, 10882.170090625908,
                                            18167.239081219657, 27043.385568785292, 38129.413201299016,
                                            52675.221316293857, 79555.402607004813};
inline constexpr double QUANT_TABLE_5[8] = {968.88475977695578, 10725.159033657819, 24161.205360376698,
                                            41555.917344385321, 62895.628446402261, 93066.271379694881,
                                            136976.13317822068, 262897.86056221306};

} // namespace RVCeddTables

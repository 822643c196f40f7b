/*
 * Drives the angle editor through its child widgets, as a user would, and compares them with the
 * angle it returns. Setting an angle must split it into a hemisphere and unsigned degrees, minutes
 * and seconds, and reading must join them again. The last part covers values typed by hand and the
 * labels of the longitude form.
 */
#include "imageloader/metadata/RVGeoArcEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

struct Editors
{
    // The children are found by object name, and findChild gives null for a name that does not
    // exist. The test therefore asserts all four before using them.
    explicit Editors(const RVGeoArcEdit &theEdit)
        : hemisphere(theEdit.findChild<QComboBox *>(QStringLiteral("hemisphere")))
        , degrees(theEdit.findChild<QSpinBox *>(QStringLiteral("degrees")))
        , minutes(theEdit.findChild<QSpinBox *>(QStringLiteral("minutes")))
        , seconds(theEdit.findChild<QDoubleSpinBox *>(QStringLiteral("seconds")))
    {
    }
    QComboBox *hemisphere;
    QSpinBox *degrees;
    QSpinBox *minutes;
    QDoubleSpinBox *seconds;
};

TEST(RVGeoArcEditTest, ShowsAndReadsAngles)
{
    RVGeoArcEdit latitude(nullptr, true);
    const Editors editors(latitude);
    ASSERT_TRUE(editors.hemisphere && editors.degrees && editors.minutes && editors.seconds);
    EXPECT_EQ(editors.hemisphere->itemText(0), QStringLiteral("Nord"));
    EXPECT_EQ(editors.hemisphere->itemText(1), QStringLiteral("Süd"));
    EXPECT_EQ(editors.hemisphere->itemData(1).toInt(), -1);

    struct Row
    {
        RVGeoArc angle;
        const char *hemisphere;
        int degrees;
        int minutes;
    };
    // In the last row the degrees are 0 and cannot carry a sign, so the hemisphere alone must show
    // that the angle is negative.
    const Row rows[] = {{RVGeoArc(10, 30, 0), "Nord", 10, 30},
                        {RVGeoArc(-10, -30, 0), "Süd", 10, 30},
                        {RVGeoArc(0, -30, 0), "Süd", 0, 30}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.angle.decimalGrad());
        latitude.setGeoArc(row.angle);
        EXPECT_EQ(editors.hemisphere->currentText(), QString::fromUtf8(row.hemisphere));
        EXPECT_EQ(editors.degrees->value(), row.degrees);
        EXPECT_EQ(editors.minutes->value(), row.minutes);
        EXPECT_DOUBLE_EQ(editors.seconds->value(), 0.0);
        EXPECT_DOUBLE_EQ(latitude.geoArc().decimalGrad(), row.angle.decimalGrad());
    }

    // A negative degree typed with the first item keeps its own sign.
    editors.hemisphere->setCurrentIndex(0);
    // The minutes are added to the signed degrees: -20 + 30/60 = -19.5, not -20.5.
    editors.degrees->setValue(-20);
    editors.minutes->setValue(30);
    editors.seconds->setValue(0);
    EXPECT_DOUBLE_EQ(latitude.geoArc().decimalGrad(), -19.5);

    // Sixty seconds would be a full minute, so the box clamps to its maximum of 59.999. Typed text
    // bypasses setValue, which is why the validator is asked separately.
    editors.seconds->setValue(60);
    EXPECT_DOUBLE_EQ(editors.seconds->value(), 59.999);
    int position = 0;
    QString typed = QStringLiteral("60.000\"");
    EXPECT_NE(editors.seconds->validate(typed, position), QValidator::Acceptable);

    const RVGeoArcEdit longitude(nullptr, false);
    const Editors east(longitude);
    EXPECT_EQ(east.hemisphere->itemText(0), QStringLiteral("Ost"));
    EXPECT_EQ(east.hemisphere->itemText(1), QStringLiteral("West"));
}

} // namespace

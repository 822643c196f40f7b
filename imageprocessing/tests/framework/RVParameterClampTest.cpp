#include "guiwidgets/parameters/RVParameterDescriptionNumber.h"
#include "imageprocessing/effects/geometry/RVImageProcessorRotate.h"
#include "imageprocessing/framework/RVEffectCatalogue.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVTestWatchdog.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A clamped value runs in well under a second on this picture; the bound catches a value that
// escapes the clamps and still holds on a loaded machine under the sanitizers.
const qint64 RUN_BOUND_MS = 20000;

QList<QPair<QString, QVariant>> hostileValues()
{
    const double infinity = std::numeric_limits<double>::infinity();
    return {{QStringLiteral("NaN"), std::numeric_limits<double>::quiet_NaN()},
            {QStringLiteral("+inf"), infinity},
            {QStringLiteral("-inf"), -infinity},
            {QStringLiteral("1e9"), 1e9},
            {QStringLiteral("-1e9"), -1e9},
            {QStringLiteral("INT_MAX"), INT_MAX},
            {QStringLiteral("INT_MIN"), INT_MIN}};
}

QList<QSharedPointer<RVParameterDescriptionNumber>> numberParameters(const RVImageProcessor &theEffect)
{
    QList<QSharedPointer<RVParameterDescriptionNumber>> numbers;
    for (const QSharedPointer<RVParameterDescriptionAbstract> &parameter :
         theEffect.parameterContainer().parameters()) {
        const QSharedPointer<RVParameterDescriptionNumber> number =
            parameter.dynamicCast<RVParameterDescriptionNumber>();
        if (number)
            numbers.append(number);
    }
    return numbers;
}

} // namespace

// Values from project or decoration files reach the effects unchecked: every effect of the
// catalogue runs each number parameter at hostile values within bounded time and uses them
// clamped into the declared range, a NaN as the default. The tint's hue wraps instead.
TEST(RVParameterClampTest, EveryEffectClampsHostileValues)
{
    const RVTestWatchdog watchdog(580);
    const QImage picture = rvTestPicture(24, 16);
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        const std::unique_ptr<RVImageProcessor> effect = entry.create();
        ASSERT_TRUE(effect);
        effect->setSourceImage(picture);
        for (const QSharedPointer<RVParameterDescriptionNumber> &number : numberParameters(*effect)) {
            const QString name = number->parameterName();
            const double fallback = number->defaultValue().toDouble();
            // A default outside the range counts as within it.
            const double minimum = std::min(number->min().toDouble(), fallback);
            const double maximum = std::max(number->max().toDouble(), fallback);
            for (const auto &hostile : hostileValues()) {
                SCOPED_TRACE(QStringLiteral("%1 %2 = %3").arg(entry.effectName, name, hostile.first).toStdString());
                effect->setParameters(QMap<QString, QPair<QVariant, bool>> {{name, {hostile.second, true}}});
                RVCpuTimer timer;
                timer.start();
                const QImage image = effect->result();
                EXPECT_LT(timer.elapsed(), RUN_BOUND_MS);
                const double used = effect->parameterContainer().value(name).toDouble();
                const bool wraps = entry.id == RVEffectCatalogue::Tint && name == QStringLiteral("Hue");
                if (std::isnan(hostile.second.toDouble()) || (wraps && !std::isfinite(hostile.second.toDouble()))) {
                    EXPECT_EQ(used, fallback);
                } else if (!wraps) {
                    EXPECT_TRUE(used >= minimum && used <= maximum) << used;
                }
                effect->setParameters(QMap<QString, QPair<QVariant, bool>> {{name, {QVariant(), false}}});
            }
        }
    }
}

// The rotation's range bounds only its editor: the editor's -90 stays, a NaN turns nothing.
TEST(RVParameterClampTest, RotationKeepsFiniteAnglesOutsideItsRange)
{
    const QImage picture = rvTestPicture(40, 30);
    RVImageProcessorRotate rotate(picture);
    rotate.setDegrees(-90);
    EXPECT_EQ(rotate.result().size(), QSize(30, 40));
    EXPECT_EQ(rotate.parameterContainer().value(QStringLiteral("Degrees")).toDouble(), -90.0);
    rotate.setDegrees(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(rotate.result().size(), picture.size());
    EXPECT_EQ(rotate.parameterContainer().value(QStringLiteral("Degrees")).toDouble(), 0.0);
}

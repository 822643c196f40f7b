/*
 * Checks what processors share, using real effects and two small processors defined here. Each of
 * the two is a pair: an implementation that works in result(), and a thin outer class that passes
 * it to the base constructor. One relays the progress of a nested shift, the other records whether
 * ImageMagick's monitor was installed. The tests cover parameters, calls by slot name, progress,
 * effect names and previews, which are compared with a reduction made directly by Qt. The moc
 * include at the end is needed because these Q_OBJECT classes are defined in a source file.
 */
#include "guiwidgets/parameters/RVParameterDescriptionNumber.h"
#include "imageprocessing/effects/geometry/RVImageProcessorFlipHorizontal.h"
#include "imageprocessing/effects/geometry/RVImageProcessorFlipVertical.h"
#include "imageprocessing/effects/geometry/RVImageProcessorScale.h"
#include "imageprocessing/effects/geometry/RVImageProcessorShift.h"
#include "imageprocessing/effects/tone/RVImageProcessorBlackWhite.h"
#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"
#include "imageprocessing/effects/tone/RVImageProcessorSepia.h"
#include "imageprocessing/framework/RVImageProcessorImpl.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs a shift (largest shift 0) as its sub-step.
class RVTestRelayImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVTestRelayImpl(const QImage &theSource)
        : RVImageProcessorImpl(theSource, QStringLiteral("Relay"))
    {
    }

public slots:
    QImage result() override
    {
        // The shift is a local object that no test can connect to, so its progress becomes visible
        // only through applySubProcessor().
        RVImageProcessorShift shift(sourceImage());
        shift.setShiftValue(0);
        return applySubProcessor(&shift);
    }
};

// Gives the relay implementation the public processor interface, so the test can spy on the outer
// progress signal.
class RVTestRelay : public RVImageProcessor
{
    Q_OBJECT

public:
    explicit RVTestRelay(const QImage &theSource)
        : RVImageProcessor(new RVTestRelayImpl(theSource))
    {
    }
};

// Tells whether ImageMagick's progress monitor was installed on the wand of its last run.
class RVTestMonitorProbeImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVTestMonitorProbeImpl(const QImage &theSource)
        : RVImageProcessorImpl(theSource, QStringLiteral("Monitor probe"))
    {
    }

    // -1 means that no run has written yet, 0 that no monitor was found and 1 that one was. It is
    // static because a preview runs in another implementation object, and the test reads one place
    // for both.
    static inline std::atomic<int> ourMonitored {-1};

public slots:
    QImage result() override
    {
        const RVMagickWandWrapper wrapper = createMagickWandWrapper();
        MagickWand *wand = wrapper.createWand(sourceImage());
        // MagickSetImageProgressMonitor returns the monitor that was set before. Setting null
        // therefore reads the installed one, and also removes it from this image.
        const MagickProgressMonitor monitor = MagickSetImageProgressMonitor(wand, nullptr, nullptr);
        ourMonitored = monitor != nullptr;
        return wrapper.consumeWand(wand);
    }

protected:
    // Defined further down, because it creates an RVTestMonitorProbe, whose own constructor needs
    // this class to be complete.
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
};

class RVTestMonitorProbe : public RVImageProcessor
{
    Q_OBJECT

public:
    explicit RVTestMonitorProbe(const QImage &theSource)
        : RVImageProcessor(new RVTestMonitorProbeImpl(theSource))
    {
    }
};

// Hands the preview to a second probe on the given picture, whose result() writes the same static
// flag.
std::unique_ptr<RVImageProcessor> RVTestMonitorProbeImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVTestMonitorProbe>(theSource);
}

// Key of the enable parameter in a processor's parameter container.
const QString theEnabled = QStringLiteral("ImageProcessorEnabled");

} // namespace

TEST(RVImageProcessorTest, EnableParameterIsPresentHiddenAndConsultedByNoResult)
{
    RVImageProcessorGrayscale processor(rvTestPicture(8, 6));
    const RVParameterDescriptionContainer container = processor.parameterContainer();
    const QSharedPointer<RVParameterDescriptionAbstract> enabled = container.parameter(theEnabled);
    ASSERT_TRUE(enabled);
    EXPECT_EQ(enabled->value(), QVariant(true));
    EXPECT_EQ(enabled->defaultValue(), QVariant(true));
    EXPECT_FALSE(enabled->visibleInUI());
    EXPECT_FALSE(enabled->isCheckable());
    EXPECT_EQ(enabled->visibleName(), QStringLiteral("An/Aus"));
    EXPECT_EQ(container.position(theEnabled), QPoint(0, 0));
    EXPECT_EQ(container.typeName(), QStringLiteral("Schwarzweiß"));
    EXPECT_TRUE(processor.enabled());

    const QImage before = processor.result();
    // Disabling changes only the flag: result() still applies the effect and gives the same
    // picture as before.
    processor.setEnabled(false);
    EXPECT_FALSE(processor.enabled());
    EXPECT_EQ(processor.result(), before);
}

TEST(RVImageProcessorTest, ParametersByMapListAndContainer)
{
    RVImageProcessorSepia sepia;
    sepia.setStrength(80);
    // The bool in the pair tells whether the value is to be used. With false the 10 is ignored,
    // yet the earlier 80 does not stay either: the strength goes back to 50.
    sepia.setParameters(QMap<QString, QPair<QVariant, bool>> {{QStringLiteral("Strength"), {QVariant(10), false}}});
    EXPECT_EQ(sepia.parameterContainer().value(QStringLiteral("Strength")), QVariant(50));
    sepia.setParameters(QMap<QString, QPair<QVariant, bool>> {{QStringLiteral("Strength"), {QVariant(10), true}}});
    EXPECT_EQ(sepia.parameterContainer().value(QStringLiteral("Strength")), QVariant(10));

    QSharedPointer<RVParameterDescriptionAbstract> unknown(new RVParameterDescriptionNumber);
    unknown->setParameterName(QStringLiteral("Unknown"));
    unknown->setValue(3);
    QSharedPointer<RVParameterDescriptionAbstract> strength(new RVParameterDescriptionNumber);
    strength->setParameterName(QStringLiteral("Strength"));
    strength->setValue(70);
    // The unknown entry comes first on purpose: it must be skipped without being added, and the
    // strength after it must still be taken.
    sepia.setParameters(QList<QSharedPointer<RVParameterDescriptionAbstract>> {unknown, strength});
    EXPECT_FALSE(sepia.parameterContainer().contains(QStringLiteral("Unknown")));
    EXPECT_EQ(sepia.parameterContainer().value(QStringLiteral("Strength")), QVariant(70));

    // A replaced container replaces the enable parameter and the names with it.
    RVParameterDescriptionContainer other(QStringLiteral("Other"), QStringLiteral("OtherTag"));
    sepia.setParameters(other);
    EXPECT_EQ(sepia.parameterContainer().typeName(), QStringLiteral("Other"));
    EXPECT_FALSE(sepia.parameterContainer().contains(theEnabled));
    // Without an enable parameter in the container, enabled() answers false.
    EXPECT_FALSE(sepia.enabled());
}

TEST(RVImageProcessorTest, SlotsWorkThroughTheMetaObject)
{
    // QMetaType::type() gives UnknownType for a name that is not registered, so this fails if the
    // pointer type loses its registration.
    EXPECT_NE(QMetaType::type("RVImageProcessor*"), int(QMetaType::UnknownType));
    // Held as the base class, since the slots are looked up by name in the meta object at run
    // time.
    std::unique_ptr<RVImageProcessor> processor = std::make_unique<RVImageProcessorFlipVertical>(rvTestPicture(4, 2));
    QImage result;
    ASSERT_TRUE(QMetaObject::invokeMethod(processor.get(), "result", Q_RETURN_ARG(QImage, result)));
    // This flip swaps left and right: in a picture 4 wide, column 0 receives column 3 of the same
    // row.
    EXPECT_EQ(result.pixel(0, 0), rvTestPicture(4, 2).pixel(3, 0));
    QImage preview;
    // The argument type selects the overload. A QSize bounds the whole picture, so 4 x 2 within 2
    // x 2 becomes 2 x 1; the QRect call below cuts out 2 x 2 pixels at full size.
    ASSERT_TRUE(QMetaObject::invokeMethod(processor.get(), "generatePreview", Q_RETURN_ARG(QImage, preview),
                                          Q_ARG(QSize, QSize(2, 2))));
    EXPECT_EQ(preview.size(), QSize(2, 1));
    ASSERT_TRUE(QMetaObject::invokeMethod(processor.get(), "generatePreview", Q_RETURN_ARG(QImage, preview),
                                          Q_ARG(QRect, QRect(1, 0, 2, 2))));
    EXPECT_EQ(preview.size(), QSize(2, 2));
    // These two calls only have to resolve: invokeMethod returns false when the name or the
    // argument types do not match a slot.
    EXPECT_TRUE(QMetaObject::invokeMethod(processor.get(), "cancel"));
    EXPECT_TRUE(QMetaObject::invokeMethod(processor.get(), "setMaximumThreadCount", Q_ARG(int, 4)));
}

TEST(RVImageProcessorTest, SubProcessorProgressIsRelayed)
{
    RVTestRelay relay(rvTestPicture(3, 4));
    QSignalSpy progress(&relay, &RVImageProcessor::progress);
    const QImage image = relay.result();
    EXPECT_EQ(image, rvTestPicture(3, 4));
    // One report per row of the 3 x 4 picture. Rows count from 0, so the fourth report carries 3
    // as its value and 3 as its maximum, under the name of the inner shift and not of the relay.
    ASSERT_EQ(progress.count(), 4);
    EXPECT_EQ(progress.at(3), (QList<QVariant> {QStringLiteral("Shift"), QString(), 3, 3}));
}

TEST(RVImageProcessorTest, NamesPropertiesAndVisibleParametersOfEachEffect)
{
    // Expected values of one effect. The three pointers are null together for an effect that sets
    // no dynamic properties.
    struct Row
    {
        std::function<RVImageProcessor *()> make;
        const char *name;
        // Property names are case-sensitive and the effects use two spellings, toolTip and
        // ToolTip, so each row states its own.
        const char *toolTipProperty;
        const char *toolTip;
        const char *icon;
        bool visibleParameters;
    };
    const Row table[] = {
        {[] { return new RVImageProcessorFlipHorizontal; }, "Horizontal spiegeln", "toolTip",
         "Aktuelles Foto horizontal spiegeln ", "ico_fx_horiz_mirror", false},
        {[] { return new RVImageProcessorFlipVertical; }, "Vertikal spiegeln", "toolTip",
         "Aktuelles Foto vertikal spiegeln ", "ico_fx_vert_mirror", false},
        {[] { return new RVImageProcessorScale; }, "Skalieren", "toolTip", "Breite und Höhe des Fotos ändern ",
         "ico_scale", false},
        {[] { return new RVImageProcessorShift; }, "", nullptr, nullptr, nullptr, false},
        {[] { return new RVImageProcessorGrayscale; }, "Schwarzweiß", "ToolTip",
         "Foto in Schwarz-Weiß-Foto verwandeln ", "ico_black_white", false},
        {[] { return new RVImageProcessorSepia; }, "Sepia", "ToolTip", "Farben des Fotos in Sepiafarben umwandeln ",
         "ico_sepia", true},
        {[] { return new RVImageProcessorBlackWhite; }, "Tontrennung", "ToolTip", "Tontrennung", "ico_tone_seperation",
         false},
    };
    for (const Row &row : table) {
        const std::unique_ptr<RVImageProcessor> processor(row.make());
        const QString name = QString::fromUtf8(row.name);
        EXPECT_EQ(processor->effectName(), name);
        EXPECT_EQ(processor->parameterContainer().hasVisibleParameters(), row.visibleParameters) << row.name;
        // The check must come before the property lookups below, because this row has no property
        // name to pass to them.
        if (!row.toolTipProperty) {
            EXPECT_TRUE(processor->dynamicPropertyNames().isEmpty()) << row.name;
            continue;
        }
        // The other spelling must stay unset: property() returns an invalid QVariant for a name
        // that was never given.
        const char *otherToolTip = qstrcmp(row.toolTipProperty, "toolTip") == 0 ? "ToolTip" : "toolTip";
        EXPECT_EQ(processor->property(row.toolTipProperty).toString(), QString::fromUtf8(row.toolTip)) << row.name;
        EXPECT_FALSE(processor->property(otherToolTip).isValid()) << row.name;
        EXPECT_EQ(processor->property("IconName").toString(), QString::fromUtf8(row.icon)) << row.name;
    }
}

// Previews keep the reduced copy of a source, for every processor on it: a new source,
// another size, or the same image changed in place must not be previewed from an old copy.
TEST(RVImageProcessorTest, PreviewsFollowANewSourceAndSize)
{
    // The reference avoids generatePreview(): Qt reduces the source, and the effect then runs on
    // the reduction as an ordinary source.
    const auto freshPreview = [](const QImage &theSource, const QSize &theSize) {
        return RVImageProcessorSepia(theSource.scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)).result();
    };
    const QImage first = rvTestPicture(300, 200);
    QImage second = rvTestPicture(200, 300);
    second.fill(Qt::darkCyan);
    RVImageProcessorSepia sepia(first);
    EXPECT_EQ(sepia.generatePreview(QSize(60, 60)), freshPreview(first, QSize(60, 60)));
    // The same request again, which a kept reduction may answer; the picture must not differ from
    // the first time.
    EXPECT_EQ(sepia.generatePreview(QSize(60, 60)), freshPreview(first, QSize(60, 60)));
    EXPECT_EQ(sepia.generatePreview(QSize(90, 30)), freshPreview(first, QSize(90, 30)));
    // A new processor on the same image and size must get the same preview as the one before it.
    EXPECT_EQ(RVImageProcessorSepia(first).generatePreview(QSize(90, 30)), freshPreview(first, QSize(90, 30)));
    sepia.setSourceImage(second);
    // The bounds are those of the earlier request, but the source is now upright: 200 x 300 gives
    // 20 x 30 where 300 x 200 gave 45 x 30. An old reduction would show in both size and colour.
    EXPECT_EQ(sepia.generatePreview(QSize(90, 30)), freshPreview(second, QSize(90, 30)));

    QImage changing = rvTestPicture(300, 200);
    EXPECT_EQ(RVImageProcessorSepia(changing).generatePreview(QSize(60, 60)), freshPreview(changing, QSize(60, 60)));
    // Nothing else holds it now, so its pixels are written where they are.
    for (int y = 0; y < changing.height() / 2; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(changing.scanLine(y)), changing.width(), qRgb(200, 40, 40));
    // The upper half has a new colour by now, so a preview made from the earlier reduction would
    // differ from the reference.
    EXPECT_EQ(RVImageProcessorSepia(changing).generatePreview(QSize(60, 60)), freshPreview(changing, QSize(60, 60)));
}

// No one receives a preview's progress, and ImageMagick's reports cost it a tenth of its
// time (its dithering reports once per pixel); the result keeps them, for the progress shown
// and the cancel.
TEST(RVImageProcessorTest, OnlyTheResultReportsImageMagicksProgress)
{
    RVTestMonitorProbe probe(rvTestPicture(120, 80));
    const auto monitored = [](const QImage &theImage) {
        EXPECT_FALSE(theImage.isNull());
        // The argument has been evaluated by now, so its run is over. Resetting to -1 keeps an old
        // answer from passing for a run that never reached the probe.
        return RVTestMonitorProbeImpl::ourMonitored.exchange(-1);
    };
    EXPECT_EQ(monitored(probe.result()), 1);
    EXPECT_EQ(monitored(probe.generatePreview(QSize(60, 40))), 0);
    EXPECT_EQ(monitored(probe.generatePreview(QRect(10, 10, 30, 20))), 0);
    // A second result after the previews shows that they do not switch the monitor off for later
    // runs.
    EXPECT_EQ(monitored(probe.result()), 1);
}

#include "RVImageProcessorTest.moc"

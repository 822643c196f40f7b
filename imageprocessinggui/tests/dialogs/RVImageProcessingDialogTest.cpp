#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"

#include "guiwidgets/parameters/RVParameterDescriptionContainerWidget.h"
#include "imageprocessing/effects/tone/RVImageProcessorSepia.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCheckBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>

namespace {

QSharedPointer<RVImageProcessor> sepia()
{
    return QSharedPointer<RVImageProcessor>(new RVImageProcessorSepia);
}

QImage photo()
{
    const QImage image(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")));
    EXPECT_FALSE(image.isNull());
    return image;
}

QGraphicsScene *sceneOf(const QDialog &theDialog)
{
    return theDialog.findChild<QGraphicsView *>(QStringLiteral("graphicsView"))->scene();
}

QSlider *strengthSlider(const QDialog &theDialog)
{
    auto *slider = theDialog.findChild<RVParameterDescriptionContainerWidget *>()->findChild<QSlider *>();
    EXPECT_NE(slider, nullptr);
    return slider;
}

bool isFinite(const QTransform &theTransform)
{
    for (qreal value : {theTransform.m11(), theTransform.m12(), theTransform.m21(), theTransform.m22(),
                        theTransform.dx(), theTransform.dy()})
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace

TEST(RVImageProcessingDialogTest, ShowsTheEffectWithItsEditor)
{
    RVImageProcessingDialog dialog(photo(), sepia(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sepia"));
    EXPECT_NE(dialog.findChild<RVParameterDescriptionContainerWidget *>(), nullptr);
    auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("showNeverAgainCheckBox"));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(dialog.neverAgainCheckBoxChecked());
    dialog.enableShowNeverAgainCheckBox(true);
    box->setChecked(true);
    EXPECT_TRUE(dialog.neverAgainCheckBoxChecked());
    dialog.enableShowNeverAgainCheckBox(false);
    EXPECT_FALSE(dialog.neverAgainCheckBoxChecked());
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVImageProcessingDialog.png"))));
}

TEST(RVImageProcessingDialogTest, PreviewFillsTheAreaInOneDirectionAndIsCentred)
{
    QImage square(100, 100, QImage::Format_ARGB32);
    square.fill(Qt::red);
    RVImageProcessingDialog dialog(square, sepia(), nullptr);
    const QList<QGraphicsItem *> items = sceneOf(dialog)->items();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first()->sceneBoundingRect(), QRectF(53.5, 0, 320, 320));
}

TEST(RVImageProcessingDialogTest, EditorChangesReplaceThePreviewAndStayInTheProcessor)
{
    for (const int answer : {int(QDialogButtonBox::Ok), int(QDialogButtonBox::Cancel)}) {
        const QSharedPointer<RVImageProcessor> processor = sepia();
        RVImageProcessingDialog dialog(photo(), processor, nullptr);
        QSlider *slider = strengthSlider(dialog);
        ASSERT_NE(slider, nullptr);
        for (int i = 0; i < 20; ++i)
            slider->setValue(slider->minimum() + i % 2);
        slider->setValue(slider->minimum() + 7);
        EXPECT_EQ(sceneOf(dialog)->items().size(), 1);
        RVModalAnswer modal;
        modal.press(answer);
        EXPECT_EQ(dialog.exec(), answer == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(processor->parameterContainer().value(QStringLiteral("Strength")).toInt(), slider->value());
    }
}

TEST(RVImageProcessingDialogTest, DisabledParametersLeaveTheProcessorAlone)
{
    const QSharedPointer<RVImageProcessor> processor = sepia();
    processor->setParameters(QMap<QString, QPair<QVariant, bool>> {{QStringLiteral("Strength"), {33, true}}});
    const RVParameterDescriptionContainer before = processor->parameterContainer();
    RVImageProcessingDialog dialog(photo(), processor, nullptr, true);
    EXPECT_EQ(dialog.findChild<RVParameterDescriptionContainerWidget *>(), nullptr);
    RVModalAnswer modal;
    modal.press(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(processor->parameterContainer(), before);
}

TEST(RVImageProcessingDialogTest, NullPreviewGetsNoInfiniteScale)
{
    RVImageProcessingDialog dialog(QImage(), sepia(), nullptr);
    const QList<QGraphicsItem *> items = sceneOf(dialog)->items();
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(isFinite(items.first()->sceneTransform()));
}

/*
 * Builds editor widgets from parameter descriptions and drives them as a user or as calling code
 * would. inputWidget() returns an item whose map ties a parameter name to a control and one of its
 * Qt properties; values are read and written by name through that property, and the item's
 * changed() reports edits. The later tests take the slider on its own: a row with an inner slider
 * and a spin box that pass values to one another, so ranges, clamping and tracking decide what the
 * parts show. Those tests need a shown, active window for their key and mouse events.
 */
#include "guiwidgets/parameters/RVHorizontalSlider.h"
#include "guiwidgets/pickers/RVColorEdit.h"
#include "guiwidgets/pickers/RVColorListWidget.h"
#include "guiwidgets/tests/parameters/RVParameterFixtures.h"
#include "testsupport/RVGuiTestHelpers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QSize>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What an editor must offer for one parameter: the class of the mapped control, the property that
// carries the value, and the value read back right after construction. Where control is null, the
// other two fields are unused.
struct EditorKind
{
    const char *label;
    QSharedPointer<RVParameterDescriptionAbstract> parameter;
    const char *control; // class name of the mapped control; nullptr: no editor
    const char *property;
    QVariant shown;
};

TEST(RVParameterEditors, EveryKindGetsItsControlAndProperty)
{
    const EditorKind rows[] = {
        {"bool from the text false", rvParameter(QStringLiteral("p"), false, QStringLiteral("false")), "QCheckBox",
         "checked", false},
        {"bool", rvParameter(QStringLiteral("p"), false, true), "QCheckBox", "checked", true},
        {"colour", rvParameter(QStringLiteral("p"), QColor(), QColor(10, 120, 200)), "RVColorEdit", "color",
         QColor(10, 120, 200)},
        // The colour edit is handed an invalid colour, which it shows (and reports) as black.
        {"no colour", rvParameter(QStringLiteral("p"), QColor(), QStringLiteral("keine")), "RVColorEdit", "color",
         QColor(Qt::black)},
        {"colour list", rvParameter(QStringLiteral("p"), rvListVariant(), rvListVariant(rvColors(3))),
         "RVColorListWidget", "colorList", rvListVariant()},
        {"number", rvNumber(QStringLiteral("p"), 0, 555), "RVHorizontalSlider", "value", 56},
        {"string", rvParameter(QStringLiteral("p"), QString(), QStringLiteral("x")), nullptr, nullptr, QVariant()},
        {"size", rvParameter(QStringLiteral("p"), QSize(), QSize(1, 2)), nullptr, nullptr, QVariant()},
        {"plain int", rvParameter(QStringLiteral("p"), 0, 5), nullptr, nullptr, QVariant()},
    };
    for (const EditorKind &row : rows) {
        SCOPED_TRACE(row.label);
        // The item comes back without a parent, so the caller owns it and the scoped pointer
        // deletes it along with its controls.
        const QScopedPointer<RVParameterDescriptionWidgetItem> item(row.parameter->inputWidget());
        ASSERT_NE(item.data(), nullptr);
        EXPECT_EQ(item->parentWidget(), nullptr);
        auto *grid = qobject_cast<QGridLayout *>(item->layout());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->contentsMargins(), QMargins(0, 0, 0, 0));
        EXPECT_TRUE(item->parameterEnabled());
        if (!row.control) {
            EXPECT_TRUE(item->parameterMap().isEmpty());
            EXPECT_EQ(grid->count(), 0);
            // A kind without an editor still yields an item with an empty grid, but there is no
            // map entry for the checks below to look up.
            continue;
        }
        const auto map = item->parameterMap();
        ASSERT_EQ(map.keys(), QStringList {QStringLiteral("p")});
        EXPECT_STREQ(map.value(QStringLiteral("p")).first->metaObject()->className(), row.control);
        EXPECT_EQ(map.value(QStringLiteral("p")).second, QString::fromLatin1(row.property));
        EXPECT_TRUE(item->isAncestorOf(qobject_cast<QWidget *>(map.value(QStringLiteral("p")).first)));
        const QVariant shown = item->value(QStringLiteral("p"));
        // Lists are compared as RVColorList because a QVariant comparison isn't dependable for
        // this type. The expected list is empty: the property reports what the user picked, and
        // nothing has been clicked yet.
        if (row.shown.userType() == qMetaTypeId<RVColorList>()) {
            EXPECT_EQ(shown.value<RVColorList>(), row.shown.value<RVColorList>());
        } else {
            EXPECT_EQ(shown, row.shown);
        }
    }
}

TEST(RVParameterEditors, CheckBoxAndColourEditsSignalUserChanges)
{
    // The last shared pointer to the parameter goes away at the end of this statement, so the
    // editor has to work without its description from here on. The same holds for the colour
    // editor below.
    const QScopedPointer<RVParameterDescriptionWidgetItem> item(
        rvParameter(QStringLiteral("shadow"), false, false)->inputWidget());
    auto *box = item->findChild<QCheckBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("SHADOW"));
    QSignalSpy changed(item.data(), &RVParameterDescriptionWidgetItem::changed);
    box->click();
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(item->value(QStringLiteral("shadow")), QVariant(true));

    const QScopedPointer<RVParameterDescriptionWidgetItem> colorItem(
        rvParameter(QStringLiteral("color"), QColor(), QColor(Qt::red))->inputWidget());
    auto *edit = colorItem->findChild<RVColorEdit *>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->allowAlpha());
    auto *frame = colorItem->findChild<QGroupBox *>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("COLOR"));
    EXPECT_TRUE(frame->isFlat());
    EXPECT_FALSE(frame->isCheckable());
    auto *frameLayout = qobject_cast<QHBoxLayout *>(frame->layout());
    ASSERT_NE(frameLayout, nullptr);
    EXPECT_EQ(frameLayout->spacing(), 1);
    EXPECT_EQ(frameLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    QSignalSpy colorChanged(colorItem.data(), &RVParameterDescriptionWidgetItem::changed);
    // Emitting the signal by hand checks the connection from the edit to changed() without opening
    // a colour dialog. It doesn't set a colour in the edit, so no value is read back afterwards.
    Q_EMIT edit->colorChanged(QColor(Qt::blue));
    EXPECT_EQ(colorChanged.size(), 1);
}

TEST(RVParameterEditors, AColourListShowsTheValueAndReportsTheUsersChoice)
{
    const RVColorList colors = rvColors(3);
    const QScopedPointer<RVParameterDescriptionWidgetItem> item(
        rvParameter(QStringLiteral("palette"), rvListVariant(), rvListVariant(colors))->inputWidget());
    auto *list = item->findChild<RVColorListWidget *>();
    ASSERT_NE(list, nullptr);
    // The value's three colours appear as buttons. They are what the list offers, as distinct from
    // the colorList property, which holds the choice.
    const QList<QPushButton *> swatches = list->findChildren<QPushButton *>();
    ASSERT_EQ(swatches.size(), 3);
    QSignalSpy changed(item.data(), &RVParameterDescriptionWidgetItem::changed);
    swatches.at(1)->click();
    EXPECT_EQ(changed.size(), 1);
    // After a click the property holds a list with just the chosen colour. Writing this back into
    // the parameter would therefore replace the palette of three by a list of one.
    const RVColorList chosen = item->value(QStringLiteral("palette")).value<RVColorList>();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first(), colors.at(1));
}

// The editor works on the user-visible scale from end to end: its limits are 0 and 100, not 0 and
// 1000, and the 30 written through the map below is a UI value as well.
TEST(RVParameterEditors, TheNumberEditorShowsTheUserVisibleScale)
{
    const auto width = rvNumber(QStringLiteral("width"), 0.0, 555.0);
    // The unit must be set before inputWidget() runs, as the suffix of the spin box is taken from
    // it while the editor is built.
    width->setUIUnit(QStringLiteral("%"));
    ASSERT_EQ(width->uiValue(), QVariant(55.5));
    const QScopedPointer<RVParameterDescriptionWidgetItem> item(width->inputWidget());
    auto *slider = item->findChild<RVHorizontalSlider *>(QStringLiteral("widthSlider"));
    ASSERT_NE(slider, nullptr);
    auto *spin = slider->findChild<QSpinBox *>();
    auto *inner = slider->findChild<QSlider *>();
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(spin->maximum(), 100);
    EXPECT_EQ(inner->value(), 56);
    EXPECT_EQ(spin->value(), 56);
    EXPECT_EQ(slider->value(), 56);
    EXPECT_EQ(slider->singleStep(), 1);
    EXPECT_FALSE(slider->hasTracking());
    EXPECT_EQ(spin->suffix(), QStringLiteral("%"));
    EXPECT_EQ(spin->minimumWidth(), 60);

    auto *frame = item->findChild<QGroupBox *>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("WIDTH"));
    auto *frameLayout = qobject_cast<QVBoxLayout *>(frame->layout());
    ASSERT_NE(frameLayout, nullptr);
    EXPECT_EQ(frameLayout->spacing(), 1);
    EXPECT_EQ(frameLayout->contentsMargins(), QMargins(3, 3, 3, 3));
    EXPECT_EQ(frameLayout->itemAt(0)->alignment(), Qt::AlignTop);

    // Written through the map: all three parts move, changed() once.
    QSignalSpy changed(item.data(), &RVParameterDescriptionWidgetItem::changed);
    item->setValue(QStringLiteral("width"), 30);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(inner->value(), 30);
    EXPECT_EQ(spin->value(), 30);
    EXPECT_EQ(item->value(QStringLiteral("width")), QVariant(30));

    // A name that isn't in the map is ignored on writing and gives an invalid variant on reading,
    // with no further changed().
    item->setValue(QStringLiteral("other"), 10);
    EXPECT_FALSE(item->value(QStringLiteral("other")).isValid());
    EXPECT_EQ(changed.size(), 1);
}

// Doubles have to be brought into the int range of a slider. Without a range the limits become 0
// and INT_MAX and a NaN value lands on 0; with limits of plus and minus 1e300 the minimum
// saturates at INT_MIN, and a value equal to that minimum follows it.
TEST(RVParameterEditors, SliderBoundsAreDefinedWithoutAnyRange)
{
    RVParameterDescriptionNumber bare;
    bare.setParameterName(QStringLiteral("n"));
    bare.setDefaultValue(0.0);
    bare.setValue(std::numeric_limits<double>::quiet_NaN());
    const QScopedPointer<RVParameterDescriptionWidgetItem> item(bare.inputWidget());
    auto *slider = item->findChild<RVHorizontalSlider *>(QStringLiteral("nSlider"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), INT_MAX);
    EXPECT_EQ(slider->value(), 0);

    bare.setValue(-1e300);
    bare.setRange(-1e300, 1e300);
    // A second editor is needed to see the new range, since an editor takes its limits from the
    // parameter when it is built.
    const QScopedPointer<RVParameterDescriptionWidgetItem> wide(bare.inputWidget());
    auto *wideSlider = wide->findChild<RVHorizontalSlider *>();
    EXPECT_EQ(wideSlider->minimum(), INT_MIN);
    EXPECT_EQ(wideSlider->value(), INT_MIN);
}

// Covers a state that is easy to misread: the frame's check mark starts from the parameter's
// enabled state, but the item's own flag starts as true regardless. The two disagree until the
// user toggles the frame.
TEST(RVParameterEditors, TheOwnSwitchStartsOnWhateverTheParameterSays)
{
    const auto opacity = rvNumber(QStringLiteral("opacity"), 1000, 250);
    opacity->setCheckable(true);
    opacity->setEnabled(false);
    const QScopedPointer<RVParameterDescriptionWidgetItem> item(opacity->inputWidget());
    auto *frame = item->findChild<QGroupBox *>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isCheckable());
    EXPECT_FALSE(frame->isChecked());
    EXPECT_FALSE(frame->isFlat());
    EXPECT_TRUE(item->parameterEnabled());

    QSignalSpy changed(item.data(), &RVParameterDescriptionWidgetItem::changed);
    // The first key press checks the frame and sets the flag to true, which it already was, so
    // changed() stays silent. The second one turns the flag to false and is reported once.
    QTest::keyClick(frame, Qt::Key_Space);
    EXPECT_TRUE(frame->isChecked());
    EXPECT_TRUE(item->parameterEnabled());
    EXPECT_EQ(changed.size(), 0) << "the flag did not change";
    QTest::keyClick(frame, Qt::Key_Space);
    EXPECT_FALSE(frame->isChecked());
    EXPECT_FALSE(item->parameterEnabled());
    EXPECT_EQ(changed.size(), 1);
    // Setting the flag to the value it already has emits nothing, which keeps an echo from being
    // counted as an edit.
    item->setParameterEnabled(false);
    EXPECT_EQ(changed.size(), 1);
}

TEST(RVParameterEditors, TheItemParentsItsContentWidget)
{
    RVParameterDescriptionWidgetItem item;
    EXPECT_EQ(item.widget(), nullptr);
    // Allocated with new because setWidget() makes the item its parent, and the item deletes its
    // children when it goes out of scope.
    auto *content = new QWidget;
    item.setWidget(content);
    EXPECT_EQ(item.widget(), content);
    EXPECT_EQ(content->parentWidget(), &item);

    QObject control;
    control.setProperty("level", 3);
    item.insertParameterToPropertyMap(QStringLiteral("a"), {&control, QStringLiteral("level")});
    // A second entry under the same name replaces the first: "neu" arrives in objectName, and the
    // map still has one entry. The control can be any QObject, as the item reaches it through a
    // property name.
    item.insertParameterToPropertyMap(QStringLiteral("a"), {&control, QStringLiteral("objectName")});
    item.setValue(QStringLiteral("a"), QStringLiteral("neu"));
    EXPECT_EQ(control.objectName(), QStringLiteral("neu"));
    EXPECT_EQ(item.parameterMap().size(), 1);
}

// Holds a bare slider in a real window, with pointers to its two inner parts. The pointers are
// borrowed; the parts belong to the slider.
class RVHorizontalSliderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        slider.resize(300, 40);
        slider.show();
        QApplication::setActiveWindow(&slider);
        // Keyboard focus depends on the window being active. A fatal failure in SetUp() makes
        // GoogleTest skip the test body, so the tests can use inner and spin without checking them
        // for null.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&slider));
        inner = slider.findChild<QSlider *>();
        spin = slider.findChild<QSpinBox *>();
        ASSERT_NE(inner, nullptr);
        ASSERT_NE(spin, nullptr);
    }

    // Asks the style where the handle is drawn, since its place and size vary between styles. The
    // option is filled from the slider's present state, so call this after the range and value are
    // set and before a press.
    QPoint handleCenter() const
    {
        QStyleOptionSlider option;
        option.initFrom(inner);
        option.orientation = inner->orientation();
        option.minimum = inner->minimum();
        option.maximum = inner->maximum();
        option.sliderPosition = inner->sliderPosition();
        option.sliderValue = inner->value();
        option.singleStep = inner->singleStep();
        option.pageStep = inner->pageStep();
        option.tickPosition = inner->tickPosition();
        option.subControls = QStyle::SC_All;
        return inner->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, inner).center();
    }

    // Sends the event straight to the inner slider and returns once it is handled, so expectations
    // can follow at once. theButtons is the state after the event: the left button for a press or
    // a move while dragging, none for a release. A move has no causing button, hence NoButton
    // there.
    void mouse(QEvent::Type theType, const QPoint &thePosition, Qt::MouseButtons theButtons)
    {
        QMouseEvent event(theType, thePosition, inner->mapToGlobal(thePosition),
                          theType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, theButtons, Qt::NoModifier);
        QApplication::sendEvent(inner, &event);
    }

    RVHorizontalSlider slider;
    QSlider *inner = nullptr;
    QSpinBox *spin = nullptr;
};

TEST_F(RVHorizontalSliderTest, BuildsASliderAndASpinBoxInOneRow)
{
    auto *row = qobject_cast<QHBoxLayout *>(slider.layout());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->spacing(), 6);
    EXPECT_EQ(row->contentsMargins(), QMargins(4, 4, 4, 4));
    EXPECT_EQ(row->itemAt(0)->widget(), inner);
    EXPECT_EQ(row->itemAt(1)->widget(), spin);
    EXPECT_EQ(inner->orientation(), Qt::Horizontal);

    // setRange leaves the spin box at its own 0..99, and the spin box pulls a larger value
    // back; setMinimum/setMaximum move all three.
    slider.setRange(0, 500);
    EXPECT_EQ(slider.maximum(), 500);
    EXPECT_EQ(spin->maximum(), 99);
    slider.setValue(300);
    EXPECT_EQ(spin->value(), 99);
    EXPECT_EQ(inner->value(), 99);
    slider.setMaximum(400);
    slider.setMinimum(-5);
    EXPECT_EQ(spin->maximum(), 400);
    EXPECT_EQ(inner->minimum(), -5);
    slider.setValue(300);
    EXPECT_EQ(spin->value(), 300);
    EXPECT_EQ(slider.property("value"), QVariant(300));

    QSignalSpy valueChanged(&slider, &QAbstractSlider::valueChanged);
    // Writing the property acts like setValue(): three parts move, yet listeners hear valueChanged
    // once.
    slider.setProperty("value", 120);
    EXPECT_EQ(valueChanged.size(), 1);
    EXPECT_EQ(inner->value(), 120);
    EXPECT_EQ(spin->value(), 120);
    EXPECT_EQ(slider.value(), 120);

    slider.setUnit(QStringLiteral(" px"));
    EXPECT_EQ(spin->suffix(), QStringLiteral(" px"));
    slider.setOrientation(Qt::Vertical);
    EXPECT_EQ(inner->orientation(), Qt::Vertical);
}

TEST_F(RVHorizontalSliderTest, TypingIsNotOverwrittenBySliderEchoes)
{
    // The inner slider starts at 10, the spin box may go lower: its echo of a clamped
    // value must not replace the digit being typed.
    slider.setRange(10, 99);
    slider.setValue(60);
    spin->setFocus();
    ASSERT_TRUE(spin->hasFocus());
    QSignalSpy valueChanged(&slider, &QAbstractSlider::valueChanged);
    // Selecting the text first makes the 5 replace the old 60 instead of being added to it.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("50"));
    EXPECT_EQ(spin->value(), 50);
    EXPECT_EQ(inner->value(), 50);
    EXPECT_EQ(slider.property("value"), QVariant(50));
    // After the first key the spin box holds 5, which the slider raises to its minimum and reports
    // as 10. The spin box must keep its 5, so that the second key makes 50 and the slider reports
    // that as well.
    EXPECT_EQ(rvFirstArguments<int>(valueChanged), (QList<int> {10, 50}));
}

TEST_F(RVHorizontalSliderTest, WithoutTrackingADragChangesTheValueOnRelease)
{
    // setMaximum() is used rather than setRange() because it also lifts the spin box to 100; with
    // its limit of 99 a drag to the far end could be pulled back.
    slider.setMaximum(100);
    slider.setTracking(false);
    QSignalSpy valueChanged(&slider, &QAbstractSlider::valueChanged);
    const QPoint start = handleCenter();
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    ASSERT_TRUE(inner->isSliderDown());
    // Two moves with the button held, to the middle and then close to the right end, give the drag
    // an intermediate position that must not be reported either.
    mouse(QEvent::MouseMove, QPoint(inner->width() / 2, start.y()), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPoint(inner->width() - 2, start.y()), Qt::LeftButton);
    // Read before the release, because this position is what the release has to turn into the
    // value. The exact number depends on the style's handle size, so the test requires just more
    // than 50.
    const int dragged = inner->sliderPosition();
    EXPECT_GT(dragged, 50);
    EXPECT_EQ(spin->value(), dragged) << "the spin box follows the drag";
    EXPECT_EQ(valueChanged.size(), 0);
    // During the drag the spin box and the value property disagree on purpose: one previews the
    // position, the other keeps the last committed value of 0.
    EXPECT_EQ(slider.property("value"), QVariant(0));

    mouse(QEvent::MouseButtonRelease, QPoint(inner->width() - 2, start.y()), Qt::NoButton);
    // The list comparison checks the number of signals too: one valueChanged for the whole drag,
    // carrying the final position.
    EXPECT_EQ(rvFirstArguments<int>(valueChanged), QList<int> {dragged});
    EXPECT_EQ(slider.property("value"), QVariant(dragged));
}

} // namespace

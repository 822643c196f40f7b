#include "guiwidgets/parameters/RVParameterDescriptionContainerWidget.h"

#include "guiwidgets/parameters/RVHorizontalSlider.h"
#include "guiwidgets/parameters/RVWidgetActionParameterDescriptionContainer.h"
#include "guiwidgets/pickers/RVColorListWidget.h"
#include "guiwidgets/tests/parameters/RVParameterFixtures.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVStagedResources.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

/// The widget of theEditor's editor item for theName, found by the control's type.
template <typename Control>
Control *control(QWidget *theEditor, const QString &theName = QString())
{
    return theName.isEmpty() ? theEditor->findChild<Control *>() : theEditor->findChild<Control *>(theName);
}

TEST(RVParameterDescriptionContainerWidget, LaysOutEveryVisibleParameterAtItsPosition)
{
    RVStagedResources resources;
    RVParameterDescriptionContainer container = rvMixedContainer();
    container.add(rvParameter(QStringLiteral("hidden"), false, true));
    container[QStringLiteral("hidden")]->setUIVisiblity(false);
    container.add(rvParameter(QStringLiteral("note"), QString(), QStringLiteral("ohne Editor")));

    RVParameterDescriptionContainerWidget editor(container);
    EXPECT_EQ(editor.parentWidget(), nullptr);
    EXPECT_EQ(editor.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(editor.findChild<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly), nullptr);
    auto *grid = qobject_cast<QGridLayout *>(editor.layout());
    ASSERT_NE(grid, nullptr);
    const QStringList shown = {QStringLiteral("shadow"), QStringLiteral("color"), QStringLiteral("palette"),
                               QStringLiteral("width"), QStringLiteral("opacity")};
    for (const QString &name : shown) {
        const QPoint position = container.position(name);
        QLayoutItem *cell = grid->itemAtPosition(position.x(), position.y());
        ASSERT_NE(cell, nullptr) << qPrintable(name);
        auto *item = qobject_cast<RVParameterDescriptionWidgetItem *>(cell->widget());
        ASSERT_NE(item, nullptr) << qPrintable(name);
        EXPECT_TRUE(item->parameterMap().contains(name));
    }
    EXPECT_EQ(grid->itemAtPosition(container.position(QStringLiteral("hidden")).x(), 0), nullptr);
    EXPECT_EQ(editor.findChildren<RVParameterDescriptionWidgetItem *>().size(), 6) << "the text gets an empty item";
    // Nothing edited: every value comes back, but a colour list hands back the colours
    // switched on, none here.
    const RVParameterDescriptionContainer unedited = editor.parameters();
    for (const QString &name : container.parameterNames()) {
        if (name != QStringLiteral("palette")) {
            EXPECT_TRUE(*unedited.parameter(name) == *container.parameter(name)) << qPrintable(name);
        }
    }
    EXPECT_TRUE(unedited.value(QStringLiteral("palette")).value<RVColorList>().isEmpty());

    editor.resize(editor.sizeHint().expandedTo(QSize(420, 0)));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    const QImage shot = editor.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(
        shot.save(RVStagedResources::screenshotPath(QStringLiteral("RVParameterDescriptionContainerWidget.png"))));
}

TEST(RVParameterDescriptionContainerWidget, HandsBackTheEditedValues)
{
    const RVParameterDescriptionContainer container = rvMixedContainer();
    RVParameterDescriptionContainerWidget editor(container);
    QSignalSpy changed(&editor, &RVParameterDescriptionContainerWidget::changed);

    control<QCheckBox>(&editor)->click();
    QTest::keyClick(control<RVHorizontalSlider>(&editor, QStringLiteral("widthSlider"))->findChild<QSlider *>(),
                    Qt::Key_Right);
    control<RVColorListWidget>(&editor)->findChildren<QPushButton *>().at(2)->click();
    EXPECT_EQ(changed.size(), 3);

    const RVParameterDescriptionContainer edited = editor.parameters();
    EXPECT_EQ(edited.value(QStringLiteral("shadow")), QVariant(false));
    EXPECT_EQ(edited.value(QStringLiteral("width")), QVariant(560)) << "UI 56 maps back to 560";
    EXPECT_EQ(edited.value(QStringLiteral("color")), QVariant(QColor(10, 120, 200)));
    const RVColorList palette = edited.value(QStringLiteral("palette")).value<RVColorList>();
    ASSERT_EQ(palette.size(), 1);
    EXPECT_EQ(palette.first(), rvColors(3).at(2));
    // Never switched by the user, the unchecked opacity still counts as on.
    EXPECT_EQ(edited.value(QStringLiteral("opacity")), QVariant(250));
    EXPECT_EQ(container.value(QStringLiteral("width")), QVariant(550)) << "the editor never writes by itself";
    EXPECT_EQ(editor.parameters().value(QStringLiteral("width")), QVariant(560));
}

TEST(RVParameterDescriptionContainerWidget, ASwitchedOffParameterComesBackWithItsDefault)
{
    RVParameterDescriptionContainer container = rvMixedContainer();
    container[QStringLiteral("opacity")]->setEnabled(true);
    RVParameterDescriptionContainerWidget editor(container);
    auto *slider = control<RVHorizontalSlider>(&editor, QStringLiteral("opacitySlider"));
    ASSERT_NE(slider, nullptr);
    auto *frame = qobject_cast<QGroupBox *>(slider->parentWidget());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isChecked());
    QSignalSpy changed(&editor, &RVParameterDescriptionContainerWidget::changed);
    QTest::keyClick(frame, Qt::Key_Space);
    EXPECT_FALSE(frame->isChecked());
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(slider->property("value"), QVariant(25));
    EXPECT_EQ(editor.parameters().value(QStringLiteral("opacity")), QVariant(1000));
}

TEST(RVParameterDescriptionContainerWidget, ACheckableContainerGetsTheOnOffBox)
{
    RVParameterDescriptionContainer container = rvMixedContainer();
    container.setCheckable(true);
    RVParameterDescriptionContainerWidget editor(container);
    auto *onOff = editor.findChild<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(onOff, nullptr);
    EXPECT_EQ(onOff->title(), QStringLiteral("An/Aus"));
    EXPECT_TRUE(onOff->isCheckable());
    EXPECT_FALSE(onOff->isChecked());
    EXPECT_EQ(onOff->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(qobject_cast<QGridLayout *>(onOff->layout()), nullptr);
    EXPECT_EQ(editor.layout()->itemAt(0)->widget(), onOff);

    QSignalSpy changed(&editor, &RVParameterDescriptionContainerWidget::changed);
    QTest::keyClick(onOff, Qt::Key_Space);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(editor.parameters().checked());

    RVParameterDescriptionContainer off = editor.parameters();
    off.setChecked(false);
    editor.update(off);
    EXPECT_FALSE(onOff->isChecked());
    EXPECT_EQ(changed.size(), 1) << "update() does not signal the box";
}

TEST(RVParameterDescriptionContainerWidget, UpdateShowsNewValues)
{
    const RVParameterDescriptionContainer container = rvMixedContainer();
    RVParameterDescriptionContainerWidget editor(container);
    editor.setCursor(Qt::WaitCursor);

    RVParameterDescriptionContainer next = container;
    next.setValue(QStringLiteral("shadow"), false);
    next.setValue(QStringLiteral("color"), QColor(Qt::green));
    // A double UI value of 55.5 is shown as 56 and read back as 56.
    next.setValue(QStringLiteral("width"), 555.4);
    next[QStringLiteral("width")]->setDefaultValue(0.0);
    RVColorList palette = rvColors(3);
    palette.setSelected(palette.at(1));
    next.setValue(QStringLiteral("palette"), rvListVariant(palette));
    next.add(rvParameter(QStringLiteral("extra"), false, true));
    editor.update(next);

    EXPECT_FALSE(control<QCheckBox>(&editor)->isChecked());
    EXPECT_EQ(control<RVHorizontalSlider>(&editor, QStringLiteral("widthSlider"))->value(), 56);
    const QList<QPushButton *> swatches = control<RVColorListWidget>(&editor)->findChildren<QPushButton *>();
    ASSERT_EQ(swatches.size(), 3);
    EXPECT_TRUE(swatches.at(1)->isChecked()) << "the list's selected colour is switched on";
    EXPECT_EQ(editor.cursor().shape(), Qt::ArrowCursor);

    const RVParameterDescriptionContainer shown = editor.parameters();
    EXPECT_EQ(shown.value(QStringLiteral("shadow")), QVariant(false));
    EXPECT_EQ(shown.value(QStringLiteral("color")), QVariant(QColor(Qt::green)));
    EXPECT_EQ(shown.value(QStringLiteral("width")), QVariant(560.0));
    const RVColorList chosen = shown.value(QStringLiteral("palette")).value<RVColorList>();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first(), rvColors(3).at(1));
    EXPECT_EQ(editor.findChildren<RVParameterDescriptionWidgetItem *>().size(), 5) << "no item for the extra";

    editor.update(QStringLiteral("missing"));
}

TEST(RVParameterDescriptionContainerWidget, EditorsOfOneCellShareIt)
{
    RVParameterDescriptionContainer container;
    container.add(rvNumber(QStringLiteral("a"), 0, 10), 0, 0);
    container.add(rvNumber(QStringLiteral("b"), 0, 20), 0, 0);
    for (const QString &name : container.parameterNames())
        container[name]->setUIVisiblity(false);
    RVParameterDescriptionContainerWidget empty(container);
    EXPECT_TRUE(empty.findChildren<RVParameterDescriptionWidgetItem *>().isEmpty());
    EXPECT_TRUE(empty.parameters() == container);

    for (const QString &name : container.parameterNames())
        container[name]->setUIVisiblity(true);
    RVParameterDescriptionContainerWidget shared(container);
    auto *grid = qobject_cast<QGridLayout *>(shared.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->count(), 2);
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->columnCount(), 1);
}

/// Records what the action reports through the receiver and member of its constructor.
class RVContainerReceiver : public QObject
{
    Q_OBJECT

public:
    QList<RVParameterDescriptionContainer> received;

public Q_SLOTS:
    void take(const RVParameterDescriptionContainer &theContainer) { received << theContainer; }
};

class RVWidgetActionParameterDescriptionContainerTest : public ::testing::Test
{
protected:
    RVWidgetActionParameterDescriptionContainerTest()
    {
        container.add(rvNumber(QStringLiteral("x"), 0, 100));
        container.add(rvNumber(QStringLiteral("y"), 0, 200));
        action = new RVWidgetActionParameterDescriptionContainer(&window, container, &receiver,
                                                                 SLOT(take(RVParameterDescriptionContainer)));
        menu.addAction(action);
        toolBar.addAction(action);
        inMenu = menu.findChild<RVParameterDescriptionContainerWidget *>();
        inToolBar = toolBar.findChild<RVParameterDescriptionContainerWidget *>();
    }

    static QSlider *innerSlider(QWidget *theEditor, const QString &theName)
    {
        return theEditor->findChild<RVHorizontalSlider *>(theName + QStringLiteral("Slider"))->findChild<QSlider *>();
    }

    RVParameterDescriptionContainer container {QStringLiteral("Effekt")};
    QWidget window;
    QMenu menu;
    QToolBar toolBar;
    RVContainerReceiver receiver;
    RVWidgetActionParameterDescriptionContainer *action = nullptr;
    QPointer<RVParameterDescriptionContainerWidget> inMenu;
    QPointer<RVParameterDescriptionContainerWidget> inToolBar;
};

TEST_F(RVWidgetActionParameterDescriptionContainerTest, AChangeInOneWidgetShowsInTheOther)
{
    ASSERT_FALSE(inMenu.isNull());
    ASSERT_FALSE(inToolBar.isNull());
    EXPECT_EQ(inToolBar->parentWidget(), &toolBar) << "no title: the bare editor";
    QSignalSpy changed(action, &RVWidgetActionParameterDescriptionContainer::changed);

    QTest::keyClick(innerSlider(inToolBar, QStringLiteral("x")), Qt::Key_Right);
    EXPECT_EQ(innerSlider(inMenu, QStringLiteral("x"))->value(), 11);
    EXPECT_EQ(action->parameters().value(QStringLiteral("x")), QVariant(110));
    ASSERT_GE(changed.size(), 1);
    for (const RVParameterDescriptionContainer &emitted : rvFirstArguments<RVParameterDescriptionContainer>(changed))
        EXPECT_TRUE(emitted == action->parameters());
    ASSERT_EQ(receiver.received.size(), changed.size());
    EXPECT_TRUE(receiver.received.last() == action->parameters());
}

TEST_F(RVWidgetActionParameterDescriptionContainerTest, EveryEmissionCarriesTheSameNewSettings)
{
    QSignalSpy changed(action, &RVWidgetActionParameterDescriptionContainer::changed);
    RVParameterDescriptionContainer next = container;
    next.setValue(QStringLiteral("x"), 300);
    next.setValue(QStringLiteral("y"), 400);
    action->setParameters(next);

    ASSERT_GE(changed.size(), 1);
    for (const RVParameterDescriptionContainer &emitted : rvFirstArguments<RVParameterDescriptionContainer>(changed))
        EXPECT_TRUE(emitted == next);
    EXPECT_TRUE(action->parameters() == next);
    for (QWidget *editor : {static_cast<QWidget *>(inMenu), static_cast<QWidget *>(inToolBar)}) {
        EXPECT_EQ(innerSlider(editor, QStringLiteral("x"))->value(), 30);
        EXPECT_EQ(innerSlider(editor, QStringLiteral("y"))->value(), 40);
    }
}

TEST_F(RVWidgetActionParameterDescriptionContainerTest, ADestroyedWidgetIsForgotten)
{
    delete inToolBar.data();
    ASSERT_TRUE(inToolBar.isNull());
    RVParameterDescriptionContainer next = container;
    next.setValue(QStringLiteral("x"), 700);
    action->setParameters(next);
    EXPECT_EQ(innerSlider(inMenu, QStringLiteral("x"))->value(), 70);
    action->removeWatchedWidget(&window);
}

TEST_F(RVWidgetActionParameterDescriptionContainerTest, QueuedReceiversGetTheContainer)
{
    QList<RVParameterDescriptionContainer> queued;
    QObject context;
    QObject::connect(
        action, &RVWidgetActionParameterDescriptionContainer::changed, &context,
        [&queued](const RVParameterDescriptionContainer &theContainer) { queued << theContainer; },
        Qt::QueuedConnection);
    RVParameterDescriptionContainer next = container;
    next.setValue(QStringLiteral("y"), 900);
    action->setParameters(next);
    EXPECT_TRUE(queued.isEmpty());
    QApplication::processEvents();
    ASSERT_EQ(queued.size(), 1);
    EXPECT_EQ(queued.first().value(QStringLiteral("y")), QVariant(900));
}

TEST(RVWidgetActionParameterDescriptionContainer, ATitlePutsALabelAboveTheEditor)
{
    QWidget window;
    RVParameterDescriptionContainer container;
    container.add(rvParameter(QStringLiteral("on"), false, true));
    auto *action = new RVWidgetActionParameterDescriptionContainer(&window, container);
    action->setProperty("title", QStringLiteral("Schatten"));
    QToolBar toolBar;
    toolBar.addAction(action);
    auto *editor = toolBar.findChild<RVParameterDescriptionContainerWidget *>();
    ASSERT_NE(editor, nullptr);
    QWidget *titled = editor->parentWidget();
    ASSERT_NE(titled, &toolBar);
    EXPECT_EQ(titled->parentWidget(), &toolBar);
    auto *column = qobject_cast<QVBoxLayout *>(titled->layout());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->contentsMargins(), QMargins(0, 5, 0, 0));
    EXPECT_EQ(column->spacing(), 0);
    auto *label = qobject_cast<QLabel *>(column->itemAt(0)->widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Schatten"));
    EXPECT_EQ(label->indent(), 15);
    EXPECT_EQ(column->itemAt(1)->widget(), editor);
}

} // namespace

#include "RVParameterDescriptionContainerWidgetTest.moc"

#include "guiwidgets/controls/RVElidingCheckBox.h"
#include "guiwidgets/controls/RVElidingComboBox.h"
#include "guiwidgets/controls/RVElidingRadioButton.h"
#include "testsupport/RVStagedResources.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

const QString LONG = QStringLiteral("QR Code einfügen (1,99 € für Online-Speicherung)");
const QChar ELLIPSIS(0x2026);

/// theControl beside a label that takes what the row has left, in a row of theWidth.
class Row
{
public:
    explicit Row(QWidget *theControl)
    {
        auto *layout = new QHBoxLayout(&myWindow);
        layout->addWidget(theControl);
        layout->addWidget(new QLabel(QStringLiteral("Filmstreifen zeichnen")), 1);
    }
    void show(int theWidth)
    {
        myWindow.resize(theWidth, 40);
        myWindow.show();
        QApplication::processEvents();
    }
    QWidget myWindow;
};

template <typename Control>
void checkElision(Row &row, Control *theControl, const QString &theText, const QString &theName)
{
    // Wide: the whole text, and no tool tip to repeat it.
    row.show(theControl->sizeHint().width() * 2);
    EXPECT_GE(theControl->width(), theControl->sizeHint().width());
    EXPECT_EQ(theControl->shownText(), theText);
    EXPECT_TRUE(row.myWindow.grab().save(RVStagedResources::screenshotPath(theName + QStringLiteral("_wide.png"))));
    EXPECT_EQ(theControl->toolTip(), QString());
    // Narrow: elided, not cut, and the tool tip reads it whole.
    row.show(theControl->sizeHint().width() / 2);
    EXPECT_LT(theControl->width(), theControl->sizeHint().width());
    EXPECT_TRUE(theControl->shownText().endsWith(ELLIPSIS)) << theControl->shownText().toStdString();
    EXPECT_TRUE(row.myWindow.grab().save(RVStagedResources::screenshotPath(theName + QStringLiteral("_narrow.png"))));
    EXPECT_EQ(theControl->toolTip(), theText);
    // Wide again: the tool tip goes with the ellipsis; one the caller set stays at any width.
    row.show(theControl->sizeHint().width() * 2);
    row.myWindow.grab();
    EXPECT_EQ(theControl->toolTip(), QString());
    theControl->setToolTip(QStringLiteral("Hilfe"));
    row.show(theControl->sizeHint().width() / 2);
    row.myWindow.grab();
    EXPECT_EQ(theControl->toolTip(), QStringLiteral("Hilfe"));
}

} // namespace

TEST(RVElidingControlsTest, CheckBoxElidesWithItsWholeTextAsToolTip)
{
    auto *box = new RVElidingCheckBox;
    box->setText(LONG);
    EXPECT_LT(box->minimumSizeHint().width(), box->sizeHint().width() / 2);
    Row row(box);
    checkElision(row, box, LONG, QStringLiteral("eliding_checkbox"));
}

TEST(RVElidingControlsTest, RadioButtonElidesWithItsWholeTextAsToolTip)
{
    // A literal "&" is written "&&" in a button's text; it reads, and is elided, as one.
    const QString place = QStringLiteral("bei Fotostudio Meier & Söhne am Marktplatz abgeben / Produkte abholen.");
    auto *button = new RVElidingRadioButton;
    button->setText(QString(place).replace(QLatin1Char('&'), QLatin1String("&&")));
    EXPECT_EQ(button->plainText(), place);
    EXPECT_LT(button->minimumSizeHint().width(), button->sizeHint().width() / 2);
    Row row(button);
    checkElision(row, button, place, QStringLiteral("eliding_radiobutton"));
}

TEST(RVElidingControlsTest, ComboBoxElidesItsCurrentEntryWithItsWholeTextAsToolTip)
{
    auto *list = new RVElidingComboBox;
    list->addItems({QStringLiteral("Standardproduktion und Standardversand"), QStringLiteral("Express")});
    EXPECT_LT(list->minimumSizeHint().width(), list->sizeHint().width() / 2);
    Row row(list);
    checkElision(row, list, list->itemText(0), QStringLiteral("eliding_combobox"));
    // A short entry fits the narrow list whole.
    list->setToolTip(QString());
    list->setCurrentIndex(1);
    row.myWindow.grab();
    EXPECT_EQ(list->shownText(), QStringLiteral("Express"));
    EXPECT_EQ(list->toolTip(), QString());
}

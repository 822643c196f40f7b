#include "core/log/RVStyleSheetWarnings.h"

#include "testsupport/RVMessageCapture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

/// A container whose sheet names a property Qt does not know, over theLabels labels, styled.
void styleContainer(int theLabels)
{
    QWidget container;
    container.setStyleSheet(QStringLiteral("* {\n\tborder-type: none;\n}"));
    auto *layout = new QVBoxLayout(&container);
    for (int i = 0; i < theLabels; ++i)
        layout->addWidget(new QLabel(QString::number(i)));
    container.show();
    QCoreApplication::processEvents();
    container.grab();
}

} // namespace

TEST(RVStyleSheetWarningsTest, AnUnknownPropertyIsReportedOnceHoweverManyWidgetsItStyles)
{
    const QString unknown = QStringLiteral("Unknown property border-type");
    // Qt writes them at the debug level.
    const RVMessageCapture log(QtDebugMsg);
    // Qt alone repeats it for the widgets below the container.
    styleContainer(4);
    const int unfiltered = log.count(unknown);
    ASSERT_GT(unfiltered, 1);
    {
        const RVStyleSheetWarnings once;
        styleContainer(4);
        styleContainer(4);
        // Other warnings pass unchanged, repeats included.
        qWarning("RVStyleSheetWarningsTest -- plain");
        qWarning("RVStyleSheetWarningsTest -- plain");
    }
    EXPECT_EQ(log.count(unknown), unfiltered + 1);
    EXPECT_EQ(log.count(QStringLiteral("RVStyleSheetWarningsTest -- plain")), 2);
    // Gone with the instance.
    styleContainer(4);
    EXPECT_EQ(log.count(unknown), 2 * unfiltered + 1);
}

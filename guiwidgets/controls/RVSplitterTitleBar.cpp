/*
 * Lays out a dock's title on the left and the resizing grip on the right, with a stretch between
 * them.
 */
#include "guiwidgets/controls/RVSplitterTitleBar.h"

#include "guiwidgets/controls/RVSplitterTitleBarHandle.h"

#include <QHBoxLayout>
#include <QLabel>

// theDock must not be null. Its window title is read once here; later changes come through
// setText().
RVSplitterTitleBar::RVSplitterTitleBar(QWidget *theDock, QMainWindow *theMainWindow)
    : QWidget(theDock)
    , myLabel(new QLabel(theDock->windowTitle(), this))
    , myHandle(new RVSplitterTitleBarHandle(this, theDock, theMainWindow))
{
    myLabel->setObjectName(QStringLiteral("splitterTitleBarLabel"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(myLabel);
    layout->addStretch(1);
    layout->addWidget(myHandle);
    setMinimumWidth(100);
}

void RVSplitterTitleBar::setText(const QString &theText)
{
    myLabel->setText(theText);
}

QString RVSplitterTitleBar::text() const
{
    return myLabel->text();
}

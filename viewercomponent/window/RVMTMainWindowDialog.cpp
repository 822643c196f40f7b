/*
 * Puts the editor window into a modal dialog and passes the host's calls on to it. The image goes
 * in through setImage(), the window's finished signal ends the dialog, and the getters read the
 * result from the window, so the dialog keeps no copy of its own.
 */
#include "viewercomponent/window/RVMTMainWindowDialog.h"

#include "viewercomponent/style/RVMTStyleSheet.h"
#include "viewercomponent/window/RVMTMainWindow.h"

#include <QBoxLayout>

RVMTMainWindowDialog *RVMTMainWindowDialog::instance()
{
    // Made once however many callers race (function-local static), never deleted.
    static RVMTMainWindowDialog *const ourInstance = new RVMTMainWindowDialog;
    return ourInstance;
}

RVMTMainWindowDialog::RVMTMainWindowDialog()
    : QDialog(nullptr)
    , myMainWindow(new RVMTMainWindow)
{
    setStyleSheet(RVMTStyleSheet::instance()->styleSheet());
    myMainWindow->setStyleSheet(styleSheet());
    // The code the window finishes with goes to done(), which closes the dialog and makes exec()
    // return it.
    connect(myMainWindow, &RVMTMainWindow::finished, this, &QDialog::done);
    setModal(true);
    auto *layout = new QBoxLayout(QBoxLayout::LeftToRight);
    setLayout(layout);
    // Adding the window makes the dialog its parent, so the destructor need not delete it.
    layout->addWidget(myMainWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

RVMTMainWindowDialog::~RVMTMainWindowDialog() = default;

void RVMTMainWindowDialog::setImage(const QImage &theImage)
{
    myMainWindow->setImage(theImage);
}

QImage RVMTMainWindowDialog::modifiedPixmap() const
{
    return myMainWindow->currentImage();
}

bool RVMTMainWindowDialog::redEyesCorrected() const
{
    return myMainWindow->redEyesCorrected();
}

#include "calendar/dialogs/RVCalendarEventDialog.h"

#include "foto/config/RVConfigFoto.h"
#include "guiwidgets/views/RVCheckBoxDelegate.h"
#include "guiwidgets/views/RVImageDelegate.h"
#include "ui_RVCalendarEventDialog.h"

#include <QHeaderView>
#include <QKeyEvent>

RVCalendarEventDialog::RVCalendarEventDialog(QWidget *theParent, Qt::WindowFlags theFlags)
    : QDialog(theParent, theFlags)
    , myUi(new Ui_RVCalendarEventDialog)
{
    myModel.load();
    myUi->setupUi(this);
    RVTableView *table = myUi->tableView;
    table->setModel(&myModel);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setVisible(true);
    table->verticalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(true);
    table->setColumnWidth(0, 300);
    table->setColumnWidth(1, 100);
    table->setColumnWidth(2, 128);
    table->setColumnWidth(3, 64);
    table->setItemDelegateForColumn(2, new RVImageDelegate(table, RVConfigFoto::instance()->picturesHomePath()));
    table->setItemDelegateForColumn(3, new RVCheckBoxDelegate(table));
    table->resizeRowsToContents();
}

RVCalendarEventDialog::~RVCalendarEventDialog() = default;

void RVCalendarEventDialog::accept()
{
    myModel.save();
    QDialog::accept();
}

void RVCalendarEventDialog::keyPressEvent(QKeyEvent *theEvent)
{
    if (theEvent->key() == Qt::Key_Delete)
        myModel.removeRows(myUi->tableView->selectionModel()->selectedRows(0));
    // Every key stops here: Escape and Return must not close the dialog.
    theEvent->accept();
}

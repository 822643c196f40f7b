/*
 * Makes line edits and wires them to a receiver's check. Both createLineEdit overloads end in the
 * longer one, which sets width and name and then calls connectTextChangedToCheckIntegrity; the
 * single instance holds no data.
 */
#include "guiwidgets/inputs/RVWidgetFactory.h"

#include <QLineEdit>

RVWidgetFactory *RVWidgetFactory::instance()
{
    static RVWidgetFactory ourInstance;
    return &ourInstance;
}

QLineEdit *RVWidgetFactory::createLineEdit(const QString &theText, int theWidth, QWidget *theParent,
                                           const char *theObjectName, QObject *theReceiver)
{
    auto *edit = new QLineEdit(theText, theParent);
    edit->setFixedWidth(theWidth * 10);
    edit->setObjectName(QString::fromUtf8(theObjectName));
    connectTextChangedToCheckIntegrity(edit, theReceiver);
    return edit;
}

QLineEdit *RVWidgetFactory::createLineEdit(int theWidth, QWidget *theParent, const char *theObjectName,
                                           QObject *theReceiver)
{
    return createLineEdit(QString(), theWidth, theParent, theObjectName, theReceiver);
}

void RVWidgetFactory::connectTextChangedToCheckIntegrity(QLineEdit *theLineEdit, QObject *theReceiver)
{
    // Connected by name, since a plain QObject does not declare the slot; a receiver without it
    // still compiles and just causes a warning at run time.
    if (theReceiver)
        QObject::connect(theLineEdit, SIGNAL(textChanged(QString)), theReceiver, SLOT(checkIntegrity(QString)));
}

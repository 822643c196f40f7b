#pragma once

#include "rvguiwidgets_export.h"

#include <QString>

class QLineEdit;
class QObject;
class QWidget;

/*
 * Makes fixed-width line edits whose every text change goes to a receiver's slot
 * checkIntegrity(const QString &), as the wizard pages have.
 */
class RVGUIWIDGETS_EXPORT RVWidgetFactory
{
public:
    static RVWidgetFactory *instance();

    /// A line edit with theText, theWidth times 10 pixels wide, connected to theReceiver unless it is null.
    QLineEdit *createLineEdit(const QString &theText, int theWidth, QWidget *theParent, const char *theObjectName,
                              QObject *theReceiver);
    /// The same, empty.
    QLineEdit *createLineEdit(int theWidth, QWidget *theParent, const char *theObjectName, QObject *theReceiver);
    /// Connects the edit's textChanged to theReceiver's checkIntegrity, unless theReceiver is null.
    void connectTextChangedToCheckIntegrity(QLineEdit *theLineEdit, QObject *theReceiver);

private:
    RVWidgetFactory() = default;
};

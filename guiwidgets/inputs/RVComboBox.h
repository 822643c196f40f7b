#pragma once

#include "rvguiwidgets_export.h"

#include <QComboBox>
#include <QVariant>

/*
 * A combo box that announces an activated item with its text and its user data
 * (Qt::UserRole; an invalid variant when the item has none).
 *
 * The signal overloads QComboBox::activated, so a connection by member pointer names it
 * with QOverload<QString, QVariant>::of(&RVComboBox::activated).
 */
class RVGUIWIDGETS_EXPORT RVComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit RVComboBox(QWidget *theParent);

Q_SIGNALS:
    void activated(QString theText, QVariant theUserData);

protected Q_SLOTS:
    void emitActivated(int theActivatedIndex);
};

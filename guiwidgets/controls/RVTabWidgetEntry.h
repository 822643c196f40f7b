#pragma once

#include "rvguiwidgets_export.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QWidget>

/*
 * One named page of an RVTabWidget: name (also the object name and the page widget's
 * property "TabEntryName"), text, icon, visible and enabled flags. Icons are kept only
 * on screens at least 1280 pixels wide.
 */
class RVGUIWIDGETS_EXPORT RVTabWidgetEntry : public QObject
{
    Q_OBJECT

public:
    RVTabWidgetEntry(QWidget *theWidget, const QString &theName, const QString &theText, const QIcon &theIcon,
                     bool theVisible, bool theEnabled);
    RVTabWidgetEntry(const RVTabWidgetEntry &theOther);

    QString name() const { return myName; }
    QString text() const { return myText; }
    QIcon icon() const { return myIcon; }
    QWidget *widget() const { return myWidget; }
    bool isVisible() const { return myVisible; }
    bool isEnabled() const { return myEnabled; }
    void setText(const QString &theText) { myText = theText; }
    void setVisible(bool theVisible) { myVisible = theVisible; }
    void setEnabled(bool theEnabled) { myEnabled = theEnabled; }

    static bool enoughSpaceForIcons();

private:
    void markWidget();

    QString myName;
    QString myText;
    QIcon myIcon;
    bool myVisible;
    bool myEnabled;
    QPointer<QWidget> myWidget;
};

#pragma once

#include "rvguiwidgets_export.h"

#include <QIcon>
#include <QMap>
#include <QStackedWidget>
#include <QStringList>

class RVTabWidgetEntry;

/*
 * A stack of pages addressed by name, each described by an RVTabWidgetEntry with its
 * text, icon and flags. Bringing a page to the front writes the user-action log line
 * "TWES:<object name> | <page name>". The widget owns the entries it holds.
 */
class RVGUIWIDGETS_EXPORT RVTabWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit RVTabWidget(QWidget *theParent);

    /// False, changing nothing, when the name is present already.
    bool addTab(const QString &theName, const QString &theText, const QIcon &theIcon, bool theVisible, bool theEnabled,
                QWidget *theWidget);
    /// All or nothing: false when any name is present already. Takes the entries over.
    bool addTabs(const QList<RVTabWidgetEntry *> &theEntries);

    QWidget *tab(const QString &theName) const;
    RVTabWidgetEntry *entry(const QString &theName) const;
    QString tabText(const QString &theName) const;
    void setTabWidgetText(const QString &theName, const QString &theText);
    void setTabWidgetEnabled(const QString &theName, bool theEnabled);
    /// Hides the whole stack while no entry is visible.
    void setTabWidgetVisible(const QString &theName, bool theVisible);
    void setTabWidgetOrder(const QStringList &theOrder);
    QStringList tabWidgetOrder() const { return myOrder; }
    void reorder();

public Q_SLOTS:
    void setCurrentTabWidget(const QString &theName);
    void logCurrentChanged(int theIndex);

private:
    void enter(RVTabWidgetEntry *theEntry);
    void logEntry(const RVTabWidgetEntry *theEntry) const;

    QStringList myOrder;
    QMap<QString, RVTabWidgetEntry *> myEntries;
};

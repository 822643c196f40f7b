/*
 * Manages stacked pages by name, through entries that hold each page with its text, icon and
 * flags. Pages come in through enter(), which registers the entry and adds its widget to the
 * stack. The named getters and setters go through entry(), and an unknown name leads to an empty
 * result or leaves the entries unchanged. Switching by name writes a log line.
 */
#include "guiwidgets/controls/RVTabWidget.h"

#include "core/log/RVLogger.h"
#include "guiwidgets/controls/RVTabWidgetEntry.h"

RVTabWidget::RVTabWidget(QWidget *theParent)
    : QStackedWidget(theParent)
{
}

// Callers check for a taken name beforehand. The stack becomes parent of the page, as
// QStackedWidget::addWidget() does.
void RVTabWidget::enter(RVTabWidgetEntry *theEntry)
{
    theEntry->setParent(this);
    myEntries.insert(theEntry->name(), theEntry);
    addWidget(theEntry->widget());
}

bool RVTabWidget::addTab(const QString &theName, const QString &theText, const QIcon &theIcon, bool theVisible,
                         bool theEnabled, QWidget *theWidget)
{
    // Refused before an entry is created, so the caller still has its widget untouched.
    if (myEntries.contains(theName))
        return false;
    enter(new RVTabWidgetEntry(theWidget, theName, theText, theIcon, theVisible, theEnabled));
    return true;
}

bool RVTabWidget::addTabs(const QList<RVTabWidgetEntry *> &theEntries)
{
    // Checks the whole list before entering anything: if one name is already taken, none of the
    // entries is added.
    for (const RVTabWidgetEntry *entry : theEntries) {
        if (myEntries.contains(entry->name()))
            return false;
    }
    for (RVTabWidgetEntry *entry : theEntries)
        enter(entry);
    return true;
}

RVTabWidgetEntry *RVTabWidget::entry(const QString &theName) const
{
    return myEntries.value(theName);
}

QWidget *RVTabWidget::tab(const QString &theName) const
{
    const RVTabWidgetEntry *found = entry(theName);
    return found ? found->widget() : nullptr;
}

QString RVTabWidget::tabText(const QString &theName) const
{
    const RVTabWidgetEntry *found = entry(theName);
    return found ? found->text() : QString();
}

void RVTabWidget::setTabWidgetText(const QString &theName, const QString &theText)
{
    if (RVTabWidgetEntry *found = entry(theName))
        found->setText(theText);
}

void RVTabWidget::setTabWidgetEnabled(const QString &theName, bool theEnabled)
{
    RVTabWidgetEntry *found = entry(theName);
    if (found && found->isEnabled() != theEnabled)
        found->setEnabled(theEnabled);
}

void RVTabWidget::setTabWidgetVisible(const QString &theName, bool theVisible)
{
    RVTabWidgetEntry *found = entry(theName);
    if (found && found->isVisible() != theVisible)
        found->setVisible(theVisible);
    // The stack shows itself only while at least one entry is visible. With two entries, hiding
    // the first keeps it and hiding the second hides it too; with no entries it is hidden. This
    // runs even when the name is unknown.
    const bool anyVisible = std::any_of(myEntries.cbegin(), myEntries.cend(),
                                        [](const RVTabWidgetEntry *theEntry) { return theEntry->isVisible(); });
    setVisible(anyVisible);
}

void RVTabWidget::setTabWidgetOrder(const QStringList &theOrder)
{
    if (theOrder != myOrder)
        myOrder = theOrder;
}

void RVTabWidget::reorder()
{
}

void RVTabWidget::setCurrentTabWidget(const QString &theName)
{
    const RVTabWidgetEntry *found = entry(theName);
    if (!found)
        return;
    // Logged before the switch, and also when the page is already current.
    logEntry(found);
    setCurrentWidget(found->widget());
}

void RVTabWidget::logCurrentChanged(int theIndex)
{
    // widget() gives null for an index outside the stack, such as the -1 that stands for no
    // current page.
    const QWidget *page = widget(theIndex);
    if (!page)
        return;
    // The page is traced back to its entry through a dynamic property; a page whose property names
    // no entry is not logged.
    if (const RVTabWidgetEntry *found = entry(page->property("TabEntryName").toString()))
        logEntry(found);
}

void RVTabWidget::logEntry(const RVTabWidgetEntry *theEntry) const
{
    // Passing both names to one arg() call keeps a "%2" inside the first from being replaced by
    // the second. Names "main" and "home" give "TWES:main | home".
    RVLogger::instance()->log(QStringLiteral("TWES:%1 | %2").arg(objectName(), theEntry->objectName()));
}

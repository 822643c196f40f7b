/*
 * Builds one QAction per distinct effect name when the instance is first asked for, and afterwards
 * only looks them up. The actions have no parent, so the map owns them, and callers must not
 * delete what they get.
 */
#include "imageprocessinggui/actions/RVImageProcessingActionFactory.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "imageprocessinggui/log/RVImageProcessingGUILog.h"

#include <QAction>
#include <QDebug>
#include <QIcon>
#include <QKeySequence>

RVImageProcessingActionFactory *RVImageProcessingActionFactory::instance()
{
    // Held by pointer, so no destructor deletes QActions during static destruction, after the
    // application object has gone.
    static RVImageProcessingActionFactory *const ourInstance = new RVImageProcessingActionFactory;
    return ourInstance;
}

RVImageProcessingActionFactory::RVImageProcessingActionFactory()
{
    createActions();
}

RVImageProcessingActionFactory::~RVImageProcessingActionFactory()
{
    qDeleteAll(myActions);
}

QAction *RVImageProcessingActionFactory::getAction(const QString &theEffectName) const
{
    // An unknown name gives null and adds nothing to the map.
    return myActions.value(theEffectName);
}

QAction *RVImageProcessingActionFactory::action(RVEffectCatalogue::Effect theEffect) const
{
    // If two entries share a name, both lead to the action of the first.
    return getAction(RVEffectCatalogue::instance()->entry(theEffect).effectName);
}

QMap<QString, QAction *> RVImageProcessingActionFactory::actions() const
{
    return myActions;
}

QString RVImageProcessingActionFactory::shortcutString(QAction *theAction)
{
    const QString shortcut = theAction->shortcut().toString(QKeySequence::NativeText);
    return shortcut.isEmpty() ? QString() : QLatin1Char('(') + shortcut + QLatin1Char(')');
}

void RVImageProcessingActionFactory::setExtentedTooltip(QAction *theAction, const QString &theText,
                                                        QString theExtension)
{
    // The shortcut is read once, so a shortcut set later needs another call to appear in the tool
    // tip.
    theAction->setToolTip(theText + (theExtension.isEmpty() ? shortcutString(theAction) : theExtension));
}

void RVImageProcessingActionFactory::createActions()
{
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        const QString &name = entry.effectName;
        // The first entry of a name wins. Inserting again would replace the pointer and leak the
        // earlier action.
        if (myActions.contains(name)) {
            qCWarning(rvImageProcessingGuiLog).noquote()
                << "void RVImageProcessingActionFactory::createActions()"
                << QStringLiteral("Effektnamen ist nicht eindeutig : %1 bereits vorhanden.").arg(name);
            continue;
        }
        auto *action = new QAction(nullptr);
        // A new action has no shortcut yet, so its tool tip is the entry's text alone.
        setExtentedTooltip(action, entry.toolTip, QString());
        qCDebug(rvImageProcessingGuiLog) << "IconName : " << entry.iconId;
        // The ":marenta/" pictures are compiled into this library (resources/marenta.qrc).
        action->setIcon(entry.iconId.startsWith(QLatin1String(":marenta"))
                            ? QIcon(entry.iconId)
                            : RVGUIWidgetsConfig::loadIconById(entry.iconId));
        action->setText(entry.actionText());
        action->setProperty("IsEditingAction", true);
        myActions.insert(name, action);
    }
}

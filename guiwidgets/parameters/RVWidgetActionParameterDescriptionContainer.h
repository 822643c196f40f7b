#pragma once

#include "guiwidgets/parameters/RVParameterDescriptionContainer.h"
#include "rvguiwidgets_export.h"

#include <QWidgetAction>

#include <memory>

class RVWidgetActionParameterDescriptionContainerImpl;

/*
 * A container editor for menus and tool bars. Every editor the action made shows the
 * same settings: a change in one goes to all of them, and changed() carries the new
 * settings. A dynamic property "title" puts a label above each editor.
 */
class RVGUIWIDGETS_EXPORT RVWidgetActionParameterDescriptionContainer : public QWidgetAction
{
    Q_OBJECT

public:
    /// Owned by theParent; with a receiver and a member, changed() is connected to it.
    RVWidgetActionParameterDescriptionContainer(QWidget *theParent, const RVParameterDescriptionContainer &theContainer,
                                                QObject *theReceiver = nullptr, const char *theMember = nullptr);
    ~RVWidgetActionParameterDescriptionContainer() override;

    RVParameterDescriptionContainer parameters() const;
    /// Shows theContainer in every editor, then emits changed() once with it.
    void setParameters(const RVParameterDescriptionContainer &theContainer);

public Q_SLOTS:
    /// Takes the settings of the editor that sent changed(). Ignored while setParameters()
    /// writes into the editors, whose echoes would carry half-updated settings.
    void refreshParameters();
    /// Forgets theObject, compared as a QObject only: its editor part is already gone.
    void removeWatchedWidget(QObject *theObject);

Q_SIGNALS:
    void changed(const RVParameterDescriptionContainer &theContainer);

protected:
    QWidget *createWidget(QWidget *theParent) override;

private:
    QWidget *addTitle(QWidget *theEditor);

    const std::unique_ptr<RVWidgetActionParameterDescriptionContainerImpl> d;
};

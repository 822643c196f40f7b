/*
 * Keeps one set of parameters in step across all editors that the action has made. createWidget()
 * builds an editor from the stored container and watches it. An edit arrives in
 * refreshParameters(), which passes the editor's settings to setParameters(); that stores them,
 * updates every watched editor and emits changed(). An editor leaves the list when it is
 * destroyed.
 */
#include "guiwidgets/parameters/RVWidgetActionParameterDescriptionContainer.h"

#include "guiwidgets/parameters/RVParameterDescriptionContainerWidget.h"

#include <QLabel>
#include <QList>
#include <QVBoxLayout>

class RVWidgetActionParameterDescriptionContainerImpl
{
public:
    explicit RVWidgetActionParameterDescriptionContainerImpl(const RVParameterDescriptionContainer &theContainer)
        : myContainer(theContainer)
    {
    }

    RVParameterDescriptionContainer myContainer;
    /// The editors made and still alive, kept as QObject so that a dying one is found
    /// without a cast.
    QList<QObject *> myWatchedWidgets;
    // True only while setParameters() loops over the editors.
    bool mySettingParameters = false;
};

RVWidgetActionParameterDescriptionContainer::RVWidgetActionParameterDescriptionContainer(
    QWidget *theParent, const RVParameterDescriptionContainer &theContainer, QObject *theReceiver,
    const char *theMember)
    : QWidgetAction(theParent)
    , d(std::make_unique<RVWidgetActionParameterDescriptionContainerImpl>(theContainer))
{
    // Queued connections copy the container through its meta type.
    qRegisterMetaType<RVParameterDescriptionContainer>();
    // The string form of connect() is needed because the member arrives as text, as made by SLOT()
    // or SIGNAL().
    if (theReceiver && theMember)
        connect(this, SIGNAL(changed(RVParameterDescriptionContainer)), theReceiver, theMember);
}

RVWidgetActionParameterDescriptionContainer::~RVWidgetActionParameterDescriptionContainer() = default;

RVParameterDescriptionContainer RVWidgetActionParameterDescriptionContainer::parameters() const
{
    return d->myContainer;
}

void RVWidgetActionParameterDescriptionContainer::setParameters(const RVParameterDescriptionContainer &theContainer)
{
    d->myContainer = theContainer;
    // Each update() may make an editor send changed(); without the flag that would lead back into
    // this method in the middle of the loop.
    d->mySettingParameters = true;
    for (QObject *watched : qAsConst(d->myWatchedWidgets))
        static_cast<RVParameterDescriptionContainerWidget *>(watched)->update(theContainer);
    d->mySettingParameters = false;
    // The signal carries a copy, so a receiver that calls setParameters() does not alter the
    // object that later receivers are given.
    Q_EMIT changed(RVParameterDescriptionContainer(d->myContainer));
}

void RVWidgetActionParameterDescriptionContainer::refreshParameters()
{
    if (d->mySettingParameters)
        return;
    // sender() is set only during a call through a signal; a direct call finds no editor and does
    // nothing.
    if (auto *editor = qobject_cast<RVParameterDescriptionContainerWidget *>(sender()))
        setParameters(editor->parameters());
}

void RVWidgetActionParameterDescriptionContainer::removeWatchedWidget(QObject *theObject)
{
    d->myWatchedWidgets.removeAll(theObject);
}

QWidget *RVWidgetActionParameterDescriptionContainer::createWidget(QWidget *theParent)
{
    auto *editor = new RVParameterDescriptionContainerWidget(d->myContainer);
    editor->setParent(theParent);
    connect(editor, &RVParameterDescriptionContainerWidget::changed, this,
            &RVWidgetActionParameterDescriptionContainer::refreshParameters);
    // Direct, so that the pointer leaves the list during the destruction itself and the loop in
    // setParameters() cannot meet a dead editor.
    connect(editor, &QObject::destroyed, this, &RVWidgetActionParameterDescriptionContainer::removeWatchedWidget,
            Qt::DirectConnection);
    // The editor itself is watched, not the titled frame that addTitle() may return.
    d->myWatchedWidgets.append(editor);
    return addTitle(editor);
}

QWidget *RVWidgetActionParameterDescriptionContainer::addTitle(QWidget *theEditor)
{
    // Read when the editor is made, so a title set later applies to new editors only.
    const QVariant title = property("title");
    if (!title.isValid())
        return theEditor;
    auto *titled = new QWidget(theEditor->parentWidget());
    auto *boxLayout = new QVBoxLayout(titled);
    boxLayout->setContentsMargins(0, 5, 0, 0);
    boxLayout->setSpacing(0);
    auto *label = new QLabel(title.toString(), titled);
    label->setIndent(15);
    boxLayout->addWidget(label);
    // The layout makes titled the parent of the editor, so deleting the returned frame also
    // deletes the editor and triggers its removal from the list.
    boxLayout->addWidget(theEditor);
    return titled;
}

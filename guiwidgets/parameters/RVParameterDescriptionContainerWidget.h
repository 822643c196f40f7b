#pragma once

#include "guiwidgets/parameters/RVParameterDescriptionContainer.h"
#include "rvguiwidgets_export.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class QGridLayout;
class QGroupBox;
class RVParameterDescriptionContainerWidgetImpl;

/*
 * The editor of a whole container: the editors of its visible parameters in a grid at
 * their positions, inside a group box "An/Aus" when the container is checkable. It never
 * writes into a container by itself: parameters() hands out an edited copy, usually in
 * answer to changed(), and update() shows new settings.
 */
class RVGUIWIDGETS_EXPORT RVParameterDescriptionContainerWidget : public QWidget
{
    Q_OBJECT

public:
    /// A parentless editor of a shared copy of theContainer.
    explicit RVParameterDescriptionContainerWidget(const RVParameterDescriptionContainer &theContainer);
    ~RVParameterDescriptionContainerWidget() override;

    /// A copy of the shown container with the edited values: a parameter whose own switch
    /// is off returns to its default; parameters without an editor keep their values.
    RVParameterDescriptionContainer parameters() const;
    /// Takes theContainer and shows its values (values only: no editor is made or removed,
    /// and the parameters' own switches stay).
    void update(const RVParameterDescriptionContainer &theContainer);
    /// Shows one parameter's UI value; an unknown name changes nothing.
    void update(const QString &theName);

Q_SIGNALS:
    /// An editor changed, or the on/off group box was clicked.
    void changed();

private:
    QWidget *createContainer(QWidget *theParent);
    QGroupBox *createGroupBox(QWidget *theParent);
    void addWidgetForParameter(const QString &theName, QGridLayout *theGrid);
    /// Per edited parameter its editor's value and whether its own switch is on.
    QMap<QString, QPair<QVariant, bool>> parameterUIValues() const;

    const std::unique_ptr<RVParameterDescriptionContainerWidgetImpl> d;
};

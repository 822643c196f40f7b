#pragma once

#include "rvguiwidgets_export.h"

#include <QAction>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QStringList>

#include <memory>

class RVColorSelectionButtonImpl;

/*
 * An action with a drop-down menu of colours for tool bars and menus (a text or fill
 * colour). Its icon is a bar of the current colour under an optional overlay picture.
 * The default menu offers black, white, red, blue, green, yellow and "Farbe wählen...",
 * which opens the colour dialog, and optionally "keine Farbe" (transparent) first.
 * Every choice in the menu, a cancelled dialog included, and every click on the action
 * itself emit colorButtonTriggered with the current colour.
 */
class RVGUIWIDGETS_EXPORT RVColorSelectionButton : public QAction
{
    Q_OBJECT

public:
    explicit RVColorSelectionButton(QObject *theParent = nullptr);
    /// theReservedFlag is taken for callers that pass it and changes nothing.
    RVColorSelectionButton(const QString &theText, const QPixmap &theOverlay, QObject *theParent,
                           bool theAllowNoColor = false, bool theReservedFlag = false);
    /// A menu of theColors named by theNames; starts with black, white is the default entry.
    RVColorSelectionButton(const QList<QColor> &theColors, const QStringList &theNames, const QPixmap &theOverlay,
                           QObject *theParent);
    ~RVColorSelectionButton() override;

    QColor currentColor() const;
    QString noColorString() const;
    QString selectColorString() const;

public Q_SLOTS:
    /// Makes theColor current without signalling; an invalid colour asks for one in the colour dialog.
    void setColor(const QColor &theColor);
    void handleColorChangedByPopUp(QAction *theAction);

Q_SIGNALS:
    void colorButtonTriggered(const QColor &theColor);

private Q_SLOTS:
    void handleOwnActionTriggered(bool theValue);

private:
    void init();
    void init(const QList<QColor> &theColors, const QStringList &theNames);
    void attachMenu();

    const std::unique_ptr<RVColorSelectionButtonImpl> d;
};

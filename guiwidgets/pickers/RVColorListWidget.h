#pragma once

#include "core/geometry/RVColorList.h"
#include "rvguiwidgets_export.h"

#include <QButtonGroup>
#include <QList>
#include <QMap>
#include <QWidget>

class QPushButton;

/*
 * A grid of colour buttons of which at most one is on, filled column by column, 16 to a
 * column. The value ("colorList") is the list of colours whose button is on. Buttons are
 * looked up by RGBA value, so of two equal colours only the later one can be switched on.
 */
class RVGUIWIDGETS_EXPORT RVColorListWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(RVColorList colorList READ colorList WRITE setColorList USER true)

public:
    explicit RVColorListWidget(QWidget *theParent = nullptr);
    ~RVColorListWidget() override;

    /// Replaces every button by one per colour; the list's selected colours are switched on.
    void setAvailableColors(const RVColorList &theColors);
    /// The colours whose button is on, by ascending RGBA value, with their given names.
    RVColorList colorList() const;
    /// Switches on the buttons of theColors' selected colours without signalling.
    void setColorList(const RVColorList &theColors);
    int maximumNumberOfRows() const;

Q_SIGNALS:
    void selectedColorsChanged(const RVColorList &theColors);

protected:
    void paintEvent(QPaintEvent *theEvent) override;

private Q_SLOTS:
    void onButtonClicked();

private:
    void cleanupButtons();
    void createButtons(const RVColorList &theColors);
    QPushButton *createButton(const RVColor &theColor);
    /// Switches on, one after the other, the buttons of the selected colours in list order.
    void switchOnSelected(const RVColorList &theColors);

    QMap<RVColor, QPushButton *> myButtonsByColor;
    /// Every button made, also those whose colour a later equal one took over in the map.
    QList<QPushButton *> myButtons;
    QButtonGroup myGroup;
};

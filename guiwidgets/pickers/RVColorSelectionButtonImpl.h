#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QMenu;
class RVColorSelectionButton;

/// The menu and state of an RVColorSelectionButton, and the icons it draws.
class RVColorSelectionButtonImpl
{
public:
    RVColorSelectionButtonImpl(RVColorSelectionButton *theOwner, const QPixmap &theOverlay, bool theAllowNoColor);
    ~RVColorSelectionButtonImpl();

    /// Transparent when the no-colour entry is offered, else black.
    QColor initialColor() const;
    /// The default menu; the entry of theInitial becomes the default action.
    void createColorMenu(const QColor &theInitial);
    /// One swatch entry per colour; the entry of theDefault becomes the default action.
    void createColorMenu(const QList<QColor> &theColors, const QStringList &theNames, const QColor &theDefault);
    /// A 20 x 20 square of theColor.
    static QIcon createColorIcon(const QColor &theColor);
    /// A 20 x 20 picture: a bar of theColor (none when invalid) at the bottom left under the overlay.
    QIcon createColorToolButtonIcon(const QColor &theColor) const;

    RVColorSelectionButton *myOwner;
    QMenu *myMenu;
    QColor myColor;
    bool myAllowNoColor;
    QPixmap myOverlay;

private:
    void addEntry(const QString &theLabel, const QColor &theColor, const QIcon &theIcon, const QColor &theDefault);
};

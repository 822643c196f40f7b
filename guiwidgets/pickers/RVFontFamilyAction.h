#pragma once

#include "rvguiwidgets_export.h"

#include <QFont>
#include <QStringList>
#include <QWidgetAction>

/*
 * A font family chooser for several tool bars at once: each tool bar gets an
 * RVFontFamilyBox listing the favourites, then the fonts, and a choice in one box is
 * reported and shown in all of them.
 */
class RVGUIWIDGETS_EXPORT RVFontFamilyAction : public QWidgetAction
{
    Q_OBJECT

public:
    RVFontFamilyAction(QObject *theParent, const QStringList &theFonts, const QStringList &theFavorites);

public Q_SLOTS:
    void setFont(const QFont &theNewFont);
    void setFontFamily(const QString &theFontFamily);
    void setListOfFonts(const QStringList &theList);
    /// Takes theFavorites unless the list is empty or ends with the first font, which
    /// marks the favourites as already part of the font list.
    void updateFavorites(const QStringList &theFavorites);

Q_SIGNALS:
    void fontChanged(const QFont &theNewFont);
    void fontFamilyChanged(const QString &theFontFamily);

protected:
    QWidget *createWidget(QWidget *theParent) override;

private:
    /// Refills every box with the favourites and the fonts.
    void updateFontComboBox();

    QStringList myFonts;
    QStringList myFavorites;
};

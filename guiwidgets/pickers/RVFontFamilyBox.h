#pragma once

#include "rvguiwidgets_export.h"

#include <QComboBox>
#include <QFont>
#include <QStringList>

/*
 * A combo box of font families over an RVFontListModel: favourites first, each name in
 * its own font. It takes no keyboard focus, so the text being edited keeps it.
 */
class RVGUIWIDGETS_EXPORT RVFontFamilyBox : public QComboBox
{
    Q_OBJECT

public:
    RVFontFamilyBox(QWidget *theParent, const QStringList &theFonts, int theNumberOfFavorites);

    QString currentFontFamily() const;
    /// The current family with the default size, weight and style.
    QFont currentFont() const;

public Q_SLOTS:
    /// The family of theNewFont.
    void setFont(const QFont &theNewFont);
    /// Makes current the item named exactly theFontFamily; none named so changes nothing.
    void setFontFamily(const QString &theFontFamily);
    void setListOfFonts(const QStringList &theList, int numberOfFavorites);
    void setListOfFonts(const QStringList &theList);

Q_SIGNALS:
    void fontChanged(const QFont &theNewFont);
    void fontFamilyChanged(const QString &theFontFamily);

private Q_SLOTS:
    void handleCurrentIndexChanged(int theCurrentIndex);
};

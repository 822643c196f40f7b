/*
 * Lets the user pick a font family and reports the pick both as a font and as a name. A change of
 * the current row, by hand or through setFontFamily, ends in handleCurrentIndexChanged, which
 * sends both signals. Names and favourites live in the RVFontListModel that the box creates as its
 * child.
 */
#include "guiwidgets/pickers/RVFontFamilyBox.h"

#include "guiwidgets/pickers/RVFontListModel.h"

RVFontFamilyBox::RVFontFamilyBox(QWidget *theParent, const QStringList &theFonts, int theNumberOfFavorites)
    : QComboBox(theParent)
{
    setModel(new RVFontListModel(this, theFonts, theNumberOfFavorites));
    setFocusPolicy(Qt::NoFocus);
    setInsertPolicy(QComboBox::NoInsert);
    setEditable(false);
    // Connected after setModel, which may already select a row, so that first selection is not
    // reported.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RVFontFamilyBox::handleCurrentIndexChanged);
}

QString RVFontFamilyBox::currentFontFamily() const
{
    return currentText();
}

QFont RVFontFamilyBox::currentFont() const
{
    return QFont(currentText());
}

// Hides QWidget::setFont: called on this class it picks a family and leaves the widget's own font
// alone.
void RVFontFamilyBox::setFont(const QFont &theNewFont)
{
    setFontFamily(theNewFont.family());
}

void RVFontFamilyBox::setFontFamily(const QString &theFontFamily)
{
    const int index = findText(theFontFamily, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setCurrentIndex(index);
}

void RVFontFamilyBox::setListOfFonts(const QStringList &theList, int numberOfFavorites)
{
    auto *fonts = qobject_cast<RVFontListModel *>(model());
    if (!fonts)
        return;
    // Set before the list, because it is setStringList that resets the model and makes the view
    // read the tints again.
    fonts->setNumberOfFavorites(numberOfFavorites);
    fonts->setStringList(theList);
}

void RVFontFamilyBox::setListOfFonts(const QStringList &theList)
{
    setListOfFonts(theList, 0);
}

void RVFontFamilyBox::handleCurrentIndexChanged(int)
{
    Q_EMIT fontChanged(currentFont());
    Q_EMIT fontFamilyChanged(currentFontFamily());
}

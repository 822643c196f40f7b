#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include <algorithm>

/// The visible one-line labels, buttons and lists under theRoot that are narrower than their
/// text asks, and (with theHeights) the wrapped labels lower than their lines, each as
/// "object name: text". A widget that elides and carries its whole text as its tool tip is
/// not cut.
inline QStringList rvTextsCut(const QWidget &theRoot, bool theHeights = true)
{
    QStringList cut;
    const auto check = [&](const QWidget *theWidget, const QString &theText) {
        if (theText.isEmpty() || !theWidget->isVisibleTo(&theRoot) || theWidget->toolTip() == theText)
            return;
        int need = theWidget->sizeHint().width();
        // A push button's hint holds the style's least button width, which a "<" need not fill.
        if (qobject_cast<const QPushButton *>(theWidget)) {
            const QStyle *style = theWidget->style();
            need = std::min(need,
                            theWidget->fontMetrics().horizontalAdvance(theText) +
                                2 *
                                    (style->pixelMetric(QStyle::PM_ButtonMargin) +
                                     style->pixelMetric(QStyle::PM_DefaultFrameWidth)));
        }
        if (theWidget->width() < need)
            cut << QStringLiteral("%1: %2 (%3 of %4 px)")
                       .arg(theWidget->objectName(), theText)
                       .arg(theWidget->width())
                       .arg(need);
    };
    for (const QLabel *label : theRoot.findChildren<QLabel *>()) {
        if (!label->wordWrap()) {
            check(label, label->text());
        } else if (theHeights && !label->text().isEmpty() && label->isVisibleTo(&theRoot) &&
                   label->height() < label->heightForWidth(label->width())) {
            // A wrapped label lower than its lines at its width.
            cut << QStringLiteral("%1: %2 (%3 of %4 px high)")
                       .arg(label->objectName(), label->text())
                       .arg(label->height())
                       .arg(label->heightForWidth(label->width()));
        }
    }
    // A button's "&&" reads as one "&".
    for (const QAbstractButton *button : theRoot.findChildren<QAbstractButton *>())
        check(button, QString(button->text()).replace(QLatin1String("&&"), QLatin1String("&")));
    for (const QComboBox *list : theRoot.findChildren<QComboBox *>())
        check(list, list->currentText());
    return cut;
}

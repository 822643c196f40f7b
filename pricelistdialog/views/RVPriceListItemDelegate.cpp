/*
 * Renders item text as HTML instead of plain text. Painting and measuring both go through one
 * cache of documents keyed by the text, so the layout that sizes a cell is also the one drawn in
 * it. The style first draws the cell with an empty text, then the document is drawn on top,
 * clipped to the text's rectangle.
 */
#include "pricelistdialog/views/RVPriceListItemDelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

RVPriceListItemDelegate::RVPriceListItemDelegate(QObject *theParent)
    : QStyledItemDelegate(theParent)
{
}

RVPriceListItemDelegate::~RVPriceListItemDelegate()
{
    qDeleteAll(myDocuments);
}

QTextDocument *RVPriceListItemDelegate::textDocument(const QString &theText) const
{
    // operator[] inserts a null pointer for an unknown text, and the reference lets the assignment
    // below fill that entry. The documents have no parent, so the destructor deletes them.
    QTextDocument *&document = myDocuments[theText];
    if (!document) {
        document = new QTextDocument;
        document->setHtml(theText);
        document->setDocumentMargin(1.0);
    }
    return document;
}

void RVPriceListItemDelegate::paint(QPainter *thePainter, const QStyleOptionViewItem &theOption,
                                    const QModelIndex &theIndex) const
{
    QStyleOptionViewItem option = theOption;
    initStyleOption(&option, theIndex);
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();

    QTextDocument *document = textDocument(option.text);
    // Measured with the text: without one the style gives the text only its margins.
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, nullptr);
    // Cleared so that the style does not draw the raw HTML as well; document and textRect had to
    // be taken from the text before this.
    option.text = QString();
    option.palette.setColor(QPalette::Inactive, QPalette::Highlight,
                            option.palette.color(QPalette::Active, QPalette::Highlight));
    style->drawControl(QStyle::CE_ItemViewItem, &option, thePainter, nullptr);

    QAbstractTextDocumentLayout::PaintContext context;
    if (option.state & QStyle::State_Selected)
        context.palette.setColor(QPalette::Text, option.palette.color(QPalette::Active, QPalette::HighlightedText));

    // Moves the rectangle to the right edge: left 100, width 80 and an ideal width of 30 give left
    // 150 and right 179.
    if (theIndex.column() != 0) {
        const int idealWidth = int(document->idealWidth());
        textRect.setLeft(textRect.left() + textRect.width() - idealWidth);
        textRect.setRight(textRect.left() + idealWidth - 1);
    }

    thePainter->save();
    thePainter->translate(textRect.topLeft());
    thePainter->setClipRect(textRect.translated(-textRect.topLeft()));
    document->documentLayout()->draw(thePainter, context);
    thePainter->restore();
}

QSize RVPriceListItemDelegate::sizeHint(const QStyleOptionViewItem &theOption, const QModelIndex &theIndex) const
{
    QStyleOptionViewItem option = theOption;
    initStyleOption(&option, theIndex);
    const QTextDocument *document = textDocument(option.text);
    return QSize(int(document->idealWidth()), int(document->size().height()));
}

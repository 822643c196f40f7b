#pragma once

#include "rvpricelistdialog_export.h"

#include <QHash>
#include <QStyledItemDelegate>

class QTextDocument;

/*
 * Draws and measures the cells of the price list trees as HTML: column 0 left-aligned, the
 * others right-aligned, a selected row alike with or without focus. One document per
 * distinct text, kept while the delegate lives.
 */
class RVPRICELISTDIALOG_EXPORT RVPriceListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit RVPriceListItemDelegate(QObject *theParent);
    ~RVPriceListItemDelegate() override;

    void paint(QPainter *thePainter, const QStyleOptionViewItem &theOption, const QModelIndex &theIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem &theOption, const QModelIndex &theIndex) const override;

    /// The cached document of theText, made on first use.
    QTextDocument *textDocument(const QString &theText) const;
    int cachedDocumentCount() const { return myDocuments.size(); }

private:
    mutable QHash<QString, QTextDocument *> myDocuments;
};

#pragma once

#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

/// The display texts of theItem's columns, up to its column count.
inline QStringList rowTexts(const QTreeWidgetItem *theItem)
{
    QStringList texts;
    for (int column = 0; column < theItem->columnCount(); ++column)
        texts << theItem->text(column);
    return texts;
}

/// theItem and the rows below it, one line each, indented by depth: "name | price | ...".
inline void describeRows(const QTreeWidgetItem *theItem, int theDepth, QStringList *theLines)
{
    theLines->append(QString(theDepth * 2, QLatin1Char(' ')) + rowTexts(theItem).join(QStringLiteral(" | ")));
    for (int i = 0; i < theItem->childCount(); ++i)
        describeRows(theItem->child(i), theDepth + 1, theLines);
}

/// The header and every row of theTree.
inline QStringList describeTree(const QTreeWidget *theTree)
{
    QStringList lines;
    describeRows(theTree->headerItem(), 0, &lines);
    for (int i = 0; i < theTree->topLevelItemCount(); ++i)
        describeRows(theTree->topLevelItem(i), 0, &lines);
    return lines;
}

/// Column 0 of the top-level rows.
inline QStringList topLevelNames(const QTreeWidget *theTree)
{
    QStringList names;
    for (int i = 0; i < theTree->topLevelItemCount(); ++i)
        names << theTree->topLevelItem(i)->text(0);
    return names;
}

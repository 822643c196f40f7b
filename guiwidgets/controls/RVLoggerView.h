#pragma once

#include "rvguiwidgets_export.h"

#include <QDialog>
#include <QStringList>

class QListWidget;
class QTextEdit;

/*
 * Shows the last 100 lines of the user-action log that pass a filter of category codes,
 * follows new lines as they are logged, and can delete the log. The code of a line is the
 * text between its first and second ":"; a selected code lets every code pass that begins
 * with it. Lines are shown as plain text.
 */
class RVGUIWIDGETS_EXPORT RVLoggerView : public QDialog
{
    Q_OBJECT

public:
    explicit RVLoggerView(QWidget *theParent);

    /// Reads the whole log again and applies the filter.
    void updateContent();

    QTextEdit *textArea() const { return myTextEdit; }
    QListWidget *categoryList() const { return myCategoryList; }

    /// The category code of a logged line.
    static QString categoryOfLine(const QString &theLine);

public Q_SLOTS:
    void appendLine(const QString &theLine);
    bool filterLine(const QString &theLine);
    void applyFilter();
    void deleteLog();

private:
    void fillCategoryList();
    void showLines();

    QTextEdit *myTextEdit;
    QStringList myShownLines;
    QStringList myAllLines;
    QListWidget *myCategoryList;
    QStringList mySelectedCodes;
    const int myMaximumLines = 100;
};

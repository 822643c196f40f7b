#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QModelIndex>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

/*
 * Reaching and driving the controls of a dock by their object names, as the panel tests do.
 */
namespace VDPanelWidgets {

/// The child of theDock named theName; fails the test when there is none.
template <typename T>
T *child(const QWidget &theDock, const char *theName)
{
    T *found = theDock.findChild<T *>(QString::fromLatin1(theName));
    EXPECT_TRUE(found) << theName;
    return found;
}

/// Types theText over theIndex of theView in place and commits it with Return, as a user
/// does. theView must be enabled.
inline void editInPlace(QListView *theView, const QModelIndex &theIndex, const QString &theText)
{
    theView->setFocus();
    theView->setCurrentIndex(theIndex);
    theView->edit(theIndex);
    auto *editor = theView->viewport()->findChild<QLineEdit *>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, theText);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits from a queued call and deletes the editor later.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace VDPanelWidgets

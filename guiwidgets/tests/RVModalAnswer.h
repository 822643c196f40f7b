#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

/*
 * Answers the next modal window of the given class once it is up: polls from the event
 * loop that the modal window runs, calls theAnswer with it and counts how often it did.
 */
template<typename T>
class RVModalAnswer
{
public:
    explicit RVModalAnswer(std::function<void(T *)> theAnswer)
        : myAnswer(std::move(theAnswer))
    {
        QObject::connect(&myTimer, &QTimer::timeout, [this] {
            T *window = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!window || window == myLast)
                return;
            myLast = window;
            ++myCount;
            myAnswer(window);
        });
        myTimer.start(5);
    }

    int count() const { return myCount; }

private:
    std::function<void(T *)> myAnswer;
    QTimer myTimer;
    QPointer<T> myLast;
    int myCount = 0;
};

#pragma once

#include "rvguiwidgets_export.h"

#include <QFrame>
#include <QMetaType>
#include <QPixmap>

class QLabel;
class RVFatNumberLabel;

/*
 * One step of a wizard's status bar: its number, a small picture and a text. The style
 * sheets give each state its look through the dynamic property "stepStatus" (0, 1, 2) of
 * the number label and of the step itself.
 */
class RVGUIWIDGETS_EXPORT RVWizardStatusWidget : public QFrame
{
    Q_OBJECT

public:
    /// Identifies a step; the values belong to the wizard (or order processor) that uses it.
    enum Id : qint32 {};
    enum Status : qint32 { StatusNotReached = 0, StatusCurrent = 1, StatusDone = 2 };

    explicit RVWizardStatusWidget(QWidget *theParent);

    void setStatus(Status theStatus);
    Status status() const { return myStatus; }
    void setStepNumber(int theNumber);
    /// Shown scaled smoothly to a height of 28 pixels.
    void setFunkyIcon(const QPixmap &thePixmap);

    QLabel *numberLabel() const;
    QLabel *pictureLabel() const { return myPictureLabel; }
    QLabel *textLabel() const { return myTextLabel; }

    /// Registers Id and Status under their qualified names, once.
    static void registerMetaTypes();

public Q_SLOTS:
    /// Rich text allowed; an empty text, or one holding "<b></b>", keeps the old one.
    void setText(const QString &theText);

private:
    RVFatNumberLabel *myNumberLabel;
    QLabel *myPictureLabel;
    QLabel *myTextLabel;
    Status myStatus = StatusNotReached;
};

Q_DECLARE_METATYPE(RVWizardStatusWidget::Id)
Q_DECLARE_METATYPE(RVWizardStatusWidget::Status)

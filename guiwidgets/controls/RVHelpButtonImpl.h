#pragma once

#include <QString>

class QGridLayout;
class QWidget;
class RVHelpButton;
class RVPopUpWindowToolTip;
class RVVideoHelpButton;

/// The pop-up of an RVHelpButton and what it shows.
class RVHelpButtonImpl
{
public:
    explicit RVHelpButtonImpl(RVHelpButton *theOwner);

    /// A new video button for the stored id when the id has a valid help address; else null.
    RVVideoHelpButton *videoHelpButton() const;
    /// Removes and deletes the shown content, if any.
    void clearContent();

    RVHelpButton *myOwner;
    RVPopUpWindowToolTip *myPopUp;
    QGridLayout *myLayout;
    QWidget *myContent = nullptr;
    QString myVideoId;
};

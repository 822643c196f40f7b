/*
 * Holds the pop-up and the one content widget it shows at a time. clearContent frees the place
 * before the help button stores a new content, and videoHelpButton makes a button from the stored
 * id.
 */
#include "guiwidgets/controls/RVHelpButtonImpl.h"

#include "guiwidgets/controls/RVHelpButton.h"
#include "guiwidgets/controls/RVPopUpWindowToolTip.h"
#include "guiwidgets/controls/RVVideoHelpButton.h"
#include "guiwidgets/frame/RVOnlineHelpConfig.h"

#include <QGridLayout>

RVHelpButtonImpl::RVHelpButtonImpl(RVHelpButton *theOwner)
    : myOwner(theOwner)
    , myPopUp(new RVPopUpWindowToolTip(theOwner))
    , myLayout(new QGridLayout)
{
    myLayout->setContentsMargins(2, 2, 2, 2);
    // From here on the pop-up owns the layout.
    myPopUp->setLayout(myLayout);
    myPopUp->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
}

RVVideoHelpButton *RVHelpButtonImpl::videoHelpButton() const
{
    if (myVideoId.isEmpty() || !RVOnlineHelpConfig::instance()->videoIdToUrl(myVideoId).isValid())
        return nullptr;
    // The owner is only the first parent: once setHtml puts the button into the content's layout,
    // it belongs to the content and is deleted with it.
    auto *button = new RVVideoHelpButton(myVideoId, myOwner);
    QObject::connect(button, &RVVideoHelpButton::linkClicked, myOwner, &RVHelpButton::videoLinkClicked);
    return button;
}

void RVHelpButtonImpl::clearContent()
{
    if (!myContent)
        return;
    myLayout->removeWidget(myContent);
    delete myContent;
    // Null marks the place as empty, so a second call deletes nothing.
    myContent = nullptr;
}

/*
 * Supplies the default for actions: a button is offered unless a subclass overrides canExecute.
 */
#include "startscreen/actions/RVStartScreenAction.h"

RVStartScreenAction::RVStartScreenAction() = default;

RVStartScreenAction::~RVStartScreenAction() = default;

bool RVStartScreenAction::canExecute() const
{
    return true;
}

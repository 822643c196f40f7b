#pragma once

#include <QtGlobal>

/*
 * The answer to a yes/no question, as remembered in the settings store (a decimal int),
 * read from "yes"/"no" attributes and kept by the photo status. The values are stored, so
 * they never change: 0 no decision, 1 yes (or the first of two choices), 2 no (or the
 * second choice).
 */
enum RVDecision : qint32 { RVDecisionNone = 0, RVDecisionYes = 1, RVDecisionNo = 2 };

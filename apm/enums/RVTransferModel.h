#pragma once

#include "enums/EnumHelper.h"

/*
 * The model by which the transfer fee of a shipping group is priced. Plain codes. There is
 * no key "0" and no key "": "0", the empty text and every other text that is no key read
 * as -1, no model.
 */
enum RVTransferModel : qint32 { TRANSFER_MODEL_NONE = -1, TRANSFER_MODEL_1 = 1, TRANSFER_MODEL_2 = 2 };

// clang-format off
RV_ENUM_TABLE(TransferModel, EnumHelper::UpperCase, "-1", TRANSFER_MODEL_NONE,
              {"-1", TRANSFER_MODEL_NONE}, {"1", TRANSFER_MODEL_1}, {"2", TRANSFER_MODEL_2})
// clang-format on

#pragma once

/// The id of a shipping group in the signals and slots of the price list dialog and its
/// pages; the dialog connects by the normalized signature, so the name stays.
typedef int RVAPMShippingGroupId;

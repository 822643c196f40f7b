#pragma once

/// How a thumbnail strip and its delegate behave: the main views, or one of the two strips of
/// the capture-date dialog, which frame the selection in their own colour and make the photo
/// in their middle current while the user scrolls.
enum VDListViewMode { MAIN_VIEW = 0, SOURCE_VIEW = 1, TARGET_VIEW = 2 };

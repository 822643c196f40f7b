#pragma once

class QComboBox;
class QTreeView;
class RVDirModel;

/// The children of an RVDirView.
class RVDirViewImpl
{
public:
    RVDirViewImpl();
    ~RVDirViewImpl();

    /// A child of the view.
    QTreeView *myTree = nullptr;
    /// Owned here; the tree forgets it when it goes.
    RVDirModel *myModel;
    /// A child of the view only when shown; owned here otherwise.
    QComboBox *myFileSourceBox;
};

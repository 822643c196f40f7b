/*
 * Creates the model and the file source box without a parent; the destructor deletes the model,
 * and the box unless the view adopted it.
 */
#include "guiwidgets/pickers/RVDirViewImpl.h"

#include "guiwidgets/pickers/RVDirModel.h"

#include <QComboBox>

RVDirViewImpl::RVDirViewImpl()
    : myModel(new RVDirModel)
    , myFileSourceBox(new QComboBox)
{
    myModel->setFilter(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
    myModel->setSorting(QDir::Name | QDir::DirsFirst | QDir::IgnoreCase);
}

RVDirViewImpl::~RVDirViewImpl()
{
    if (!myFileSourceBox->parent())
        delete myFileSourceBox;
    delete myModel;
}

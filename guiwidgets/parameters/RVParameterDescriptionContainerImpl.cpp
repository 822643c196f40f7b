/*
 * Makes the deep half of a container copy: names, flags and cells are copied as values, while each
 * handle is cloned. The copy constructor starts a fresh reference count through QSharedData and
 * leaves the rest to the assignment, so a new field has to be added there.
 */
#include "guiwidgets/parameters/RVParameterDescriptionContainerImpl.h"

RVParameterDescriptionContainerImpl::RVParameterDescriptionContainerImpl(const QString &theTypeName,
                                                                         const QString &theXMLTagName)
    : myTypeName(theTypeName)
    , myXMLTagName(theXMLTagName)
{
}

RVParameterDescriptionContainerImpl::RVParameterDescriptionContainerImpl(
    const RVParameterDescriptionContainerImpl &theOther)
    : QSharedData(theOther)
{
    *this = theOther;
}

RVParameterDescriptionContainerImpl &
RVParameterDescriptionContainerImpl::operator=(const RVParameterDescriptionContainerImpl &theOther)
{
    // Without this test, clear() below would empty the source as well.
    if (this == &theOther)
        return *this;
    myTypeName = theOther.myTypeName;
    myXMLTagName = theOther.myXMLTagName;
    myIsCheckableFlag = theOther.myIsCheckableFlag;
    myIsCheckedFlag = theOther.myIsCheckedFlag;
    myPositions = theOther.myPositions;
    // Assigning the hash would copy just the shared pointers, and a setter on one container would
    // then change the other.
    myParameters.clear();
    myParameters.reserve(theOther.myParameters.size());
    for (auto it = theOther.myParameters.cbegin(); it != theOther.myParameters.cend(); ++it)
        myParameters.insert(it.key(), QSharedPointer<RVParameterDescriptionAbstract>(it.value()->clone()));
    return *this;
}

RVParameterDescriptionContainerImpl::~RVParameterDescriptionContainerImpl() = default;

QString RVParameterDescriptionContainerImpl::elementTag() const
{
    return myXMLTagName.isEmpty() ? myTypeName : myXMLTagName;
}

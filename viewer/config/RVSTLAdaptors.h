#pragma once

#include <QStringList>

#include <functional>

namespace RVSTLAdaptors {

/// Replaces every element of theList, in order, by theFunction's result for it.
inline void transformAll(QStringList &theList, const std::function<QString(const QString &)> &theFunction)
{
    for (QString &item : theList)
        item = theFunction(item);
}

/// Appends every element it is called with to the container it was made for.
template <typename Container>
class addToContainerFunctionObject
{
public:
    explicit addToContainerFunctionObject(Container &theContainer)
        : myContainer(theContainer)
    {
    }

    template <typename Element>
    void operator()(const Element &theElement)
    {
        myContainer.append(theElement);
    }

private:
    Container &myContainer;
};

/// The elements of theList for which thePredicate holds, in their order.
template <typename Element, typename Predicate, template <typename...> class Container>
Container<Element> getElements(const Container<Element> &theList, Predicate &thePredicate)
{
    Container<Element> result;
    addToContainerFunctionObject<Container<Element>> add(result);
    for (const Element &element : theList) {
        if (thePredicate(element))
            add(element);
    }
    return result;
}

} // namespace RVSTLAdaptors

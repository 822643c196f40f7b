#pragma once

namespace RVSTLAdaptors {

/// The elements of theList, in order, for which (element.*thePredicate)(theArgument) holds.
template <typename Element, typename Argument, typename List>
List getElements(const List &theList, bool (Element::*thePredicate)(const Argument &) const,
                 const Argument &theArgument)
{
    List result;
    for (const Element &element : theList) {
        if ((element.*thePredicate)(theArgument))
            result.append(element);
    }
    return result;
}

} // namespace RVSTLAdaptors

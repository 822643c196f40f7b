/*
 * Declares the calendar kind of area, whose one field of its own is a parameter object. The colour
 * and layout schemas are parts of that object, so the schema accessors and the whole-object
 * accessors work on the same state.
 */
#pragma once

#include "calendar/parameters/RVCalendariumParameters.h"
#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinition.h"

/// A calendar grid (CALENDARIUMAREA) with the parameters it is drawn with.
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionCalendarium : public RVTemplateAreaDefinition
{
public:
    // Takes no creation rule; the base class is given 0.
    RVTemplateAreaDefinitionCalendarium(const RVAreaDescription &theDescription,
                                        const RVCalendariumParameters &theParameters,
                                        RVAreaPositioningConstraint theConstraint);
    RVTemplateAreaDefinitionCalendarium(const QDomElement &theElement, const QSizeF &theTotalSize);
    RVTemplateAreaDefinitionCalendarium(const RVTemplateAreaDefinitionCalendarium &theSource,
                                        RVTemplateMirrorRule theRule);

    QDomElement buildXML(QDomElement &theParent, const QSizeF &theSize) const override;
    // The copy is allocated with new and belongs to the caller.
    RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const override;
    RVAreaType type() const override { return RVAreaType(CALENDARIUMAREA); }

    // Returned by value: changing the result leaves the area as it is until it is handed back
    // through the setter.
    RVCalendariumParameters calendariumParameters() const { return myParameters; }
    void setCalendariumParameters(const RVCalendariumParameters &theParameters) { myParameters = theParameters; }
    // Replaces the colour schema inside the stored parameters, whereas setCalendariumParameters()
    // replaces the schema along with everything else.
    void setCalendariumSchema(const RVCalendariumColorSchema &theSchema) { myParameters.setColorSchema(theSchema); }
    RVCalendariumColorSchema colorSchema() const { return myParameters.colorSchema(); }
    RVCalendariumLayoutSchema layoutSchema() const { return myParameters.layoutSchema(); }

    bool operator==(const RVTemplateAreaDefinitionCalendarium &theOther) const;
    // Defined through operator== so that the two cannot disagree.
    bool operator!=(const RVTemplateAreaDefinitionCalendarium &theOther) const { return !(*this == theOther); }

private:
    RVCalendariumParameters myParameters;
};

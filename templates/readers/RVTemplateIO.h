/*
 * Gives the template formats one common vocabulary as static constants, which a class such as
 * RVTemplateWriter inherits to use the names unqualified. Objects of the class carry no data of
 * their own.
 */
#pragma once

#include "rvtemplates_export.h"

#include <QString>

/*
 * The vocabulary the template readers and the writer share: element and attribute names
 * of the template formats, set once when the library loads.
 */
class RVTEMPLATES_EXPORT RVTemplateIO
{
public:
    RVTemplateIO() = default;
    RVTemplateIO(const RVTemplateIO &theOther) = default;
    virtual ~RVTemplateIO();

    /* The constants are declared here and get their values in the source file, so a new name needs
       a line in both places. Changing a value changes what is written and also which existing
       files are still recognised. */
    static const QString wordName;
    static const QString wordTemplate;
    static const QString wordTemplates2;
    static const QString wordDesignElementId;
    static const QString wordDesignElementType;
    static const QString wordContent;
    static const QString wordCategory;
    static const QString wordFilename;
    static const QString wordProduct;
    static const QString wordAutoThumb;
    static const QString wordSubcategory;
    static const QString wordTheme;
    static const QString wordPriceClass;
    static const QString word01;
    static const QString wordDescription;
    static const QString wordType;
    static const QString wordId;
    static const QString wordFilter;
    static const QString wordLayout;
    static const QString wordFrame;
    static const QString wordBackground;
    static const QString wordExample;
    static const QString wordUsableByAssistant;
    static const QString wordIsLocked;
    static const QString wordIsUserLayout;
    static const QString wordFixRotation;
};

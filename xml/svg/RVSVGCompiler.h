#pragma once

#include "rvxml_export.h"
#include "xml/css/RVCssSheet.h"
#include "xml/svg/RVSVGCompilerInstructions.h"

#include <QDomDocument>
#include <QSet>

/*
 * Turns a design document into the document that is drawn: applies the instructions to
 * the elements carrying the key attribute, fits images ("ruma:imagewidth",
 * "ruma:imageheight") into their frames, drops elements whose class ends in "_empty"
 * (unless "ruma:force_keep"), and puts the chosen CSS in one style element titled
 * "current". Created, fed and run once by one thread; the passes walk without recursion.
 */
class RVXML_EXPORT RVSVGCompiler
{
public:
    enum CompilerToDo : qint32 {
        COMPILE_INSTRUCTIONS = 0, ///< instructions, image fitting, removal of empty elements
        COMPILE_CSS = 1           ///< the style pass
    };

    RVSVGCompiler();

    /// A deep copy with theClone, else the caller's document itself. Marks the instruction
    /// passes when the instructions held now are not empty.
    void setDomDocument(const QDomDocument &theDocument, bool theClone);
    void setInstructions(const RVSVGCompilerInstructions &theInstructions);
    void setCss(const RVCssSheetId &theId);
    void setCustomCss(const RVCssSheetId &theId);
    /// Marks nothing.
    void setStandardCss(const RVCssSheetId &theId);

    /// Runs the due passes and clears the to-do set.
    void update();

    QDomDocument domDocument() const;
    QByteArray resultByteArray() const;
    QString resultString() const;
    QList<RVSVGCompilerInstruction> instructions(const QString &theKey) const;
    QString attributeName() const;

    bool toDo(CompilerToDo theToDo) const;
    void addToDo(CompilerToDo theToDo);
    void clearToDo(CompilerToDo theToDo);
    void clearAllToDos();

    void applyInstructions();
    void applyInstructions(QDomElement *theElement);
    void fixImageTags();
    void fixImageTags(QDomElement *theElement);
    void fixThisImage(QDomElement *theImage);
    void removeEmptyElements();
    bool canRemoveEmptyElement(QDomElement *theElement) const;
    void addCss();
    void kickOutSuperfluosStyles();
    void insertCurrentCss();

private:
    void applyTo(QDomElement &theElement);

    RVSVGCompilerInstructions myInstructions;
    QDomDocument myDocument;
    RVCssSheetId myCss;
    RVCssSheetId myCustomCss;
    RVCssSheetId myStandardCss;
    QSet<CompilerToDo> myToDos;
};

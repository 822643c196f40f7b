#pragma once

#include "productbase/types/RVProductGroupEnum.h"
#include "rvstartscreen_export.h"

#include <QStringList>
#include <QWidget>

class QDomDocument;
class RVStartScreenController;

/*
 * The base of the tiled start screen and of its tiles: owns the layout document (tiles have
 * none) and answers whether a product can be offered and how button images are named.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenAbstract : public QWidget
{
    Q_OBJECT

public:
    /// Takes theLayout over; it may be null.
    RVStartScreenAbstract(QDomDocument *theLayout, QWidget *theParent);
    ~RVStartScreenAbstract() override;

    QDomDocument *domDocument() const { return myDomDocument; }
    /// Deletes the document held so far.
    void setDomDocument(QDomDocument *theLayout);
    RVStartScreenController *controller() const;

    static bool canBrowseLUNT(const QString &theId);
    static bool isFrameConfigured(int theArticleId);
    /// The group of a lower-cased short cut ("foto", "poster", ...); 0 for any other text.
    static RVProductGroupEnum productGroupForShortCut(const QString &theShortCut);
    /// A short cut with products of its group, or a product that every checker but the
    /// start screen's accepts and, when theFrame is given, that has a frame add-on.
    static bool productIsOkay(const QString &theProduct, const QString &theFrame);
    /// Whether any part of the comma list is okay.
    static bool canExecute(const QString &theProducts, const QString &theFrame);
    /// theCount names "<base>_a<ext>", "<base>_b<ext>", ...: one image per button state.
    static QStringList buttonFileNames(const QString &theFileName, int theCount);

    /// Where the XML loader refused a file: line, column and reason; line 0 when the text
    /// is well-formed and only passed the loader's bounds.
    struct XmlError
    {
        int line = 0;
        int column = 0;
        QString message;
    };
    /// Reads thePath through the XML loader into theDocument. False when the file cannot be
    /// opened (theError's message stays empty) or the loader refuses it (theError says why).
    static bool readXmlFile(const QString &thePath, QDomDocument *theDocument, XmlError *theError);

private:
    QDomDocument *myDomDocument;
};

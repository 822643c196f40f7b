#pragma once

#include "rvmodelbase_export.h"

#include <QObject>
#include <QSet>
#include <QString>

class QWidget;

/*
 * What a project load found missing or had to change, gathered from every part of the
 * model that was read and shown at the end in one dialog: errors (the project can no
 * longer be edited) or warnings (it was loaded with substitutes). Every record operation
 * with two texts takes the affected item first and the page second.
 *
 * The texts come from the project file, so they are escaped before they go into the
 * HTML, and the dialogs' browser loads nothing.
 */
class RVMODELBASE_EXPORT RVModelLoaderError : public QObject
{
    Q_OBJECT

public:
    RVModelLoaderError();
    RVModelLoaderError(const RVModelLoaderError &theOther);
    ~RVModelLoaderError() override;

    void recordMissingFont(const QString &theFont, const QString &thePage);
    void recordBadFont(const QString &theFont, const QString &thePage);
    void recordMissingClipart(const QString &theClipart, const QString &thePage);
    void recordMissingPassepartout(const QString &thePassepartout, const QString &thePage);
    void recordMissingCssSheet(const QString &theSvgArea, const QString &thePage);
    void recordMissingSVG(const QString &theSvgArea, const QString &thePage);
    void recordMissingTemplateBackground(const QString &theTemplate, const QString &thePage);
    void recordMissingTemplate(const QString &theTemplate, const QString &thePage);
    void recordRemovedLocrMap(const QString &thePage);
    void recordRemovedQrCode(const QString &thePage);
    void recordMissingCoverColor(const QString &theColor);
    void recordWarning(const QString &theText);
    void recordError(const QString &theText);
    /// True: the project was scaled to another product (a warning); false: an error.
    void recordMissingProduct(bool theScaled);

    bool errorsOccurred() const;
    bool warningsOccurred() const;
    QString describeErrors() const;
    QString describeWarnings() const;
    /// Modal; true when accepted with OK.
    bool showErrorMessages(QWidget *theParent) const;
    bool showWarningMessages(QWidget *theParent) const;

    void clear();
    bool isDuplexProductErrors() const { return myIsDuplexProductErrors; }
    void setIsDuplexProductErrors(bool theValue) { myIsDuplexProductErrors = theValue; }

    /// Sorted as text and joined by ", ".
    static QString serializeStrings(const QSet<QString> &theTexts);
    static QString serializePages(const QSet<QString> &thePages);

private:
    bool showMessages(QWidget *theParent, const QString &theTitle, const QString &theIntro, const QString &theHtml,
                      const QString &theOutro) const;

    QSet<QString> myMissingFontPages;
    QSet<QString> myBadFontPages;
    QSet<QString> myMissingClipartPages;
    QSet<QString> myMissingPassepartoutPages;
    QSet<QString> myMissingCssSheetPages;
    QSet<QString> myMissingSVGPages;
    QSet<QString> myRemovedLocrMapPages;
    QSet<QString> myRemovedQrCodePages;
    QSet<QString> myMissingTemplateBackgroundPages;
    QSet<QString> myMissingTemplatePages;
    QSet<QString> myMissingFonts;
    QSet<QString> myBadFonts;
    QSet<QString> myMissingCliparts;
    QSet<QString> myMissingPassepartouts;
    QSet<QString> myCssSheetSVGAreas;
    QSet<QString> myMissingSVGAreas;
    QSet<QString> myBackgroundTemplates;
    QSet<QString> myMissingTemplates;
    QSet<QString> myMissingCoverColors;
    QSet<QString> myWarnings;
    QSet<QString> myErrors;
    bool myIsDuplexProductErrors = false;
};

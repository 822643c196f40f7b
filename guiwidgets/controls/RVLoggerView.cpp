/*
 * Shows log lines in a text area beside a list of category codes. myAllLines keeps the lines of
 * the last full read and those appended since; filterLine picks the ones for myShownLines, which
 * is held to the newest 100 and written out by showLines. New lines arrive through the logger's
 * signal, and a changed selection filters all lines again. The constructor reads no log, so
 * earlier content appears only after updateContent.
 */
#include "guiwidgets/controls/RVLoggerView.h"

#include "core/log/RVLogger.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The entry "CP : Eigenschaft aendern" gives "CP"; one without a colon, such as "Alles", comes
// back whole.
QString codeOfEntry(const QString &theEntry)
{
    return theEntry.section(QLatin1Char(':'), 0, 0).simplified();
}

} // namespace

RVLoggerView::RVLoggerView(QWidget *theParent)
    : QDialog(theParent)
    , myTextEdit(new QTextEdit(this))
    , myCategoryList(new QListWidget(this))
{
    setWindowTitle(tr("Inhalt des Logfiles"));
    auto *deleteButton = new QPushButton(tr("Logdatei loeschen"), this);
    auto *closeButton = new QPushButton(tr("Schließen"), this);
    auto *layout = new QGridLayout(this);
    layout->addWidget(myTextEdit, 0, 0);
    layout->addWidget(myCategoryList, 0, 1);
    layout->addWidget(deleteButton, 1, 0, Qt::AlignLeft);
    layout->addWidget(closeButton, 1, 1, Qt::AlignRight);

    connect(RVLogger::instance(), &RVLogger::newLoggedLine, this, &RVLoggerView::appendLine);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(deleteButton, &QPushButton::clicked, this, &RVLoggerView::deleteLog);
    connect(myCategoryList, &QListWidget::itemSelectionChanged, this, &RVLoggerView::applyFilter);

    myCategoryList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fillCategoryList();
}

void RVLoggerView::fillCategoryList()
{
    // Only the part before the first colon is compared with the log, the rest explains it to the
    // reader. The two UC entries give the same code and therefore filter alike.
    QStringList entries {
        QStringLiteral("A : Aktion"),
        QStringLiteral("CP : Eigenschaft aendern"),
        QStringLiteral("CRASH : Abstürze"),
        QStringLiteral("DL : Download Hintergrundpaket"),
        QStringLiteral("DND : Drag & Drop"),
        QStringLiteral("FBA : Fotobuchassistent"),
        QStringLiteral("FL : Datei laden"),
        QStringLiteral("FS : Datei speichern"),
        QStringLiteral("GA : Graficsadorner"),
        QStringLiteral("ILVSC : ImageListView markiert"),
        QStringLiteral("LE : Leave Editor"),
        QStringLiteral("MC-E : End Macro"),
        QStringLiteral("MC-S : Start Macro"),
        QStringLiteral("MemoryFragmentation"),
        QStringLiteral("PC : Anzeige auf andere Doppelseite"),
        QStringLiteral("PHDC : Produkt Hilfe geschlossen"),
        QStringLiteral("PHDO : Produkt Hilfe geoeffnet"),
        QStringLiteral("RE : RedEyeCorrection"),
        QStringLiteral("SP : Startseiten Aktion"),
        QStringLiteral("ST : Set Template"),
        QStringLiteral("TT : ToolTip"),
        QStringLiteral("UC : Undo Command"),
        QStringLiteral("UC : UndoCommand"),
        QStringLiteral("VDICC : VideoInfoDialog  wurde über den Schließen Button beendet"),
        QStringLiteral("VDICX : VideoInfoDialog  wurde über das rote X oben im Dialog geschlossen"),
        QStringLiteral("VDIOP : VideoInfoDialog  wurde angezeigt, weil der Kunde umgeblättert hat"),
        QStringLiteral("VDIOV : VideoInfoDialog  wurde angezeigt, weil ein Video gefunden wurde"),
        QStringLiteral("VDISN : Benutzer hat VideoInfoDialog im \"Nie mehr anzeigen\" aktiviert"),
        QStringLiteral("VTDC : Video Hilfe geschlossen"),
        QStringLiteral("VTDO : Video Hilfe geoeffnet"),
        QStringLiteral("W : Wizard laeuft"),
        QStringLiteral("XC : Externer Content"),
        QStringLiteral("ZI : Zoom in"),
        QStringLiteral("ZO : Zoom out"),
    };
    // Sorted before "Alles" is added, so that entry stays at the top of the list.
    std::sort(entries.begin(), entries.end());
    myCategoryList->addItem(QStringLiteral("Alles"));
    myCategoryList->addItems(entries);
}

QString RVLoggerView::categoryOfLine(const QString &theLine)
{
    // Without a colon the section taken below would be empty and fit no code, so the whole line
    // stands as its own code.
    if (!theLine.contains(QLatin1Char(':')))
        return theLine.simplified();
    return theLine.section(QLatin1Char(':'), 1, 1).simplified();
}

bool RVLoggerView::filterLine(const QString &theLine)
{
    // No selection means no filter, and "Alles" lets every line pass even when other codes are
    // selected beside it.
    if (mySelectedCodes.isEmpty() || mySelectedCodes.contains(QLatin1String("Alles")))
        return true;
    const QString code = categoryOfLine(theLine);
    for (const QString &selected : qAsConst(mySelectedCodes)) {
        // The test runs one way: a selected "UC" passes the code "UC2", but not the code "U".
        if (code.startsWith(selected))
            return true;
    }
    return false;
}

void RVLoggerView::applyFilter()
{
    // The codes must be renewed before the loop over the lines, because filterLine reads them from
    // this member.
    mySelectedCodes.clear();
    const auto selected = myCategoryList->selectedItems();
    for (const QListWidgetItem *item : selected)
        mySelectedCodes.append(codeOfEntry(item->text()));

    myShownLines.clear();
    for (const QString &line : qAsConst(myAllLines)) {
        if (filterLine(line))
            myShownLines.append(line);
    }
    // Keeps the end of the list: of 130 fitting lines the first 30 are dropped and the newest 100
    // stay.
    if (myShownLines.size() > myMaximumLines)
        myShownLines = myShownLines.mid(myShownLines.size() - myMaximumLines);
    showLines();
}

void RVLoggerView::appendLine(const QString &theLine)
{
    // Stored before the filter is asked, so a line that is hidden now can still appear once the
    // selection changes.
    myAllLines.append(theLine);
    if (!filterLine(theLine))
        return;
    // Makes room before the new line goes in: with 100 lines shown the oldest is removed, and the
    // append brings the count back to 100.
    while (myShownLines.size() >= myMaximumLines)
        myShownLines.removeFirst();
    myShownLines.append(theLine);
    showLines();
}

void RVLoggerView::showLines()
{
    // Logged lines carry file names and server texts: never guess rich text.
    myTextEdit->setPlainText(myShownLines.join(QLatin1Char('\n')));
}

void RVLoggerView::updateContent()
{
    // Replaces the appended lines as well. An empty log splits into one empty line, not into an
    // empty list.
    myAllLines = RVLogger::instance()->currentContentOfLog().split(QLatin1Char('\n'));
    applyFilter();
}

void RVLoggerView::deleteLog()
{
    RVLogger::instance()->deleteLog();
    // Reads the log back instead of just emptying the lists, so the view shows what the log really
    // holds after the call.
    updateContent();
}

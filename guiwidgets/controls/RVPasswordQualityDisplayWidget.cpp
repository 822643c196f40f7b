/*
 * Shows the strength of a password as a coloured bar below the words for weak, medium and strong.
 * setPassword and setLogin feed the same evaluator, and each ends in reevaluate, which renews
 * length, colour and tool tip of the bar together. Until one of them is called, the bar is red and
 * no score has been asked for.
 */
#include "guiwidgets/controls/RVPasswordQualityDisplayWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

RVPasswordQualityDisplayWidget::RVPasswordQualityDisplayWidget(QWidget *theParent)
    : QWidget(theParent)
    , myEvaluator(QString(), QString())
    , myBar(new QProgressBar(this))
{
    initializeSlider();
    createLayout();
}

void RVPasswordQualityDisplayWidget::initializeSlider()
{
    myBar->setFormat(QString());
    myBar->setTextVisible(false);
    myBar->setOrientation(Qt::Horizontal);
    // The bar runs on the evaluator's own scale, so a score needs no conversion, only the bounds
    // applied in reevaluate.
    myBar->setRange(0, RVPasswortQualityEvaluator::maximumPossibleScore());
    myBar->setEnabled(false);
    myBar->setMaximumHeight(15);
    setChunkColor(Qt::red);
}

QGridLayout *RVPasswordQualityDisplayWidget::createHeader()
{
    auto *header = new QGridLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    // The alignments put the words over the start, the middle and the end of the bar; the default
    // one lets the first label fill its cell and begin at the left.
    const struct
    {
        QString text;
        Qt::Alignment alignment;
    } words[] = {{tr("schwach"), Qt::Alignment()}, {tr("mittel"), Qt::AlignHCenter}, {tr("stark"), Qt::AlignRight}};
    QFont font;
    for (int column = 0; column < 3; ++column) {
        auto *label = new QLabel(words[column].text, this);
        // The first label supplies the font, which is set to 6 points once and then shared by all
        // three.
        if (column == 0) {
            font = label->font();
            font.setPointSize(6);
        }
        label->setMargin(0);
        label->setIndent(0);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("border-color: green;border-style:none;padding:0px;margin:0px;"));
        header->addWidget(label, 0, column, words[column].alignment);
    }
    return header;
}

void RVPasswordQualityDisplayWidget::createLayout()
{
    QGridLayout *grid = createHeader();
    // Goes into the row below the words and spans their three columns.
    grid->addWidget(myBar, 1, 0, 1, 3);
    grid->setSpacing(0);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The grid made for the header becomes the layout of the whole widget, which owns it from here
    // on.
    setLayout(grid);
    setAutoFillBackground(true);
}

void RVPasswordQualityDisplayWidget::setPassword(const QString &thePassword)
{
    myEvaluator.setPassword(thePassword);
    reevaluate();
}

void RVPasswordQualityDisplayWidget::setLogin(const QString &theLogin)
{
    myEvaluator.setLogin(theLogin);
    reevaluate();
}

void RVPasswordQualityDisplayWidget::reevaluate()
{
    // The score may exceed the maximum for long passwords of all kinds, or drop below 0.
    myBar->setValue(qBound(0, myEvaluator.score(), RVPasswortQualityEvaluator::maximumPossibleScore()));
    adjustBackgroundColor(myEvaluator);
    setToolTip(myEvaluator.improvementHints());
}

void RVPasswordQualityDisplayWidget::adjustBackgroundColor(RVPasswortQualityEvaluator &theEvaluator)
{
    // Green and yellow need exactly 3 and 2; any other value falls through to red, the colour the
    // bar starts with.
    switch (theEvaluator.quality()) {
    case 3:
        setChunkColor(Qt::green);
        break;
    case 2:
        setChunkColor(Qt::yellow);
        break;
    default:
        setChunkColor(Qt::red);
        break;
    }
}

QString RVPasswordQualityDisplayWidget::progressBarSheetChunk() const
{
    // Both places carry the same marker, so a single arg() call fills them with one colour.
    return QStringLiteral(
        "QProgressBar::chunk{background-color: %1;};QProgressBar::indeterminate {background-color: %1;}");
}

void RVPasswordQualityDisplayWidget::setChunkColor(const QColor &theColor)
{
    // name() gives the colour as #rrggbb, a form style sheets accept: Qt::red becomes "#ff0000".
    myBar->setStyleSheet(progressBarSheetChunk().arg(theColor.name()));
}

#pragma once

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

/*
 * The drawing of a check box or radio button whose text gives way when its row has less
 * room than the text asks: the text is drawn elided at the right and the tool tip then holds
 * it whole. The size hint stays the whole text's, so the button is only narrowed where
 * nothing else fits; its least width keeps the indicator and the first characters.
 */
template <typename Button, QStyle::ControlElement theElement, QStyle::SubElement theContents,
          QStyle::ContentsType theType>
class RVElidingButton : public Button
{
public:
    explicit RVElidingButton(QWidget *theParent)
        : Button(theParent)
    {
        // A plain check box or radio button never gets less than its whole text.
        QSizePolicy policy = this->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        this->setSizePolicy(policy);
    }

    QSize minimumSizeHint() const override
    {
        const QString whole = this->text();
        const QString least = whole.size() > LEAST_CHARACTERS ? whole.left(LEAST_CHARACTERS) + QChar(0x2026) : whole;
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.text = least;
        const QSize textSize(this->fontMetrics().horizontalAdvance(least), this->fontMetrics().height());
        const QSize size = this->style()->sizeFromContents(theType, &option, textSize, this);
        // Only the width gives way.
        return QSize(size.width(), this->sizeHint().height()).expandedTo(QApplication::globalStrut());
    }

    /// The text as it reads, without the marks of a shortcut ("&&" reads "&").
    QString plainText() const
    {
        const QString marked = this->text();
        QString plain;
        for (int i = 0; i < marked.size(); ++i) {
            if (marked.at(i) == QLatin1Char('&') && i + 1 < marked.size())
                ++i;
            plain += marked.at(i);
        }
        return plain;
    }

    /// The text as drawn at the current width.
    QString shownText() const
    {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QRect contents = this->style()->subElementRect(theContents, &option, this);
        return this->fontMetrics().elidedText(plainText(), Qt::ElideRight, contents.width());
    }

protected:
    bool event(QEvent *theEvent) override
    {
        // The text may have changed since the last paint.
        if (theEvent->type() == QEvent::ToolTip)
            updateToolTip();
        return Button::event(theEvent);
    }

    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QString shown = shownText();
        // The whole text keeps its shortcut; an elided one is drawn as it reads.
        if (shown != plainText())
            option.text = QString(shown).replace(QLatin1Char('&'), QLatin1String("&&"));
        painter.drawControl(theElement, option);
        updateToolTip();
    }

private:
    /// Characters kept at the least width, before the ellipsis.
    static const int LEAST_CHARACTERS = 8;

    /// The whole text as tool tip while it is elided; a tool tip of the caller's stays.
    void updateToolTip()
    {
        if (!myToolTipIsText && !this->toolTip().isEmpty())
            return;
        const QString plain = plainText();
        const bool elided = shownText() != plain;
        myToolTipIsText = elided;
        this->setToolTip(elided ? plain : QString());
    }

    bool myToolTipIsText = false;
};

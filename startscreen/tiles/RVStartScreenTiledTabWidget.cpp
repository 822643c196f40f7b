/*
 * Builds a tab bar and a page stack from the children of one XML element and switches between
 * them. A tab's number is its button's key, its mapper id and its page's index in the stack alike,
 * because addTab counts up once per page. The constructor adds the tabs first, as the layout
 * records of bar and pages need the final bar size. A click runs through the signal mapper to
 * setActiveButton, which restacks the buttons and then turns the page.
 */
#include "startscreen/tiles/RVStartScreenTiledTabWidget.h"

#include "core/log/RVLogger.h"
#include "startscreen/tiles/RVStartScreenTileLayout.h"
#include "startscreen/widgets/RVStartScreenTabButton.h"

#include <QDomElement>
#include <QSignalMapper>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>

namespace {

using Info = RVStartScreenObjectInfo;

const Info::Alignment BAR_FLAGS = Info::XLeft | Info::XPercent | Info::XFromLeft;
const Info::Alignment PAGE_FLAGS = Info::WidthPercent | Info::HeightMinus;

float floatAttribute(const QDomElement &theElement, const QString &theName)
{
    // A missing attribute or text that is no number gives 0; "nan" and "inf" do parse, so the
    // check below turns them into 0 as well.
    const float value = theElement.attribute(theName).toFloat();
    return std::isfinite(value) ? value : 0;
}

int intAttribute(const QDomElement &theElement, const QString &theName, const QString &theDefault = QString())
{
    return theElement.attribute(theName, theDefault).toInt();
}

} // namespace

RVStartScreenTiledTabWidget::RVStartScreenTiledTabWidget(QWidget *theParent, const QDomElement *theElement,
                                                         int theSidePos, int theDepth)
    : RVStartScreenTile(theParent, theSidePos, theDepth)
    , myPages(new QStackedWidget(this))
    , myButtonBar(new QWidget(this))
    , myTabMapper(new QSignalMapper(this))
    , myBarWidth(0)
    , myBarHeight(-1)
    , myTabCount(0)
{
    using Layout = RVStartScreenTileLayout;
    const float x = floatAttribute(*theElement, QStringLiteral("xpos"));
    const float y = floatAttribute(*theElement, QStringLiteral("ypos"));
    const float width = floatAttribute(*theElement, QStringLiteral("width"));
    const float height = floatAttribute(*theElement, QStringLiteral("height"));
    setRect(QRectF(x, y, width, height));
    setGeometry(Layout::rounded(x), Layout::rounded(y), Layout::rounded(width), Layout::rounded(height));
    myPages->setGeometry(Layout::truncated(x), Layout::truncated(y), Layout::truncated(width),
                         Layout::truncated(height));
    auto *layout = new RVStartScreenTileLayout(this);
    layout->setReferenceSize(QSize(Layout::truncated(width), Layout::truncated(height)));

    int index = 0;
    for (QDomElement tab = theElement->firstChildElement(QStringLiteral("button")); !tab.isNull();
         tab = tab.nextSiblingElement(QStringLiteral("button")))
        addTab(this, &tab, index++);
    index = 0;
    for (QDomElement tab = theElement->firstChildElement(QStringLiteral("tab")); !tab.isNull();
         tab = tab.nextSiblingElement(QStringLiteral("tab")))
        addTab(this, &tab, index++);

    Info bar;
    bar.setRect(QRectF(0, 0, myBarWidth, myBarHeight));
    bar.setImageSize(QSize(myBarWidth, myBarHeight));
    bar.setAlignment(BAR_FLAGS);
    bar.setScaleType(Info::ScaleFit);
    layout->addWidget(myButtonBar, bar);

    Info pages;
    pages.setRect(QRectF(0, myBarHeight, 100, myBarHeight));
    // this-> reaches the widget's integer size, set above, past the local floats of the same name.
    // With a height of 600 and a bar of 40 the page area is 560 high.
    pages.setImageSize(QSize(this->width(), this->height() - myBarHeight));
    pages.setAlignment(PAGE_FLAGS);
    pages.setKeepAspectRatio(false);
    pages.setScaleType(Info::ScaleFit);
    layout->addWidget(myPages, pages);

    if (theDepth == 0)
        layout->setAsReference();
    connect(myTabMapper, &QSignalMapper::mappedInt, this, &RVStartScreenTiledTabWidget::setActiveButton);
    setActiveButton(intAttribute(*theElement, QStringLiteral("defaulttab"), QStringLiteral("0")));
}

RVStartScreenTiledTabWidget::~RVStartScreenTiledTabWidget() = default;

void RVStartScreenTiledTabWidget::addTab(QWidget *theParent, QDomElement *theElement, int theIndex)
{
    Q_UNUSED(theParent)
    Q_UNUSED(theIndex)
    const int tab = myTabCount;
    const QString name = theElement->attribute(QStringLiteral("name"));
    // The offset counts from the right end of the previous button, so a negative one makes the two
    // overlap: with widths of 100 and tabxpos 0, then -20, the buttons stand at 0 and 80 and the
    // bar ends at 180. A tab without a name still shifts the next one.
    myBarWidth += intAttribute(*theElement, QStringLiteral("tabxpos"));
    if (!name.isEmpty()) {
        auto *button = new RVStartScreenTabButton(myButtonBar, theElement);
        // The size must be fixed before width() is read below, as that width moves the bar's end.
        button->setFixedSize(button->sizeHint());
        myTabButtons.insert(tab, button);
        connect(button, &QPushButton::clicked, myTabMapper, QOverload<>::of(&QSignalMapper::map));
        myTabMapper->setMapping(button, tab);
        if (tab == 0)
            button->setDown(true);
        button->move(myBarWidth, intAttribute(*theElement, QStringLiteral("tabypos")));
        myBarWidth += button->width();
    }
    // At depth 0 the tab number becomes the page's side and its tab is 0; deeper down the side is
    // inherited and the number becomes the tab. The third tab gets (2, 0) at depth 0, but (1, 2)
    // in a widget of side 1.
    RVStartScreenTile *page = depth() == 0
        ? new RVStartScreenTile(myPages, 0, theElement, unsigned(tab), 0u, 0, false, false, QStringList(), nullptr,
                                QString(), QString())
        : new RVStartScreenTile(myPages, 0, theElement, unsigned(sidePos()), unsigned(tab), depth() + 1, false, false,
                                QStringList(), nullptr, QString(), QString());
    myPages->addWidget(page);
    addElement(page);
    ++myTabCount;
    // A new child stacks above its older siblings, so the first button is brought back to the top
    // after each tab.
    if (QWidget *first = myTabButtons.value(0))
        first->raise();
    myBarHeight = 0;
    for (const QWidget *button : qAsConst(myTabButtons))
        myBarHeight = std::max(myBarHeight, button->y() + button->height());
}

void RVStartScreenTiledTabWidget::setActiveButton(int theButton)
{
    QWidget *active = myTabButtons.value(theButton);
    const QString text = active ? active->property("text").toString() : QString();
    RVLogger::instance()->log(QStringLiteral("SP: CT(top): %1 %2").arg(theButton).arg(text));

    // Tabs without a name have no button: the walk passes over them, so that every tab
    // still shows its page.
    QList<int> named = myTabButtons.keys();
    // QHash has no order, but the overlap must follow the tab numbers.
    std::sort(named.begin(), named.end());
    for (int i = 0; i < named.size(); ++i) {
        auto *button = static_cast<RVStartScreenTabButton *>(myTabButtons.value(named.at(i)));
        if (i + 1 < named.size()) {
            QWidget *next = myTabButtons.value(named.at(i + 1));
            button->raise();
            next->raise();
            if (named.at(i) != theButton)
                button->stackUnder(next);
        }
        // Qt releases a clicked button before it emits clicked, so setting it down here keeps the
        // look of the current tab.
        button->setDown(named.at(i) == theButton);
        if (named.at(i) == theButton)
            button->raise();
    }
    // The walk may have raised later buttons over the current one, so that one goes to the top
    // last. With buttons 0 to 3 and tab 0 current, the order from bottom to top ends as 1, 2, 3,
    // 0.
    if (active) {
        const auto next = std::upper_bound(named.cbegin(), named.cend(), theButton);
        if (next != named.cend())
            myTabButtons.value(*next)->stackUnder(active);
        active->raise();
    }
    if (theButton >= 0 && theButton < myTabCount)
        myPages->setCurrentIndex(theButton);
}

void RVStartScreenTiledTabWidget::raiseProduct(int theSidePos, int theTabPos)
{
    // For (2, 1) the depth 0 widget shows tab 2 and a depth 1 widget of side 2 shows tab 1. A
    // depth 1 widget of another side returns before the base call and keeps its tab.
    if (depth() == 0) {
        setActiveButton(theSidePos);
    } else if (depth() == 1) {
        if (sidePos() != theSidePos)
            return;
        setActiveButton(theTabPos);
    }
    RVStartScreenTile::raiseProduct(theSidePos, theTabPos);
}

int RVStartScreenTiledTabWidget::currentIndex() const
{
    return myPages->currentIndex();
}

void RVStartScreenTiledTabWidget::setCurrentIndex(int theIndex)
{
    myPages->setCurrentIndex(theIndex);
}

/*
 * Shows a start page built from an XML layout and can rebuild it while running. The layout
 * document is handed to the base class, createLayout() reads it from there, and the installed tile
 * builder turns it into one root tile, kept in myLayoutWidget. That pointer is null when no tile
 * could be built, so the methods using it check first. Product requests arrive from the controller
 * and are passed to the builder together with the root tile.
 */
#include "startscreen/frame/RVStartScreen3.h"

#include "core/config/RVDirectoryConfig.h"
#include "foto/model/RVFoto.h"
#include "guiwidgets/frame/RVAppearanceConfig.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "startscreen/frame/RVStartScreenController.h"
#include "startscreen/frame/RVStartScreenTileBuilder.h"
#include "startscreen/log/RVStartScreenLog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDomDocument>

namespace {

const QSize START_SCREEN_SIZE(1020, 637);

} // namespace

// Returns a new document that the caller takes over, or null when reading fails. An empty error
// message is logged as a missing file, any other as an XML error with its line.
QDomDocument *RVStartScreen3::readLayoutFile()
{
    const QString path =
        RVDirectoryConfig::instance()->resource(RVAppearanceConfig::instance()->startScreenLayout(), false);
    auto *document = new QDomDocument(QStringLiteral("layout"));
    XmlError error;
    if (!readXmlFile(path, document, &error)) {
        if (error.message.isEmpty())
            qCDebug(rvStartScreenLog)
                << QStringLiteral("Layout-XML Datei \"%1\"für die Startseite wurde nicht gefunden!").arg(path);
        else
            qCDebug(rvStartScreenLog)
                << QStringLiteral("XML Fehler in Datei %1, Zeile %2: %3").arg(path).arg(error.line).arg(error.message);
        delete document;
        return nullptr;
    }
    return document;
}

RVStartScreen3::RVStartScreen3(QDomDocument *theLayout, QWidget *theParent)
    : RVStartScreenAbstract(theLayout, theParent)
    , myLayoutWidget(nullptr)
{
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(QRect(QPoint(0, 0), START_SCREEN_SIZE));
    connect(controller(), &RVStartScreenController::productRequested, this, &RVStartScreen3::raiseProduct);
    buildRootTile();
}

RVStartScreen3::~RVStartScreen3()
{
    // Deleting a child widget also removes it from its parent, so the base destructor does not
    // meet it again.
    delete myLayoutWidget;
}

RVStartScreenAbstract *RVStartScreen3::createLayout()
{
    RVStartScreenTileBuilder *builder = RVStartScreenTileBuilder::installed();
    if (!domDocument())
        return nullptr;
    const QDomElement root = domDocument()->documentElement();
    QVector<double> values;
    QVector<double> thresholds;
    // Each step adds one entry to both lists, so equal positions belong to the same step. A
    // missing or unreadable number counts as 0.
    for (QDomElement step = root.firstChildElement(QStringLiteral("scalestep")); !step.isNull();
         step = step.nextSiblingElement(QStringLiteral("scalestep"))) {
        values.append(step.attribute(QStringLiteral("value")).toDouble());
        thresholds.append(step.attribute(QStringLiteral("threshold")).toDouble());
    }
    // The scale steps are set before the root tile is created, so the builder has them while it
    // builds.
    builder->setScaleSteps(values, thresholds);
    return builder->createRootTile(this, root);
}

QAction *RVStartScreen3::createRefreshAction()
{
    auto *action = new QAction(this);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(action, &QAction::triggered, this, &RVStartScreen3::refreshLayout);
    return action;
}

// Walks the element tree depth first and returns the images in document order, repeats included. A
// label ends the descent, with or without an image, so elements inside it are not searched.
RVFotoList RVStartScreen3::collectImageFiles(const QDomElement &theElement) const
{
    RVFotoList fotos;
    if (theElement.tagName() == QLatin1String("label")) {
        const QString image = theElement.attribute(QStringLiteral("image"));
        if (!image.isEmpty()) {
            const QDir folder(RVDirectoryConfig::instance()->resource(QStringLiteral("startscreen"), false));
            fotos.append(RVFoto(RVMediaDescriptor(QFileInfo(folder.filePath(image)), RVVideoFrameDescriptor(), 0)));
        }
        return fotos;
    }
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        fotos += collectImageFiles(child);
    return fotos;
}

void RVStartScreen3::refreshLayout()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // If the file cannot be read, this block is skipped and the page on screen stays as it was.
    if (QDomDocument *document = readLayoutFile()) {
        // The new document must be set before buildRootTile(), as createLayout() reads it from the
        // base class. The controller's products are reset first too, so the rebuild does not start
        // from the old ones.
        setDomDocument(document);
        controller()->resetProducts();
        if (myLayoutWidget) {
            RVStartScreenTileBuilder::installed()->clearXMLContent();
            delete myLayoutWidget;
            // Cleared because the rebuild can fail to give a tile, and a stale pointer would pass
            // the null checks elsewhere.
            myLayoutWidget = nullptr;
        }
        buildRootTile();
    }
    if (myLayoutWidget) {
        // A child widget created under a visible parent stays hidden until it is shown, and
        // without a resize event here it has to be given the page's size directly.
        myLayoutWidget->resize(size());
        myLayoutWidget->show();
    }
    QApplication::restoreOverrideCursor();
}

void RVStartScreen3::raiseProduct(int theSidePos, int theTabPos)
{
    if (myLayoutWidget)
        RVStartScreenTileBuilder::installed()->raiseProduct(myLayoutWidget, theSidePos, theTabPos);
}

void RVStartScreen3::resizeEvent(QResizeEvent *theEvent)
{
    RVStartScreenAbstract::resizeEvent(theEvent);
    // The root tile is sized by hand to fill the page, so it has to follow each resize.
    if (myLayoutWidget)
        myLayoutWidget->resize(size());
}

void RVStartScreen3::buildRootTile()
{
    myLayoutWidget = createLayout();
    // The refresh shortcut hangs on the root tile, which refreshLayout() deletes, so every new
    // tile gets its own action.
    if (myLayoutWidget)
        myLayoutWidget->addAction(createRefreshAction());
}

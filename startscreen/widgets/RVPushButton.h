#pragma once

#include "rvstartscreen_export.h"
#include "startscreen/widgets/RVButtonFotoSet.h"

#include <QFileInfo>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include <memory>

/*
 * An image push button for the host: finds its state pictures by a base name, fixes its
 * size to the picture it paints and, with a URL, reports clicks with it.
 */
class RVSTARTSCREEN_EXPORT RVPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit RVPushButton(QWidget *theParent = nullptr);
    ~RVPushButton() override;

    QSize sizeHint() const override;

    RVButtonFotoSet *imageSet() const { return myImageSet.get(); }
    /// The folder of setImages(QString); empty means the shipped button folder.
    void setPath(const QString &thePath) { myPath = thePath; }
    /// Replaces the URL; clicks report the latest one.
    void setUrl(const QUrl &theUrl);

    /// Normal, down and mouse-over from the three files; disabled stays derived.
    RVButtonFotoSet createIcon(const QFileInfo &theNormal, const QFileInfo &theDown,
                               const QFileInfo &theMouseOver) const;
    /// The four state files of a name below the button's folder.
    RVButtonFotoSet createIcon(const QString &theName) const;
    /// The first existing "<base>_<state>.<type>", every state tried with png before webp.
    QString guessFilePath(const QString &theBase, const QStringList &theExtensions) const;

    static const QStringList ourPlausibleExtensionsForButtonNormal;
    static const QStringList ourPlausibleExtensionsForButtonMouseOver;
    static const QStringList ourPlausibleExtensionsForButtonDown;
    static const QStringList ourPlausibleExtensionsForButtonDisabled;
    static const QStringList ourFileAppendices;

signals:
    void urlClicked(QUrl theUrl);

public slots:
    virtual void setEnabled(bool on);
    virtual void sendUrlSignal();
    void setImages(const RVButtonFotoSet &pixmaps);
    void setImages(const QString &filename);
    void setImages(const QFileInfo &theFileInfo);
    void setImages(const QFileInfo &theNormalFileInfo, const QFileInfo &theDownFileInfo,
                   const QFileInfo &theMouseOverFileInfo);

protected:
    void enterEvent(QEvent *theEvent) override;
    void leaveEvent(QEvent *theEvent) override;
    void paintEvent(QPaintEvent *theEvent) override;

private:
    std::unique_ptr<RVButtonFotoSet> myImageSet;
    QString myPath;
    QUrl myUrl;
    bool myHovered;
};

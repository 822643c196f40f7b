#pragma once

#include <QDockWidget>
#include <QString>
#include <QStringList>
#include <QStringListModel>

#include <memory>

class QListView;
class Ui_VDDefaultKeywordsDockWidget;

/*
 * The keyword dock " Schlagworte": above, the keyword catalogue (RVKeywordsRegistry's
 * "defaultKeywords"), whose entries the user adds, removes and hands to the current photo
 * or to all photos of the main list; below, the current photo's keywords, which the main
 * window puts in and reads back.
 *
 * Both lists are sorted ignoring case and end in one placeholder row
 * "<Neues Schlagwort eingeben>", which is never stored; editing it in place adds an entry.
 * Object name "RVDefaultKeywordsDockWidget", under which the dock registry keeps it.
 */
class VDDefaultKeywordsWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit VDDefaultKeywordsWidget(QWidget *theParent = nullptr, Qt::WindowFlags theFlags = Qt::WindowFlags());
    ~VDDefaultKeywordsWidget() override;

    /// Loads the catalogue into the upper list; writes the defaults when it has no file.
    void initKeywords();
    /// Shows theKeywords sorted, with the placeholder; the model changes only when the
    /// content differs. Emits nothing.
    void setPhotoKeywords(const QStringList &theKeywords);
    /// The lower list's rows as shown, without the rows equal to the placeholder.
    QStringList photoKeywords() const;
    /// Deletes the selected rows of the focused list; false when neither list has the focus.
    bool handleDel();

signals:
    /// A catalogue entry was clicked: give it to the current photo.
    void addKeyword(QString theKeyword);
    void addKeywordToAllPhotos(QString theKeyword);
    void removeKeywordsFromAllPhotos(QStringList theKeywords);
    /// The user changed the current photo's keywords; photoKeywords() holds them.
    void photoKeywordsChanged();

protected slots:
    void handleDefaultKeywordActivated(const QModelIndex &theIndex);
    void handleAddToAll();
    void handleRemoveFromAll();
    /// "+": the line edit's text into the catalogue.
    void addKeyword();
    /// "-": every catalogue row equal to the line edit's text, ignoring case, out.
    void removeKeyword();
    /// Removes the selected rows and every row equal to one of them ignoring case; false
    /// when the view has no current row.
    bool removeSelected(QStringListModel &theModel, QListView &theView);
    void handlePhotoKeywordsChanged();
    void handleDefaultKeywordsChanged();

private:
    Q_DISABLE_COPY(VDDefaultKeywordsWidget)

    std::unique_ptr<Ui_VDDefaultKeywordsDockWidget> myForm;
    QStringListModel myPhotoKeywordsModel;
    QStringListModel myDefaultKeywordsModel;
    const QString myNewKeywordText;
};

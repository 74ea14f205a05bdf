#pragma once

#include <QStringList>
#include <QWidget>

class DrawWhenSeen;
class FolderTree;
class QComboBox;
class QLabel;
class TwipsPlacer;

// The skin tab of the settings dialog: a volume list `Drive1`, the folder list `Dir1`
// and the preview `pPreview` of the folder's "Skin_view.bmp". Entering the folder list
// marks the skin as chosen; the dialog's "Да" takes the folder then.
class SkinChooser : public QWidget
{
    Q_OBJECT
public:
    SkinChooser(TwipsPlacer &placer, const QStringList &volumes, QWidget *parent = nullptr);

    QComboBox *Drive1;
    FolderTree *Dir1;
    QLabel *pPreview;

    // A new list of volumes (media come and go); the folder list stays where it is.
    void setVolumes(const QStringList &volumes);
    // Points the volume list and the folder list at the folder; false when it is none.
    bool showFolder(const QString &path);
    QString folder() const;

    bool skinChosen() const { return m_chosen; }
    void clearChosen() { m_chosen = false; }

private:
    void driveChosen(int index);
    void loadPreview(const QString &folder);
    void showPreview();

    QStringList m_volumes;
    bool m_chosen = false;
    QString m_previewFolder;
    DrawWhenSeen *m_preview;
};

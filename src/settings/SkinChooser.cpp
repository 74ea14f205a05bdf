#include "settings/SkinChooser.h"

#include "controls/DrawWhenSeen.h"
#include "controls/TwipsPlacer.h"
#include "settings/FolderTree.h"
#include "settings/Volumes.h"
#include "skin/SkinPicture.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

SkinChooser::SkinChooser(TwipsPlacer &placer, const QStringList &volumes, QWidget *parent)
    : QWidget(parent), m_volumes(volumes)
{
    setObjectName(QStringLiteral("SkinTab"));
    auto *caption = new QLabel(tr("Выберите папку со скином:"), this);
    placer.place(caption, 120, 120, 4200, 255);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->addItems(m_volumes);
    placer.place(Drive1, 120, 420, 4200, 315);

    Dir1 = new FolderTree(this);
    placer.place(Dir1, 120, 840, 2415, 3975);
    Dir1->setAccessibleName(caption->text());
    Drive1->setAccessibleName(tr("Диск"));

    const QString tip = tr("Предварительный просмотр скина");
    auto *back = new QLabel(this);
    back->setFrameShape(QFrame::Box);
    back->setAutoFillBackground(true);
    QPalette white = back->palette();
    white.setColor(QPalette::Window, Qt::white);
    back->setPalette(white);
    back->setToolTip(tip);
    placer.place(back, 2655, 840, 1575, 1575);
    pPreview = new QLabel(this);
    pPreview->setObjectName(QStringLiteral("pPreview"));
    pPreview->setScaledContents(true);
    pPreview->setToolTip(tip);
    placer.place(pPreview, 2715, 900, 1455, 1455);

    connect(Drive1, &QComboBox::activated, this, &SkinChooser::driveChosen);
    m_preview = new DrawWhenSeen(pPreview, [this] { showPreview(); });
    connect(Dir1, &FolderTree::pathChanged, this, &SkinChooser::loadPreview);
    connect(Dir1, &FolderTree::focused, this, [this] { m_chosen = true; });
}

void SkinChooser::setVolumes(const QStringList &volumes)
{
    if (volumes == m_volumes)
        return;
    m_volumes = volumes;
    // Clearing and refilling the combo box changes its current index several times; listeners are
    // spared these passing states.
    const QSignalBlocker block(Drive1);
    Drive1->clear();
    Drive1->addItems(m_volumes);
    Drive1->setCurrentIndex(Volumes::holding(m_volumes, folder()));
}

bool SkinChooser::showFolder(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return false;
    const int volume = Volumes::holding(m_volumes, QFileInfo(path).absoluteFilePath());
    // An index equal to the list's size means that no listed volume holds the folder. The volume
    // then stays as it is, but the path is still tried.
    if (volume < m_volumes.size()) {
        Drive1->setCurrentIndex(volume);
        Dir1->setVolume(m_volumes.at(volume));
    }
    return Dir1->setPath(path);
}

QString SkinChooser::folder() const
{
    return Dir1->path();
}

// A volume that cannot be read sends the lists back to the root.
void SkinChooser::driveChosen(int index)
{
    const QString root = m_volumes.value(index);
    Dir1->setVolume(root);
    if (Dir1->setPath(root))
        return;
    // Index 0 serves as the fallback volume, so the order of the list matters.
    Drive1->setCurrentIndex(0);
    Dir1->setVolume(m_volumes.value(0));
    Dir1->setPath(m_volumes.value(0));
}

// Start-up points the chooser at the skin folder long before the settings are opened, if
// they ever are: the preview is read when it is seen.
void SkinChooser::loadPreview(const QString &folder)
{
    m_previewFolder = folder;
    m_preview->changed();
}

void SkinChooser::showPreview()
{
    const QImage image =
        SkinPicture::load(QDir(m_previewFolder).filePath(QStringLiteral("Skin_view.bmp")));
    // A missing or unreadable picture gives a null image; clearing the label keeps the previous
    // skin's picture from staying on show.
    if (image.isNull())
        pPreview->clear();
    else
        pPreview->setPixmap(QPixmap::fromImage(image));
}

#include "scheduler/ProgramChooser.h"

#include "platform/DeferredText.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace {

const DeferredText programsName{"ProgramChooser", QT_TRANSLATE_NOOP("ProgramChooser", "Все программы")};
const DeferredText allFilesFilter{"ProgramChooser",
                                  QT_TRANSLATE_NOOP("ProgramChooser", "Все доступные файлы (*)")};

// Hides what cannot be started while the programs filter is selected.
class ProgramsOnly : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setOn(bool on)
    {
        m_on = on;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        if (!m_on)
            return true;
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files)
            return true;
        // The row and parent belong to the source model, so they are looked up there and not in
        // the proxy.
        return ProgramChooser::isProgram(files->fileInfo(files->index(row, 0, parent)));
    }

private:
    // On from the start, to match the filter listed first: filterSelected comes only when the user
    // picks one.
    bool m_on = true;
};

} // namespace

bool ProgramChooser::isProgram(const QFileInfo &file)
{
    // Folders pass, or the user could not browse into them.
    if (file.isDir())
        return true;
    constexpr QFile::Permissions execute =
        QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    // One bit of any class is enough: mode 0654 passes by its group bit, 0644 does not. A missing
    // file fails isFile().
    return file.isFile() && (file.permissions() & execute);
}

std::optional<QString> ProgramChooser::choose(QWidget *parent, const QString &proposed,
                                              const QString &folder)
{
    QFileDialog dialog(parent, QString(), folder);
    dialog.setObjectName(QStringLiteral("cdFilesShow"));
    // Qt's own dialog: a desktop's native one would not take the programs filter.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto *filter = new ProgramsOnly(&dialog);
    dialog.setProxyModel(filter);
    dialog.setNameFilters({programsName.text() + QStringLiteral(" (*)"), allFilesFilter.text()});
    // The user's choice of filter comes as shown, without the patterns.
    QObject::connect(&dialog, &QFileDialog::filterSelected, filter, [filter](const QString &name) {
        filter->setOn(name.startsWith(programsName.text()));
    });
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

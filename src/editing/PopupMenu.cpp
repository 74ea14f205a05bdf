#include "editing/PopupMenu.h"

#include "editing/MenuPictures.h"

PopupMenu::PopupMenu(QWidget *parent)
    : QMenu(QStringLiteral("Menu"), parent)
{
    setObjectName(QStringLiteral("mnuPopup"));

    addItem(this, "mnuCopy", tr(" &Копировать"), QStringLiteral("Ctrl+Ins"), EditCommand::Copy,
            MenuPictures::copy());
    addItem(this, "mnuCut", tr(" В&ырезать"), QStringLiteral("Shift+Del"), EditCommand::Cut,
            MenuPictures::cut());
    addItem(this, "mnuPaste", tr(" &Вставить"), QStringLiteral("Shift+Ins"), EditCommand::Paste,
            MenuPictures::paste());
    addSeparatorItem(this, "mnuSeparator1");
    addItem(this, "mnuFull", tr(" Переключить &режим"), QStringLiteral("Ctrl+S"), EditCommand::SwitchMode,
            MenuPictures::switchMode());
    addItem(this, "mnuTop", tr(" &Настройки..."), QStringLiteral("Ctrl+O"), EditCommand::Settings,
            MenuPictures::settings());
    addItem(this, "mnuListProp", tr(" &Свойства листа..."), {}, EditCommand::SheetProperties);
    addItem(this, "mnuFindAll", tr("Найти на всех страницах..."), QStringLiteral("Ctrl+Shift+F"),
            EditCommand::FindAllPages);
    addItem(this, "mnuChoosePage", tr("Выбрать страницу..."), QStringLiteral("Ctrl+G"),
            EditCommand::ChoosePage);
    addItem(this, "mnuExport", tr("Экспорт..."), {}, EditCommand::Export);

    QMenu *other = addMenu(tr(" &Дополнительно"));
    other->setObjectName(QStringLiteral("mnuOther"));
    other->menuAction()->setObjectName(QStringLiteral("mnuOther"));
    addItem(other, "mnuPanel", tr("Панель настроек текста"), QStringLiteral("Ctrl+P"),
            EditCommand::FormattingPanel);
    addSeparatorItem(other, "mc");
    addItem(other, "mnuCalc", tr("Посчитать выражение"), QStringLiteral("Ctrl+D"), EditCommand::Calculate);
    addItem(other, "mnuDateTime", tr("Вставить дату и время"), {}, EditCommand::InsertDateTime);
    addItem(other, "mnuSep", tr("Вставить разделитель"), QStringLiteral("Ctrl+L"),
            EditCommand::InsertSeparator);
    addItem(other, "mnuClear", tr("Очистить все"), {}, EditCommand::ClearAll);

    // The skin's help button has no key of its own; this item reaches it without a mouse.
    addItem(this, "mnuAbout", tr(" &О программе..."), {}, EditCommand::About);

    addSeparatorItem(this, "mnuSeparator2");
    addItem(this, "mnuTray", tr(" В &трей"), QStringLiteral("Ctrl+T"), EditCommand::Tray,
            MenuPictures::tray());
    addItem(this, "mnuExit", tr(" Вы&ход"), QStringLiteral("Ctrl+Q"), EditCommand::Exit,
            MenuPictures::exit());
}

QAction *PopupMenu::action(EditCommand command) const
{
    // The search is recursive, so items of the submenu are found as well. Separators and the
    // submenu's own entry hold no data and read as 0; a request for None is refused whatever the
    // data says.
    const auto all = findChildren<QAction *>();
    for (QAction *a : all) {
        if (a->data().toInt() == int(command) && command != EditCommand::None)
            return a;
    }
    return nullptr;
}

QAction *PopupMenu::addItem(QMenu *menu, const char *name, const QString &caption, const QString &keyLabel,
                            EditCommand command, const QIcon &icon)
{
    // Text after a tab is drawn in the shortcut column without making a shortcut.
    QAction *a = menu->addAction(keyLabel.isEmpty() ? caption : caption + QLatin1Char('\t') + keyLabel);
    a->setObjectName(QLatin1String(name));
    a->setData(int(command));
    a->setIcon(icon);
    // The parameter hides the signal of the same name, hence this->. Items of the submenu are
    // connected to this menu too, so a receiver needs only one connection.
    connect(a, &QAction::triggered, this, [this, command] { emit this->command(command); });
    return a;
}

void PopupMenu::addSeparatorItem(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

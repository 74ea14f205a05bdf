#include "app/Welcome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool Welcome::isNewFolder(const QString &programFolder)
{
    const QDir folder(programFolder);
    if (QFileInfo::exists(folder.filePath(QStringLiteral("plumka.ini"))))
        return false;
    const QStringList pages = folder.entryList({QStringLiteral("*.rtf"), QStringLiteral("*.RTF")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    return pages.isEmpty();
}

QString Welcome::text()
{
    return QCoreApplication::translate(
        "Welcome",
        "Добро пожаловать в Plumka!\n"
        "\n"
        "Это главная страница. Пишите здесь что угодно: текст сохраняется сам.\n"
        "\n"
        "Правая кнопка мыши на тексте (или клавиша Menu, или Shift+F10) открывает меню: "
        "страницы, настройки, поиск по всем страницам и другие команды.\n"
        "Ctrl+S переключает режим: текст в рамке скина или только текст.\n"
        "Ctrl+T прячет программу в трей; щелчок по значку в трее возвращает её.\n"
        "F1 открывает справку.\n"
        "Окно передвигают, потянув за рамку скина; в режиме «только текст» сделайте двойной "
        "щелчок по тексту и потяните окно мышью.\n"
        "\n"
        "Этот текст можно просто удалить.");
}

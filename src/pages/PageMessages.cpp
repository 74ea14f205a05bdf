#include "pages/PageMessages.h"

#include "pages/PageNames.h"
#include <QCoreApplication>
#include <QFileInfo>
#include "platform/DeferredText.h"
#include "platform/SaveReason.h"
#include "text/RtfFile.h"

#include <QCoreApplication>

namespace {
const QString plumka = QStringLiteral("Plumka");
const DeferredText adding{"PageMessages", QT_TRANSLATE_NOOP("PageMessages", "Добавление страницы")};
const DeferredText deleting{"PageMessages",
                            QT_TRANSLATE_NOOP("PageMessages", "Plumka - Удаление страницы")};

QString notSaved(const QString &path, const QString &reason)
{
    QString text = QCoreApplication::translate("PageMessages", "Не удалось сохранить текущую страницу в файл\n%1").arg(path);
    if (const QString why = SaveReason::describe(path, reason); !why.isEmpty())
        text += QStringLiteral("\n(%1)").arg(why);
    return text;
}
} // namespace

std::optional<PageMessages::Message> PageMessages::forResult(PageStore::Result result,
                                                             const QString &name,
                                                             const QString &path,
                                                             const QString &reason)
{
    using R = PageStore::Result;
    switch (result) {
    case R::Ok:
    case R::Cancelled:
        return std::nullopt;
    case R::NoSuchPage:
        return Message{Messages::Stop, plumka, QCoreApplication::translate("PageMessages", "Указаной страницы не существует!")};
    case R::MainPage:
        return Message{Messages::Information, deleting,
                       QCoreApplication::translate("PageMessages", "Главную страницу удалить нельзя")};
    case R::InvalidName:
        return Message{Messages::Warning, adding,
                       QCoreApplication::translate("PageMessages", "Название \"%1\" не годится для имени файла!\n"
                                      "Символ \"/\", управляющие символы и название \"..\" "
                                      "использовать нельзя.")
                           .arg(name)};
    case R::NameTooLong:
        return Message{Messages::Warning, adding,
                       QCoreApplication::translate("PageMessages", "Слишком длинное название страницы!")};
    case R::DuplicateName:
        return Message{
            Messages::Information, adding,
            QCoreApplication::translate("PageMessages", "Страница \"%1\" уже есть!\nУкажите другое название.").arg(name)};
    case R::FolderNotWritable:
        return Message{Messages::Warning, adding,
                       QCoreApplication::translate("PageMessages", "В папку программы нельзя записать файл новой страницы!")};
    case R::SaveFailed:
        return Message{Messages::Stop, plumka,
                       notSaved(path, reason) +
                           QCoreApplication::translate("PageMessages", "\nТекст остался на месте, страница не сменилась.")};
    case R::PageTooLarge:
        return Message{Messages::Warning, plumka,
                       QCoreApplication::translate("PageMessages", "Страница не открыта: файл\n%1\nзанимает больше %2 МБ. "
                                      "Страницы такого размера программа не открывает.")
                           .arg(path)
                           .arg(RtfFile::maxFileBytes / (1024 * 1024))};
    case R::MainPageUnreadable:
        return Message{Messages::Warning, deleting,
                       QCoreApplication::translate("PageMessages", "Главная страница не открывается, поэтому текущая "
                                      "страница не удалена.")};
    case R::DeleteFailed:
        return Message{Messages::Warning, deleting,
                       QCoreApplication::translate("PageMessages", "Не удалось удалить файл страницы\n%1\nСтраница осталась "
                                      "на месте.")
                           .arg(path)};
    }
    return std::nullopt;
}

PageMessages::Message PageMessages::forNotice(const PageStore::Notice &notice)
{
    switch (notice.kind) {
    case PageStore::Notice::OriginalKept:
        return {Messages::Information, plumka,
                QCoreApplication::translate("PageMessages", "На этой странице есть то, что программа не сохраняет "
                               "(таблицы, сноски, колонтитулы или поля).\n"
                               "Прежний файл страницы сохранен рядом с ней:\n%1")
                    .arg(notice.path)};
    case PageStore::Notice::BothKept:
        return {Messages::Information, plumka,
                QCoreApplication::translate("PageMessages", "Страница \"%1\" изменена другой программой, пока вы её "
                               "редактировали.\nВерсия другой программы сохранена как "
                               "страница \"%2\", ваш текст — на странице \"%1\".")
                    .arg(PageNames::pageName(QFileInfo(notice.page).fileName()),
                         PageNames::pageName(QFileInfo(notice.path).fileName()))};
    case PageStore::Notice::Merged:
        return {Messages::Information, plumka,
                QCoreApplication::translate(
                    "PageMessages",
                    "Страница \"%1\" одновременно изменена здесь и другой программой (на "
                    "другом компьютере). Изменения обеих версий собраны на странице.")
                    .arg(PageNames::pageName(QFileInfo(notice.page).fileName()))};
    case PageStore::Notice::OursCopied:
        return {Messages::Information, plumka,
                QCoreApplication::translate(
                    "PageMessages",
                    "Страница \"%1\" одновременно изменена здесь и другой программой (на "
                    "другом компьютере). Ваша версия сохранена как страница \"%2\", версия "
                    "другой программы — на странице \"%1\".")
                    .arg(PageNames::pageName(QFileInfo(notice.page).fileName()),
                         PageNames::pageName(QFileInfo(notice.path).fileName()))};
    case PageStore::Notice::LinkedOutside:
        return {Messages::Information, plumka,
                QCoreApplication::translate(
                    "PageMessages",
                    "Файл страницы стал ссылкой на файл вне папки программы:\n%1\nТуда "
                    "программа не пишет, поэтому набранный текст сохранен на новой "
                    "странице:\n%2")
                    .arg(notice.page, notice.path)};
    case PageStore::Notice::TextRecovered:
        break;
    }
    return {Messages::Information, plumka,
            QCoreApplication::translate("PageMessages", "Страница не была открыта, поэтому набранный текст сохранен "
                           "на новой странице:\n%1")
                .arg(notice.path)};
}

PageMessages::Message PageMessages::forJournalFailure(const QString &reason)
{
    QString text = QCoreApplication::translate("PageMessages", "Не удается записать журнал восстановления");
    if (!reason.isEmpty())
        text += QStringLiteral(":\n") + reason;
    text += QCoreApplication::translate("PageMessages", "\n\nПока запись невозможна (например, пока на диске не освободится "
                           "место), несохраненный текст страницы не защищен от сбоя. Программа "
                           "будет пробовать записать его снова.");
    return {Messages::Warning, plumka, text};
}

// A plain Message converts to the optional, so the results of all three builders can be passed
// here directly. A null `messages` or an empty optional shows nothing.
void PageMessages::show(Messages *messages, const std::optional<Message> &message)
{
    if (messages && message)
        messages->show(message->icon, message->title, message->text);
}

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>записная книжка</source>
        <translation>notebook</translation>
    </message>
    <message>
        <source>Версия</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Plumka — записная книжка на рабочем столе</source>
        <translation>Plumka — a notebook on your desktop</translation>
    </message>
    <message>
        <source>Программа, скин, значки и справка: команда Plumka, 2026</source>
        <translation>Program, skin, icons and help: the Plumka team, 2026</translation>
    </message>
    <message>
        <source>Свободная программа: GNU GPL версии 3
или любой более поздней версии.
Без каких-либо гарантий.</source>
        <translation>Free software: GNU GPL version 3
or any later version.
There is NO WARRANTY.</translation>
    </message>
    <message>
        <source>Plumka в Интернете:</source>
        <translation>Plumka on the web:</translation>
    </message>
    <message>
        <source>Поддержка пользователей:</source>
        <translation>User support:</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AutoSave</name>
    <message>
        <source>Имя файла указано не верно</source>
        <translation>The file name is not valid</translation>
    </message>
</context>
<context>
    <name>AutostartChoice</name>
    <message>
        <source>Не удалось включить запуск при входе в систему</source>
        <translation>Could not turn on starting at login</translation>
    </message>
    <message>
        <source>Не удалось отключить запуск при входе в систему</source>
        <translation>Could not turn off starting at login</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: plumka [ПАРАМЕТР] [ФАЙЛ]
Записная книжка на рабочем столе: страницы с оформленным текстом.

  ФАЙЛ          открыть файл RTF как текущую страницу (текстовый файл
                становится новой страницей)
      --show    показать окна запущенной Plumka (или запустить её)
      --hide    спрятать запущенную Plumka в трей
      --toggle  показать или спрятать запущенную Plumka (или запустить её)
      --quit    сохранить страницу и завершить запущенную Plumka
      --export СТРАНИЦА.rtf ФАЙЛ
                сохранить страницу как текст, HTML, Markdown, ODT или PDF
                (по окончанию имени ФАЙЛА: .txt .html .md .odt .pdf)
  -h, --help    показать эту справку и выйти
  -v, --version показать версию и выйти

Если Plumka уже работает с той же папкой, повторный запуск передаёт ей
файл и команду и показывает её окна.
</source>
        <translation>Usage: plumka [OPTION] [FILE]
A rich-text notebook that stays at hand on the desktop.

  FILE          open an RTF file as the current page (a plain-text file
                becomes a new page)
      --show    show the running Plumka&apos;s windows (or start it)
      --hide    hide the running Plumka to the notification area
      --toggle  show or hide the running Plumka (or start it)
      --quit    save the page and end the running Plumka
      --export PAGE.rtf FILE
                write the page as text, HTML, Markdown, ODT or PDF (by the
                ending of FILE: .txt .html .md .odt .pdf)
  -h, --help    display this help and exit
  -v, --version output version information and exit

When Plumka already runs on the same folder, a second start hands it the
file and the command and brings its windows forward.
</translation>
    </message>
    <message>
        <source>Лицензия GPLv3+: GNU GPL версии 3 или более поздней.</source>
        <translation>License GPLv3+: GNU GPL version 3 or later.</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unrecognized option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>параметру «%1» нужно значение</source>
        <translation>option &apos;%1&apos; requires an argument</translation>
    </message>
    <message>
        <source>можно открыть только один файл, лишний: «%1»</source>
        <translation>only one file can be opened, extra: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>можно дать только одну команду, лишняя: «%1»</source>
        <translation>only one command can be given, extra: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--quit не открывает файлов: «%1»</source>
        <translation>--quit opens no file: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>По команде «plumka --help» можно получить дополнительную информацию.</source>
        <translation>Try &apos;plumka --help&apos; for more information.</translation>
    </message>
    <message>
        <source>Plumka уже работает с папкой %1, но не отвечает.</source>
        <translation>Plumka already runs on %1 but does not answer.</translation>
    </message>
    <message>
        <source>нет дисплея (переменная DISPLAY не задана).</source>
        <translation>no display (DISPLAY is not set).</translation>
    </message>
    <message>
        <source>слишком длинный путь к файлу (%1 байт, можно не больше %2): «%3…»</source>
        <translation>file path too long (%1 bytes, at most %2): &apos;%3...&apos;</translation>
    </message>
</context>
<context>
    <name>CommandRouter</name>
    <message>
        <source> Страни&amp;цы</source>
        <translation> Pa&amp;ges</translation>
    </message>
</context>
<context>
    <name>ExitRoutine</name>
    <message>
        <source>файл только для чтения</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>ссылка ведёт в никуда</source>
        <translation>the link points nowhere</translation>
    </message>
    <message>
        <source>не удалось заменить файл</source>
        <translation>could not replace the file</translation>
    </message>
    <message>
        <source>запись не удалась</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>Имя файла указано не верно</source>
        <translation>The file name is not valid</translation>
    </message>
    <message>
        <source>Не удалось записать файл настроек
%1
(%2)

Страница сохранена. Выйти без сохранения настроек?</source>
        <translation>Could not write the settings file
%1
(%2)

The page has been saved. Quit without saving the settings?</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Страница ещё загружается. Повторите экспорт, когда она откроется целиком.</source>
        <translation>The page is still loading. Export it again once it has opened completely.</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>Экспорт страницы</source>
        <translation>Export Page</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Веб-страница</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>Документ OpenDocument</source>
        <translation>OpenDocument text</translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation>PDF document</translation>
    </message>
</context>
<context>
    <name>FindAllPages</name>
    <message>
        <source>Поиск по всем страницам</source>
        <translation>Search All Pages</translation>
    </message>
    <message>
        <source>Чтение страниц: %1 из %2</source>
        <translation>Reading pages: %1 of %2</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>Найдено страниц: %1</source>
        <translation>Pages found: %1</translation>
    </message>
    <message>
        <source> (показаны первые %1 совпадений)</source>
        <translation> (showing the first %1 matches)</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Найти...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Заменить на:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Заменить все</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Искать</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Заменено: %1</source>
        <translation>Replaced: %1</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
</context>
<context>
    <name>FindNext</name>
    <message>
        <source>Продолжено с конца</source>
        <translation>Continued from the end</translation>
    </message>
    <message>
        <source>Продолжено с начала</source>
        <translation>Continued from the beginning</translation>
    </message>
</context>
<context>
    <name>FindReplace</name>
    <message>
        <source>Текст не найден</source>
        <translation>Text not found</translation>
    </message>
    <message>
        <source>Текущая позиция: %1 из %2</source>
        <translation>Current position: %1 of %2</translation>
    </message>
</context>
<context>
    <name>FormattingCommands</name>
    <message>
        <source>Имя файла указано не верно</source>
        <translation>The file name is not valid</translation>
    </message>
    <message>
        <source>Печать недоступна: не найден модуль печати</source>
        <translation>Printing is not available: the printing module was not found</translation>
    </message>
</context>
<context>
    <name>FormattingPanel</name>
    <message>
        <source>Выранвивание по левому краю</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Выравнивание по центру</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Выравнивание по правому краю</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Выбрать шрифт</source>
        <translation>Choose font</translation>
    </message>
    <message>
        <source>Цвет шрифта</source>
        <translation>Font color</translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Сохранить текст</source>
        <translation>Save text</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Toolbar</translation>
    </message>
</context>
<context>
    <name>FrameFallback</name>
    <message>
        <source>Этот рабочий стол не даёт программе расставить её окна, поэтому шкура не может окружить текст. Plumka работает без шкуры.</source>
        <translation>This desktop does not let the program place its windows, so the skin cannot frame the text. Plumka runs without the skin.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Справка не найдена: файла plumka.chm нет ни в папке программы
%1,
ни среди файлов установленной программы.</source>
        <translation>Help not found: there is no help file in the program folder
%1,
nor among the files of the installed program.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Справка Plumka</source>
        <translation>Plumka Help</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Восстановить</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Сохранить как страницу</source>
        <translation>Save as page</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>История страницы</source>
        <translation>Page History</translation>
    </message>
    <message>
        <source>сохранена здесь</source>
        <translation>saved here</translation>
    </message>
    <message>
        <source>изменена другой программой</source>
        <translation>changed by another program</translation>
    </message>
    <message>
        <source>до восстановления</source>
        <translation>before a restore</translation>
    </message>
    <message>
        <source>до удаления</source>
        <translation>before deletion</translation>
    </message>
    <message>
        <source>%1 Б</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 КБ</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1   %2   %3</source>
        <translation>%1   %2   %3</translation>
    </message>
    <message>
        <source>%1 (удалена)</source>
        <translation>%1 (deleted)</translation>
    </message>
    <message>
        <source>%1 (версия %2)</source>
        <translation>%1 (версия %2)</translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>JournalRecovery</name>
    <message>
        <source>Найден несохранённый текст, записанный другой версией Plumka. Эта версия не может его восстановить; файл оставлен под именем &quot;%1&quot;.</source>
        <translation>Unsaved text written by another version of Plumka was found. This version cannot recover it; the file has been kept as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Найден несохранённый текст для файла &quot;%1&quot;, который не является страницей этой программы. Текст не восстановлен; файл оставлен под именем &quot;%2&quot;.</source>
        <translation>Unsaved text was found for the file &quot;%1&quot;, which is not a page of this program. The text has not been recovered; the file has been kept as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Найден повреждённый файл несохранённого текста. Текст из него восстановить нельзя; файл оставлен под именем &quot;%1&quot;.</source>
        <translation>A damaged file of unsaved text was found. Its text cannot be recovered; the file has been kept as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Несохранённый текст страницы &quot;%1&quot; повреждён и не может быть восстановлен. Файл оставлен под именем &quot;%2&quot;.</source>
        <translation>The unsaved text of the page &quot;%1&quot; is damaged and cannot be recovered. The file has been kept as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Несохранённый текст страницы &quot;%1&quot; не восстановлен: не удалось сохранить копию более нового файла страницы.
%2</source>
        <translation>The unsaved text of the page &quot;%1&quot; has not been recovered: a copy of the newer page file could not be saved.
%2</translation>
    </message>
    <message>
        <source>Найден несохранённый текст страницы &quot;%1&quot;, но файл страницы изменён позже. Восстановить несохранённый текст? Более новый файл страницы будет сохранён рядом как отдельная страница.</source>
        <translation>Unsaved text of the page &quot;%1&quot; was found, but the page file was changed later. Recover the unsaved text? The newer page file will be kept beside it as a separate page.</translation>
    </message>
    <message>
        <source>Найден несохранённый текст страницы &quot;%1&quot;. Восстановить?</source>
        <translation>Unsaved text of the page &quot;%1&quot; was found. Recover it?</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Как в системе</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>Не удалось сохранить выбор языка в файле %1</source>
        <translation>Could not save the language choice in the file %1</translation>
    </message>
    <message>
        <source>Plumka - Смена языка</source>
        <translation>Plumka - Language Change</translation>
    </message>
    <message>
        <source>Язык интерфейса сменится при следующем запуске программы</source>
        <translation>The interface language will change the next time Plumka starts</translation>
    </message>
</context>
<context>
    <name>LinkQuestion</name>
    <message>
        <source>Перейти по выделенной гиперссылке?</source>
        <translation>Open the selected link?</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ListPropDialog</name>
    <message>
        <source>Свойства листа</source>
        <translation>Page Properties</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Количество символов:</source>
        <translation>Characters:</translation>
    </message>
</context>
<context>
    <name>LoadingText</name>
    <message>
        <source>Загрузка страницы... %1%</source>
        <translation>Loading page... %1%</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Закрыть (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
</context>
<context>
    <name>OutsideNotice</name>
    <message>
        <source>Файл этой страницы - ссылка на файл вне папки программы:
%1
Страница открыта только для чтения, программа туда не пишет.</source>
        <translation>This page&apos;s file is a link to a file outside the program folder:
%1
The page is open read-only; the program does not write there.</translation>
    </message>
</context>
<context>
    <name>PageChooser</name>
    <message>
        <source>Выбор страницы</source>
        <translation>Choose a Page</translation>
    </message>
    <message>
        <source>Часть названия страницы</source>
        <translation>Part of the page name</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>Новая страница</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>Удалить страницу</source>
        <translation>Delete page</translation>
    </message>
    <message>
        <source>Добавление страницы</source>
        <translation>New Page</translation>
    </message>
    <message>
        <source>Укажите название новой страницы:</source>
        <translation>Enter a name for the new page:</translation>
    </message>
    <message>
        <source>Страница «%1» удалена.</source>
        <translation>The page “%1” has been deleted.</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Страницу «%1» вернуть не удалось: её файл уже есть или пропал из корзины. Прежние версии — в «История страницы...».</source>
        <translation>The page “%1” could not be brought back: its file exists already or is gone from the trash. Its earlier versions are in “Page history...”.</translation>
    </message>
    <message>
        <source>Ещё страницы...</source>
        <translation>More pages...</translation>
    </message>
</context>
<context>
    <name>PageExport</name>
    <message>
        <source>не удалось составить документ OpenDocument</source>
        <translation>could not make the OpenDocument file</translation>
    </message>
    <message>
        <source>не удалось составить PDF</source>
        <translation>could not make the PDF</translation>
    </message>
    <message>
        <source>неизвестный тип файла</source>
        <translation>unknown file type</translation>
    </message>
    <message>
        <source>неизвестный тип файла: можно .txt, .html, .md, .odt или .pdf</source>
        <translation>unknown file type: use .txt, .html, .md, .odt or .pdf</translation>
    </message>
    <message>
        <source>Не удалось прочитать страницу «%1»: %2</source>
        <translation>Could not read the page “%1”: %2</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>PageMessages</name>
    <message>
        <source>Добавление страницы</source>
        <translation>New Page</translation>
    </message>
    <message>
        <source>Plumka - Удаление страницы</source>
        <translation>Plumka - Delete Page</translation>
    </message>
    <message>
        <source>Не удалось сохранить текущую страницу в файл
%1</source>
        <translation>Could not save the current page to the file
%1</translation>
    </message>
    <message>
        <source>Указаной страницы не существует!</source>
        <translation>This page does not exist!</translation>
    </message>
    <message>
        <source>Главную страницу удалить нельзя</source>
        <translation>The main page cannot be deleted</translation>
    </message>
    <message>
        <source>Название &quot;%1&quot; не годится для имени файла!
Символ &quot;/&quot;, управляющие символы и название &quot;..&quot; использовать нельзя.</source>
        <translation>The name &quot;%1&quot; cannot be used as a file name!
The character &quot;/&quot;, control characters and the name &quot;..&quot; are not allowed.</translation>
    </message>
    <message>
        <source>Слишком длинное название страницы!</source>
        <translation>The page name is too long!</translation>
    </message>
    <message>
        <source>Страница &quot;%1&quot; уже есть!
Укажите другое название.</source>
        <translation>A page named &quot;%1&quot; already exists!
Please enter another name.</translation>
    </message>
    <message>
        <source>В папку программы нельзя записать файл новой страницы!</source>
        <translation>The file of the new page cannot be written to the program folder!</translation>
    </message>
    <message>
        <source>
Текст остался на месте, страница не сменилась.</source>
        <translation>
The text is still there; the page has not changed.</translation>
    </message>
    <message>
        <source>Страница не открыта: файл
%1
занимает больше %2 МБ. Страницы такого размера программа не открывает.</source>
        <translation>The page was not opened: the file
%1
is larger than %2 MB. Plumka does not open pages that large.</translation>
    </message>
    <message>
        <source>Главная страница не открывается, поэтому текущая страница не удалена.</source>
        <translation>The main page cannot be opened, so the current page has not been deleted.</translation>
    </message>
    <message>
        <source>Не удалось удалить файл страницы
%1
Страница осталась на месте.</source>
        <translation>Could not delete the page file
%1
The page is still there.</translation>
    </message>
    <message>
        <source>Страница &quot;%1&quot; изменена другой программой, пока вы её редактировали.
Версия другой программы сохранена как страница &quot;%2&quot;, ваш текст — на странице &quot;%1&quot;.</source>
        <translation>The page &quot;%1&quot; was changed by another program while you were editing it.
The other program&apos;s version has been saved as the page &quot;%2&quot;; your text is on the page &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Страница не была открыта, поэтому набранный текст сохранен на новой странице:
%1</source>
        <translation>The page was not open, so the text you typed has been saved on a new page:
%1</translation>
    </message>
    <message>
        <source>Не удается записать журнал восстановления</source>
        <translation>Cannot write the recovery journal</translation>
    </message>
    <message>
        <source>

Пока запись невозможна (например, пока на диске не освободится место), несохраненный текст страницы не защищен от сбоя. Программа будет пробовать записать его снова.</source>
        <translation>

Until it can be written (for example, until there is free space on the disk again), the unsaved text of the page is not protected against a crash. Plumka will keep trying to write it.</translation>
    </message>
    <message>
        <source>На этой странице есть то, что программа не сохраняет (таблицы, сноски, колонтитулы или поля).
Прежний файл страницы сохранен рядом с ней:
%1</source>
        <translation>This page contains things Plumka does not save (tables, footnotes, headers and footers, or fields).
The previous page file has been kept beside it:
%1</translation>
    </message>
    <message>
        <source>Страница &quot;%1&quot; одновременно изменена здесь и другой программой (на другом компьютере). Изменения обеих версий собраны на странице.</source>
        <translation>The page &quot;%1&quot; was changed here and by another program (on another computer) at the same time. The changes of both versions have been gathered on the page.</translation>
    </message>
    <message>
        <source>Страница &quot;%1&quot; одновременно изменена здесь и другой программой (на другом компьютере). Ваша версия сохранена как страница &quot;%2&quot;, версия другой программы — на странице &quot;%1&quot;.</source>
        <translation>The page &quot;%1&quot; was changed here and by another program (on another computer) at the same time. Your version has been saved as the page &quot;%2&quot;, the other program&apos;s version is on the page &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Файл страницы стал ссылкой на файл вне папки программы:
%1
Туда программа не пишет, поэтому набранный текст сохранен на новой странице:
%2</source>
        <translation>The page&apos;s file has become a link to a file outside the program folder:
%1
The program does not write there, so the text you typed has been saved on a new page:
%2</translation>
    </message>
</context>
<context>
    <name>PageVersions</name>
    <message>
        <source> &amp;История страницы...</source>
        <translation> Page &amp;history...</translation>
    </message>
</context>
<context>
    <name>PartNavigator</name>
    <message>
        <source>Страница очень длинная и показана частями: часть %1 из %2. В другие части ведут стрелки за краем части, Ctrl+Home и Ctrl+End.</source>
        <translation>This page is very long and is shown in parts: part %1 of %2. The arrows past the edge of the part, Ctrl+Home and Ctrl+End lead to the other parts.</translation>
    </message>
    <message>
        <source>Предыдущая часть</source>
        <translation>Previous part</translation>
    </message>
    <message>
        <source>Следующая часть</source>
        <translation>Next part</translation>
    </message>
</context>
<context>
    <name>PopupMenu</name>
    <message>
        <source> &amp;Копировать</source>
        <translation> &amp;Copy</translation>
    </message>
    <message>
        <source> В&amp;ырезать</source>
        <translation> Cu&amp;t</translation>
    </message>
    <message>
        <source> &amp;Вставить</source>
        <translation> &amp;Paste</translation>
    </message>
    <message>
        <source> Переключить &amp;режим</source>
        <translation> Switch &amp;mode</translation>
    </message>
    <message>
        <source> &amp;Настройки...</source>
        <translation> &amp;Settings...</translation>
    </message>
    <message>
        <source> &amp;Свойства листа...</source>
        <translation> Page p&amp;roperties...</translation>
    </message>
    <message>
        <source>Найти на всех страницах...</source>
        <translation>Find in all pages...</translation>
    </message>
    <message>
        <source> &amp;Дополнительно</source>
        <translation> M&amp;ore</translation>
    </message>
    <message>
        <source>Панель настроек текста</source>
        <translation>Text formatting toolbar</translation>
    </message>
    <message>
        <source>Посчитать выражение</source>
        <translation>Calculate expression</translation>
    </message>
    <message>
        <source>Вставить дату и время</source>
        <translation>Insert date and time</translation>
    </message>
    <message>
        <source>Вставить разделитель</source>
        <translation>Insert separator</translation>
    </message>
    <message>
        <source>Очистить все</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source> В &amp;трей</source>
        <translation> To tr&amp;ay</translation>
    </message>
    <message>
        <source> Вы&amp;ход</source>
        <translation> E&amp;xit</translation>
    </message>
    <message>
        <source>Экспорт...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source> &amp;О программе...</source>
        <translation> A&amp;bout...</translation>
    </message>
    <message>
        <source>Выбрать страницу...</source>
        <translation>Choose page...</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Возникла непредвиденная ошибка. Все несохраненные данные будут утеряны.</source>
        <translation>An unexpected error has occurred. All unsaved data will be lost.</translation>
    </message>
    <message>
        <source>Произошла ошибка при загрузке скина</source>
        <translation>An error occurred while loading the skin</translation>
    </message>
    <message>
        <source>Plumka - Смена скина</source>
        <translation>Plumka - Skin Change</translation>
    </message>
    <message>
        <source>В выбранной папке нет скина</source>
        <translation>The chosen folder holds no skin</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Все программы</source>
        <translation>All programs</translation>
    </message>
    <message>
        <source>Все доступные файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>RecoveryQuestion</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Plumka - Восстановление</source>
        <translation>Plumka - Recovery</translation>
    </message>
</context>
<context>
    <name>RequestHandler</name>
    <message>
        <source>Не удалось открыть файл
%1
(%2)</source>
        <translation>Could not open the file
%1
(%2)</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>это не файл</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>файл не читается как страница</source>
        <translation>the file cannot be read as a page</translation>
    </message>
    <message>
        <source>файл больше 64 МБ</source>
        <translation>the file is larger than 64 MB</translation>
    </message>
</context>
<context>
    <name>RichTextEdit</name>
    <message>
        <source>Текст страницы</source>
        <translation>Page text</translation>
    </message>
</context>
<context>
    <name>RunTask</name>
    <message>
        <source>Plumka (планировщик)</source>
        <translation>Plumka (scheduler)</translation>
    </message>
    <message>
        <source>Plumka (сообщение планировщика)</source>
        <translation>Plumka (scheduler message)</translation>
    </message>
    <message>
        <source>Резервная копия создана</source>
        <translation>Backup copy created</translation>
    </message>
    <message>
        <source>Задание не удалось выполнить из-за возникшей ошибки</source>
        <translation>The task could not be carried out because of an error</translation>
    </message>
</context>
<context>
    <name>SaveReason</name>
    <message>
        <source>На диске нет свободного места</source>
        <translation>There is no free space on the disk</translation>
    </message>
    <message>
        <source>Диск доступен только для чтения</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>Файл доступен только для чтения</source>
        <translation>The file is read-only</translation>
    </message>
    <message>
        <source>Нет прав на запись в эту папку или файл</source>
        <translation>No permission to write to this folder or file</translation>
    </message>
</context>
<context>
    <name>SchedulerTab</name>
    <message>
        <source>Планировщик включен</source>
        <translation>Scheduler on</translation>
    </message>
    <message>
        <source>Изменить...    </source>
        <translation>Edit...    </translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Текущее задание:</source>
        <translation>Current task:</translation>
    </message>
    <message>
        <source>Имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Время:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Запустить задание сейчас</source>
        <translation>Run the task now</translation>
    </message>
    <message>
        <source>Немедленное выполнения задания, работает и при выключеном планировщике</source>
        <translation>Runs the task at once, even while the scheduler is off</translation>
    </message>
    <message>
        <source>Нет задания</source>
        <translation>No task</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Язык интерфейса:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>  Общие   </source>
        <translation>  General   </translation>
    </message>
    <message>
        <source>   Скин    </source>
        <translation>   Skin    </translation>
    </message>
    <message>
        <source>   Текст   </source>
        <translation>   Text   </translation>
    </message>
    <message>
        <source>  Планировщик  </source>
        <translation>  Scheduler  </translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Загрузка в трей</source>
        <translation>Start in the tray</translation>
    </message>
    <message>
        <source>При загрузке программа помещается в системный трей</source>
        <translation>Plumka starts hidden in the system tray</translation>
    </message>
    <message>
        <source>Поверх остальных окон</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>Полосы прокрутки</source>
        <translation>Scroll bars</translation>
    </message>
    <message>
        <source>Включает/отключает полосы прокрутки у текстовой области</source>
        <translation>Shows or hides the scroll bars of the text area</translation>
    </message>
    <message>
        <source>&quot;Прилипать&quot; к краям экрана</source>
        <translation>Snap to screen edges</translation>
    </message>
    <message>
        <source>Прозрачность шкуры:</source>
        <translation>Skin opacity:</translation>
    </message>
    <message>
        <source>Прозрачность текста:</source>
        <translation>Text opacity:</translation>
    </message>
    <message>
        <source>Сохранение</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Автосохранение</source>
        <translation>Autosave</translation>
    </message>
    <message>
        <source>Автоматическое  сохранение текста нексколько раз в минуту</source>
        <translation>Saves the text automatically several times a minute</translation>
    </message>
    <message>
        <source>Размер текстовой области</source>
        <translation>Text area size</translation>
    </message>
    <message>
        <source>Высота:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Ширина:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Иконка</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Иконка, отображаемая в трее</source>
        <translation>The icon shown in the tray</translation>
    </message>
    <message>
        <source>Установить настройки по умлочанию     </source>
        <translation>Restore default settings     </translation>
    </message>
    <message>
        <source>Запускать при входе в систему</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>Этот рабочий стол не показывает окна полупрозрачными, поэтому прозрачность изменить нельзя.</source>
        <translation>This desktop does not show windows translucent, so the transparency cannot be changed.</translation>
    </message>
</context>
<context>
    <name>SkinChooser</name>
    <message>
        <source>Выберите папку со скином:</source>
        <translation>Choose the skin folder:</translation>
    </message>
    <message>
        <source>Предварительный просмотр скина</source>
        <translation>Skin preview</translation>
    </message>
    <message>
        <source>Диск</source>
        <translation>Drive</translation>
    </message>
</context>
<context>
    <name>SkinWindow</name>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Найти...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>Переключить режим</source>
        <translation>Switch mode</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>В трей</source>
        <translation>To tray</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Страницы</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>SpellCheck</name>
    <message>
        <source>Не удалось сохранить словарь </source>
        <translation>Could not save the dictionary </translation>
    </message>
</context>
<context>
    <name>SpellMenu</name>
    <message>
        <source>Проверка орфографии</source>
        <translation>Check spelling</translation>
    </message>
    <message>
        <source>Словари не найдены. Установите пакеты: </source>
        <translation>No dictionaries found. Install the packages: </translation>
    </message>
    <message>
        <source>Нет вариантов</source>
        <translation>No suggestions</translation>
    </message>
    <message>
        <source>Добавить в словарь</source>
        <translation>Add to dictionary</translation>
    </message>
    <message>
        <source>Языки проверки</source>
        <translation>Spelling languages</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Возникла непредвиденная ошибка. Все несохраненные данные будут утеряны.</source>
        <translation>An unexpected error has occurred. All unsaved data will be lost.</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>Прошлое сохранение страницы &quot;%1&quot; было прервано, и осталась более новая копия ее текста:
%2

Открыть страницу из этой копии? (Нет - копия останется на месте.)</source>
        <translation>The last save of the page &quot;%1&quot; was interrupted, and a newer copy of its text was left:
%2

Open the page from this copy? (No - the copy stays where it is.)</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл настроек
%1
(%2)
Plumka запущена с настройками по умолчанию, файл останется как есть.</source>
        <translation>Could not read the settings file
%1
(%2)
Plumka has started with the default settings; the file is left as it is.</translation>
    </message>
    <message>
        <source>Папка со скинами отсутствует</source>
        <translation>The skins folder is missing</translation>
    </message>
    <message>
        <source>Не удалось прочитать картинку скина:
%1</source>
        <translation>Could not read the skin picture:
%1</translation>
    </message>
    <message>
        <source>Папка скина не найдена или недоступна:
%1</source>
        <translation>The skin folder was not found or cannot be read:
%1</translation>
    </message>
    <message>
        <source>
Вместо этого скина используется скин по умолчанию. Другой скин можно выбрать в настройках (Ctrl+O).</source>
        <translation>
The default skin is used instead. You can choose another skin in the settings (Ctrl+O).</translation>
    </message>
    <message>
        <source>
Plumka работает без скина, в текстовом режиме. Скин можно выбрать в настройках (Ctrl+O).</source>
        <translation>
Plumka runs without a skin, in text-only mode. You can choose a skin in the settings (Ctrl+O).</translation>
    </message>
    <message>
        <source>Не удалось создать папку программы
%1
(%2)</source>
        <translation>Could not create the program folder
%1
(%2)</translation>
    </message>
</context>
<context>
    <name>StructureEditing</name>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Вставить таблицу</source>
        <translation>Insert table</translation>
    </message>
    <message>
        <source>Добавить строку</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>Добавить столбец</source>
        <translation>Add column</translation>
    </message>
    <message>
        <source>Удалить строку</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Удалить столбец</source>
        <translation>Delete column</translation>
    </message>
    <message>
        <source>Списки</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>Маркированный список</source>
        <translation>Bulleted list</translation>
    </message>
    <message>
        <source>Нумерованный список</source>
        <translation>Numbered list</translation>
    </message>
    <message>
        <source>Список дел</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>Отметить пункт</source>
        <translation>Tick item</translation>
    </message>
</context>
<context>
    <name>TaskWizard</name>
    <message>
        <source>Планировщик: Создание задания</source>
        <translation>Scheduler: New Task</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Выбрать программу...</source>
        <translation>Choose a program...</translation>
    </message>
    <message>
        <source>Игнорировать дату</source>
        <translation>Ignore the date</translation>
    </message>
    <message>
        <source>Название задания:</source>
        <translation>Task name:</translation>
    </message>
    <message>
        <source>Тип действия:</source>
        <translation>Action:</translation>
    </message>
    <message>
        <source>Текст сообщения / имя запускаемой программы:</source>
        <translation>Message text / program to run:</translation>
    </message>
    <message>
        <source>Время выполнения задания:</source>
        <translation>When to run the task:</translation>
    </message>
    <message>
        <source>в</source>
        <translation>at</translation>
    </message>
    <message>
        <source>Введите все необходимые данные</source>
        <translation>Please fill in all the required fields</translation>
    </message>
    <message>
        <source>Создать резервную копию текущей страницы</source>
        <translation>Back up the current page</translation>
    </message>
    <message>
        <source>Вывести сообщение</source>
        <translation>Show a message</translation>
    </message>
    <message>
        <source>Выйти из программы</source>
        <translation>Quit Plumka</translation>
    </message>
    <message>
        <source>Запустить программу</source>
        <translation>Run a program</translation>
    </message>
    <message>
        <source>Вывести из трея на экран</source>
        <translation>Restore from the tray</translation>
    </message>
    <message>
        <source>Выключить компьютер</source>
        <translation>Shut down the computer</translation>
    </message>
    <message>
        <source>Перезагрузить компьютер</source>
        <translation>Restart the computer</translation>
    </message>
    <message>
        <source>Завершить сеанс пользователя</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Дата выполнения задания</source>
        <translation>Date of the task</translation>
    </message>
    <message>
        <source>Время выполнения задания</source>
        <translation>Time of the task</translation>
    </message>
</context>
<context>
    <name>TextTab</name>
    <message>
        <source>Показать как панель инструментов</source>
        <translation>Show as a toolbar</translation>
    </message>
    <message>
        <source>Выравнивание:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>По левому краю</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>По центру</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>По правому краю</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Выбрать шрифт</source>
        <translation>Choose font</translation>
    </message>
    <message>
        <source>Цвет шрифта</source>
        <translation>Font color</translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Сохранить текст</source>
        <translation>Save text</translation>
    </message>
    <message>
        <source>Сохранить текущую страницу</source>
        <translation>Save the current page</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>На этом рабочем столе нет области уведомлений (трея). Окна программы остаются на экране.</source>
        <translation>This desktop has no notification area (tray). The program&apos;s windows stay on the screen.</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>  Восстановить</source>
        <translation>  Restore</translation>
    </message>
    <message>
        <source>  Выполнить задание</source>
        <translation>  Run task</translation>
    </message>
    <message>
        <source>  Справка</source>
        <translation>  Help</translation>
    </message>
    <message>
        <source>  Выход</source>
        <translation>  Exit</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать в Plumka!

Это главная страница. Пишите здесь что угодно: текст сохраняется сам.

Правая кнопка мыши на тексте (или клавиша Menu, или Shift+F10) открывает меню: страницы, настройки, поиск по всем страницам и другие команды.
Ctrl+S переключает режим: текст в рамке скина или только текст.
Ctrl+T прячет программу в трей; щелчок по значку в трее возвращает её.
F1 открывает справку.
Окно передвигают, потянув за рамку скина; в режиме «только текст» сделайте двойной щелчок по тексту и потяните окно мышью.

Этот текст можно просто удалить.</source>
        <translation>Welcome to Plumka!

This is the main page. Write anything here: the text saves itself.

A right click on the text (or the Menu key, or Shift+F10) opens the menu: pages, settings, search in all pages and other commands.
Ctrl+S switches the mode: the text framed by the skin, or the text alone.
Ctrl+T hides the program to the tray; a click on the tray icon brings it back.
F1 opens the help.
Move the window by dragging the skin&apos;s frame; in text-only mode, double-click the text and drag the window with the mouse.

You can simply delete this text.</translation>
    </message>
</context>
</TS>

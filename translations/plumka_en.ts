<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
        <translation>Plumka - Language change</translation>
    </message>
    <message>
        <source>Язык интерфейса сменится при следующем запуске программы</source>
        <translation>The interface language will change the next time Plumka starts</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Язык интерфейса:</source>
        <translation>Language:</translation>
    </message>
</context>
</TS>

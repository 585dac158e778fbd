<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>В выбранной базе данных %n запись, а в книгу поместится ещё только %1. Ничего не добавлено.</source>
        <translation>
            <numerusform>В выбранной базе данных %n запись, а в книгу поместится ещё только %1. Ничего не добавлено.</numerusform>
            <numerusform>В выбранной базе данных %n записи, а в книгу поместится ещё только %1. Ничего не добавлено.</numerusform>
            <numerusform>В выбранной базе данных %n записей, а в книгу поместится ещё только %1. Ничего не добавлено.</numerusform>
        </translation>
    </message>
</context>
</TS>

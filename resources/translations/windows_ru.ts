<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>BirthdaysWindow</name>
    <message numerus="yes">
        <source>%n год</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message numerus="yes">
        <source>%1 — %n запись</source>
        <translation>
            <numerusform>%1 — %n запись</numerusform>
            <numerusform>%1 — %n записи</numerusform>
            <numerusform>%1 — %n записей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintListWindow</name>
    <message numerus="yes">
        <source>В списке %n запись</source>
        <translation>
            <numerusform>В списке %n запись</numerusform>
            <numerusform>В списке %n записи</numerusform>
            <numerusform>В списке %n записей</numerusform>
        </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FindPanel</name>
    <message>
        <source>Найти человека</source>
        <translation>Find a person</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Закрыть поиск</source>
        <translation>Close the search</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Люди</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Позвонить</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Ячейка</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Переход</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Вставить ячейку</source>
        <translation>Insert an entry</translation>
    </message>
    <message>
        <source>Сортировать</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Добавления</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Параметры сохранения</source>
        <translation>Saving options</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Показать карточку</source>
        <translation>Show the card</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Удалить все записи </source>
        <translation>Delete all entries </translation>
    </message>
    <message>
        <source>О владельце</source>
        <translation>About the owner</translation>
    </message>
    <message>
        <source>Вернуть удалённое</source>
        <translation>Restore deleted</translation>
    </message>
    <message>
        <source>Быстрый поиск</source>
        <translation>Quick search</translation>
    </message>
    <message>
        <source>Найти повторы...</source>
        <translation>Find duplicates...</translation>
    </message>
    <message>
        <source>Дни рождения</source>
        <translation>Birthdays</translation>
    </message>
    <message>
        <source>Печать списка...</source>
        <translation>Print the list...</translation>
    </message>
    <message>
        <source>Позвонить по телефону</source>
        <translation>Call by telephone</translation>
    </message>
    <message>
        <source>Вперед</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Над курсором</source>
        <translation>Above the cursor</translation>
    </message>
    <message>
        <source>Под курсором</source>
        <translation>Below the cursor</translation>
    </message>
    <message>
        <source>От А до Я</source>
        <translation>From A to Z</translation>
    </message>
    <message>
        <source>От Я до А</source>
        <translation>From Z to A</translation>
    </message>
    <message>
        <source>Выбрать вид рабочего окна</source>
        <translation>Choose the window's look</translation>
    </message>
    <message>
        <source>Шрифт текстовых полей</source>
        <translation>Font of the text fields</translation>
    </message>
    <message>
        <source>Показывать номер записи</source>
        <translation>Show the entry's number</translation>
    </message>
    <message>
        <source>Показать дополнительное меню</source>
        <translation>Show the extra menu</translation>
    </message>
    <message>
        <source>Синхронизация с сервером...</source>
        <translation>Synchronise with a server...</translation>
    </message>
    <message>
        <source>Добавить новую базу к старой</source>
        <translation>Add a new database to the old one</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Импорт контактов...</source>
        <translation>Import contacts...</translation>
    </message>
    <message>
        <source>Экспорт книги...</source>
        <translation>Export the book...</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Карточка</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Изменить пароль</source>
        <translation>Change the password</translation>
    </message>
    <message>
        <source>Добавить базу данных</source>
        <translation>Add a database</translation>
    </message>
    <message>
        <source>Сортировать от А до Я</source>
        <translation>Sort from A to Z</translation>
    </message>
    <message>
        <source>Сортировать от Я до А</source>
        <translation>Sort from Z to A</translation>
    </message>
    <message>
        <source>О пользователе</source>
        <translation>About the user</translation>
    </message>
    <message>
        <source>Вставить ячейку под курсором</source>
        <translation>Insert an entry below the cursor</translation>
    </message>
    <message>
        <source>Вставить ячейку над курсором</source>
        <translation>Insert an entry above the cursor</translation>
    </message>
    <message>
        <source>Закрыть панель</source>
        <translation>Close the panel</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Знаки (%1) не записываются в книгу и будут заменены знаком «?»!</source>
        <translation>The characters (%1) cannot be written into the book and will be replaced with “?”!</translation>
    </message>
    <message>
        <source>Запись №  %1  из  %2</source>
        <translation>Entry No.  %1  of  %2</translation>
    </message>
    <message>
        <source>Импорт контактов</source>
        <translation>Import contacts</translation>
    </message>
    <message>
        <source>Файл «%1»: %2. Ничего не добавлено.</source>
        <extracomment>%1 the file&apos;s name, %2 why it is not imported</extracomment>
        <translation>File “%1”: %2. Nothing was added.</translation>
    </message>
    <message>
        <source>Из файла «%1» %2%3.</source>
        <extracomment>%1 the file&apos;s name, %2 what was added and kept (a list), %3 &quot;, похожи на записи книги: …&quot; or nothing</extracomment>
        <translation>From the file “%1”: %2%3.</translation>
    </message>
    <message>
        <source>Открыть «Повторы», чтобы объединить их?</source>
        <extracomment>«Повторы» is the caption of the window that merges likely duplicates</extracomment>
        <translation>Open “Duplicates” to merge them?</translation>
    </message>
    <message>
        <source>Экспорт книги</source>
        <translation>Export the book</translation>
    </message>
    <message>
        <source>В файл «%1» %2.</source>
        <extracomment>%1 the file&apos;s name, %2 &quot;записана книга, N записей (kind)&quot;</extracomment>
        <translation>To the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Листовед</source>
        <translation>Listoved</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Личные данные</source>
        <translation>Personal data</translation>
    </message>
    <message>
        <source>Поле &quot;%1&quot;</source>
        <translation>Field "%1"</translation>
    </message>
    <message>
        <source>Весь список</source>
        <translation>Whole list</translation>
    </message>
    <message>
        <source>Запись № 1 из 40</source>
        <translation>Entry No. 1 of 40</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Нет программы, которая открывает «%1».</source>
        <translation>There is no program that opens “%1”.</translation>
    </message>
    <message>
        <source>Знаки (` ~ ^ &amp;) запрещены в написании!</source>
        <translation>The characters (` ~ ^ &amp;) may not be typed!</translation>
    </message>
    <message>
        <source>Введите пожалуйста фамилию</source>
        <translation>Please type the surname</translation>
    </message>
    <message>
        <source>Вы действительно хотите удалить все записи?</source>
        <translation>Do you really want to delete all the entries?</translation>
    </message>
    <message>
        <source>Выбрать базу данных</source>
        <translation>Choose a database</translation>
    </message>
    <message>
        <source>База данных</source>
        <translation>Database</translation>
    </message>
    <message numerus="yes">
        <source>В выбранной базе данных %n запись, а в книгу поместится ещё только %1. Ничего не добавлено.</source>
        <translation>
            <numerusform>The chosen database holds %n entry, but the book has room for only %1 more. Nothing was added.</numerusform>
            <numerusform>The chosen database holds %n entries, but the book has room for only %1 more. Nothing was added.</numerusform>
        </translation>
    </message>
    <message>
        <source>Сегодня день рождения: %1.</source>
        <translation>Birthday today: %1.</translation>
    </message>
    <message>
        <source>Завтра день рождения: %1.</source>
        <translation>Birthday tomorrow: %1.</translation>
    </message>
    <message>
        <source>Завтра: %1.</source>
        <translation>Tomorrow: %1.</translation>
    </message>
    <message>
        <source>Синхронизация идёт…</source>
        <translation>Synchronising…</translation>
    </message>
    <message>
        <source>Листовед — синхронизация…</source>
        <translation>Listoved — synchronising…</translation>
    </message>
    <message>
        <source>Синхронизация %1: %2</source>
        <extracomment>%1 the date and time it ended, %2 what was received and sent (a list)</extracomment>
        <translation>Synchronisation at %1: %2</translation>
    </message>
    <message>
        <source>Синхронизация %1 не удалась: %2</source>
        <extracomment>%1 the date and time it ended, %2 why it failed</extracomment>
        <translation>Synchronisation at %1 failed: %2</translation>
    </message>
    <message>
        <source>Книжка ещё не синхронизирована</source>
        <translation>The book has not been synchronised yet</translation>
    </message>
    <message>
        <source>Последняя синхронизация: %1</source>
        <translation>Last synchronisation: %1</translation>
    </message>
</context>
<context>
    <name>MergePanel</name>
    <message>
        <source>Выбрать дазу данных</source>
        <extracomment>The caption&apos;s own misspelling of &quot;базу&quot;: a plain &quot;Choose a database&quot; in another language</extracomment>
        <translation>Choose a database</translation>
    </message>
    <message>
        <source>Присоединить</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>Закрыть присоединение</source>
        <translation>Close the appending</translation>
    </message>
</context>
</TS>

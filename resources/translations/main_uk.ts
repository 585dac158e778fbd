<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru_RU">
<context>
    <name>FindPanel</name>
    <message>
        <source>Найти человека</source>
        <translation>Знайти людину</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Закрыть поиск</source>
        <translation>Закрити пошук</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Люди</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Позвонить</source>
        <translation>Подзвонити</translation>
    </message>
    <message>
        <source>Ячейка</source>
        <translation>Комірка</translation>
    </message>
    <message>
        <source>Переход</source>
        <translation>Перехід</translation>
    </message>
    <message>
        <source>Вставить ячейку</source>
        <translation>Вставити комірку</translation>
    </message>
    <message>
        <source>Сортировать</source>
        <translation>Сортувати</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Сервіс</translation>
    </message>
    <message>
        <source>Добавления</source>
        <translation>Додатки</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Допомога</translation>
    </message>
    <message>
        <source>Параметры сохранения</source>
        <translation>Параметри збереження</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Показать карточку</source>
        <translation>Показати картку</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Удалить все записи </source>
        <translation>Видалити всі записи </translation>
    </message>
    <message>
        <source>О владельце</source>
        <translation>Про власника</translation>
    </message>
    <message>
        <source>Вернуть удалённое</source>
        <translation>Повернути видалене</translation>
    </message>
    <message>
        <source>Быстрый поиск</source>
        <translation>Швидкий пошук</translation>
    </message>
    <message>
        <source>Найти повторы...</source>
        <translation>Знайти повтори...</translation>
    </message>
    <message>
        <source>Дни рождения</source>
        <translation>Дні народження</translation>
    </message>
    <message>
        <source>Печать списка...</source>
        <translation>Друк списку...</translation>
    </message>
    <message>
        <source>Позвонить по телефону</source>
        <translation>Подзвонити телефоном</translation>
    </message>
    <message>
        <source>Вперед</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Над курсором</source>
        <translation>Над курсором</translation>
    </message>
    <message>
        <source>Под курсором</source>
        <translation>Під курсором</translation>
    </message>
    <message>
        <source>От А до Я</source>
        <translation>Від А до Я</translation>
    </message>
    <message>
        <source>От Я до А</source>
        <translation>Від Я до А</translation>
    </message>
    <message>
        <source>Выбрать вид рабочего окна</source>
        <translation>Вибрати вигляд робочого вікна</translation>
    </message>
    <message>
        <source>Шрифт текстовых полей</source>
        <translation>Шрифт текстових полів</translation>
    </message>
    <message>
        <source>Показывать номер записи</source>
        <translation>Показувати номер запису</translation>
    </message>
    <message>
        <source>Показать дополнительное меню</source>
        <translation>Показати додаткове меню</translation>
    </message>
    <message>
        <source>Синхронизация с сервером...</source>
        <translation>Синхронізація із сервером...</translation>
    </message>
    <message>
        <source>Добавить новую базу к старой</source>
        <translation>Додати нову базу до старої</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Импорт контактов...</source>
        <translation>Імпорт контактів...</translation>
    </message>
    <message>
        <source>Экспорт книги...</source>
        <translation>Експорт книги...</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Карточка</source>
        <translation>Картка</translation>
    </message>
    <message>
        <source>Изменить пароль</source>
        <translation>Змінити пароль</translation>
    </message>
    <message>
        <source>Добавить базу данных</source>
        <translation>Додати базу даних</translation>
    </message>
    <message>
        <source>Сортировать от А до Я</source>
        <translation>Сортувати від А до Я</translation>
    </message>
    <message>
        <source>Сортировать от Я до А</source>
        <translation>Сортувати від Я до А</translation>
    </message>
    <message>
        <source>О пользователе</source>
        <translation>Про користувача</translation>
    </message>
    <message>
        <source>Вставить ячейку под курсором</source>
        <translation>Вставити комірку під курсором</translation>
    </message>
    <message>
        <source>Вставить ячейку над курсором</source>
        <translation>Вставити комірку над курсором</translation>
    </message>
    <message>
        <source>Закрыть панель</source>
        <translation>Закрити панель</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Увага</translation>
    </message>
    <message>
        <source>Знаки (%1) не записываются в книгу и будут заменены знаком «?»!</source>
        <translation>Знаки (%1) не записуються до книги й будуть замінені знаком «?»!</translation>
    </message>
    <message>
        <source>Запись №  %1  из  %2</source>
        <translation>Запис №  %1  з  %2</translation>
    </message>
    <message>
        <source>Импорт контактов</source>
        <translation>Імпорт контактів</translation>
    </message>
    <message>
        <source>Файл «%1»: %2. Ничего не добавлено.</source>
        <extracomment>%1 the file&apos;s name, %2 why it is not imported</extracomment>
        <translation>Файл «%1»: %2. Нічого не додано.</translation>
    </message>
    <message>
        <source>Из файла «%1» %2%3.</source>
        <extracomment>%1 the file&apos;s name, %2 what was added and kept (a list), %3 &quot;, похожи на записи книги: …&quot; or nothing</extracomment>
        <translation>З файлу «%1» %2%3.</translation>
    </message>
    <message>
        <source>Открыть «Повторы», чтобы объединить их?</source>
        <extracomment>«Повторы» is the caption of the window that merges likely duplicates</extracomment>
        <translation>Відкрити «Повтори», щоб об’єднати їх?</translation>
    </message>
    <message>
        <source>Экспорт книги</source>
        <translation>Експорт книги</translation>
    </message>
    <message>
        <source>В файл «%1» %2.</source>
        <extracomment>%1 the file&apos;s name, %2 &quot;записана книга, N записей (kind)&quot;</extracomment>
        <translation>У файл «%1» %2.</translation>
    </message>
    <message>
        <source>Листовед</source>
        <translation>Листовед</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Прізвище</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Личные данные</source>
        <translation>Особисті дані</translation>
    </message>
    <message>
        <source>Поле &quot;%1&quot;</source>
        <translation>Поле "%1"</translation>
    </message>
    <message>
        <source>Весь список</source>
        <translation>Весь список</translation>
    </message>
    <message>
        <source>Запись № 1 из 40</source>
        <translation>Запис № 1 з 40</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Рядок стану</translation>
    </message>
    <message>
        <source>Нет программы, которая открывает «%1».</source>
        <translation>Немає програми, яка відкриває «%1».</translation>
    </message>
    <message>
        <source>Знаки (` ~ ^ &amp;) запрещены в написании!</source>
        <translation>Знаки (` ~ ^ &amp;) заборонені в написанні!</translation>
    </message>
    <message>
        <source>Введите пожалуйста фамилию</source>
        <translation>Введіть, будь ласка, прізвище</translation>
    </message>
    <message>
        <source>Вы действительно хотите удалить все записи?</source>
        <translation>Ви справді хочете видалити всі записи?</translation>
    </message>
    <message>
        <source>Выбрать базу данных</source>
        <translation>Вибрати базу даних</translation>
    </message>
    <message>
        <source>База данных</source>
        <translation>База даних</translation>
    </message>
    <message numerus="yes">
        <source>В выбранной базе данных %n запись, а в книгу поместится ещё только %1. Ничего не добавлено.</source>
        <translation>
            <numerusform>У вибраній базі даних %n запис, а до книги поміститься ще лише %1. Нічого не додано.</numerusform>
            <numerusform>У вибраній базі даних %n записи, а до книги поміститься ще лише %1. Нічого не додано.</numerusform>
            <numerusform>У вибраній базі даних %n записів, а до книги поміститься ще лише %1. Нічого не додано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Сегодня день рождения: %1.</source>
        <translation>Сьогодні день народження: %1.</translation>
    </message>
    <message>
        <source>Завтра день рождения: %1.</source>
        <translation>Завтра день народження: %1.</translation>
    </message>
    <message>
        <source>Завтра: %1.</source>
        <translation>Завтра: %1.</translation>
    </message>
    <message>
        <source>Синхронизация идёт…</source>
        <translation>Синхронізація триває…</translation>
    </message>
    <message>
        <source>Листовед — синхронизация…</source>
        <translation>Листовед — синхронізація…</translation>
    </message>
    <message>
        <source>Синхронизация %1: %2</source>
        <extracomment>%1 the date and time it ended, %2 what was received and sent (a list)</extracomment>
        <translation>Синхронізація %1: %2</translation>
    </message>
    <message>
        <source>Синхронизация %1 не удалась: %2</source>
        <extracomment>%1 the date and time it ended, %2 why it failed</extracomment>
        <translation>Синхронізація %1 не вдалася: %2</translation>
    </message>
    <message>
        <source>Книжка ещё не синхронизирована</source>
        <translation>Книжку ще не синхронізовано</translation>
    </message>
    <message>
        <source>Последняя синхронизация: %1</source>
        <translation>Остання синхронізація: %1</translation>
    </message>
</context>
<context>
    <name>MergePanel</name>
    <message>
        <source>Выбрать дазу данных</source>
        <extracomment>The caption&apos;s own misspelling of &quot;базу&quot;: a plain &quot;Choose a database&quot; in another language</extracomment>
        <translation>Вибрати базу даних</translation>
    </message>
    <message>
        <source>Присоединить</source>
        <translation>Приєднати</translation>
    </message>
    <message>
        <source>Закрыть присоединение</source>
        <translation>Закрити приєднання</translation>
    </message>
</context>
</TS>

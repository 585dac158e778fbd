<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AboutTexts</name>
    <message>
        <source>Листовед — записная книжка на тысячу адресов и телефонов</source>
        <translation>Listoved — an address book for a thousand addresses and telephones</translation>
    </message>
    <message>
        <source>Версия 1,0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Для тех, кто ничего не забывает</source>
        <translation>For those who forget nothing</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Сведения о системе</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>Пометник</source>
        <extracomment>The program&apos;s title in its message boxes: a name, transliterated rather than translated.</extracomment>
        <translation>Pometnik</translation>
    </message>
</context>
<context>
    <name>BackgroundChooser</name>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Дерево</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>Трава</source>
        <translation>Grass</translation>
    </message>
    <message>
        <source>Вода</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Фон рабочего стола</source>
        <translation>Desktop background</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Выбор рисунка для рабочего фона</source>
        <translation>Choose a picture for the background</translation>
    </message>
    <message>
        <source>Рисунки(*.bmp)|*.bmp</source>
        <translation>Pictures(*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Фон рабочего стола </source>
        <translation>Desktop background </translation>
    </message>
</context>
<context>
    <name>BirthdaysWindow</name>
    <message>
        <source>понедельник</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>вторник</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>среда</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>четверг</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>пятница</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>суббота</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>воскресенье</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Дни рождения</source>
        <translation>Birthdays</translation>
    </message>
    <message>
        <source>Дни рождения в ближайшие %1 дней:</source>
        <translation>Birthdays in the next %1 days:</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Показать запись в главном окне</source>
        <translation>Show the entry in the main window</translation>
    </message>
    <message>
        <source>В ближайшие %1 дней дней рождения нет</source>
        <translation>No birthdays in the next %1 days</translation>
    </message>
    <message>
        <source>сегодня, %1</source>
        <translation>today, %1</translation>
    </message>
    <message>
        <source>завтра, %1</source>
        <translation>tomorrow, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n год</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientCard</name>
    <message>
        <source>Карточка с личными данными</source>
        <translation>Card with personal data</translation>
    </message>
    <message>
        <source>Фамилия      </source>
        <translation>Surname      </translation>
    </message>
    <message>
        <source>Телефон      </source>
        <translation>Telephone      </translation>
    </message>
    <message>
        <source>Имя      </source>
        <translation>First name      </translation>
    </message>
    <message>
        <source>Адрес        </source>
        <translation>Address        </translation>
    </message>
    <message>
        <source>Личные данные     </source>
        <translation>Personal data     </translation>
    </message>
    <message>
        <source>Карточка клиента</source>
        <translation>Client card</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Сохранить карточку клиента</source>
        <translation>Save the client card</translation>
    </message>
    <message>
        <source>Документ Word(*.Rtf)|*.rtf</source>
        <translation>Word document(*.Rtf)|*.rtf</translation>
    </message>
</context>
<context>
    <name>Dialer</name>
    <message>
        <source>Свойства звонка</source>
        <translation>Call properties</translation>
    </message>
    <message>
        <source>Выбранный вами номер - </source>
        <translation>The number you chose - </translation>
    </message>
    <message>
        <source>Номера записи</source>
        <translation>The entry&apos;s numbers</translation>
    </message>
    <message>
        <source>Позвонить</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Отключится</source>
        <translation>Hang up</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Телефон: %1</source>
        <translation>Telephone: %1</translation>
    </message>
    <message>
        <source>Пометник</source>
        <extracomment>The program&apos;s title in its message boxes: a name, transliterated rather than translated.</extracomment>
        <translation>Pometnik</translation>
    </message>
    <message>
        <source>Ошибка <byte value="xd"/>
Куда звонить?</source>
        <translation>Error <byte value="xd"/>
Whom to call?</translation>
    </message>
    <message>
        <source>Набрано «%1». Пропущены знаки, которые не набирают номер: «%2».</source>
        <translation>Dialled “%1”. Left out the characters that dial no number: “%2”.</translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message>
        <source>Повторы</source>
        <translation>Duplicates</translation>
    </message>
    <message>
        <source>Похожие записи, группа за группой:</source>
        <translation>Similar entries, group by group:</translation>
    </message>
    <message>
        <source>Группы похожих записей</source>
        <translation>Groups of similar entries</translation>
    </message>
    <message>
        <source>Записи группы: отмеченное значение каждого поля остаётся, остальные уходят в личные данные</source>
        <translation>The group&apos;s entries: each field keeps its marked value, the others go into the personal data</translation>
    </message>
    <message>
        <source>Записи группы</source>
        <translation>The group&apos;s entries</translation>
    </message>
    <message>
        <source>Объединить</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Не повторы</source>
        <translation>Not duplicates</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Оставить одну запись со всеми значениями группы</source>
        <translation>Keep one entry with all of the group&apos;s values</translation>
    </message>
    <message>
        <source>Это разные люди: больше не предлагать эту группу</source>
        <translation>These are different people: do not offer this group again</translation>
    </message>
    <message>
        <source>Похожих записей нет</source>
        <translation>No similar entries</translation>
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
    <message numerus="yes">
        <source>%1 — %n запись</source>
        <translation>
            <numerusform>%1 — %n entry</numerusform>
            <numerusform>%1 — %n entries</numerusform>
        </translation>
    </message>
    <message>
        <source>Запись № %1</source>
        <translation>Entry No. %1</translation>
    </message>
    <message>
        <source>После объединения</source>
        <translation>After merging</translation>
    </message>
    <message>
        <source>%1 — разные</source>
        <translation>%1 — differ</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Внимание  ОШИБКА</source>
        <translation>Attention  ERROR</translation>
    </message>
    <message>
        <source>Внимание программа обнаружила ошибку.</source>
        <translation>Attention: the program has found an error.</translation>
    </message>
    <message>
        <source>Код ошибки:</source>
        <translation>Error code:</translation>
    </message>
    <message>
        <source>Окно ошибки:</source>
        <translation>In window:</translation>
    </message>
    <message>
        <source>Сведения</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Закрыть </source>
        <translation>Close </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Текст справки</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Справка </source>
        <translation>Help </translation>
    </message>
</context>
<context>
    <name>OwnerCard</name>
    <message>
        <source>О пользователе</source>
        <translation>About the user</translation>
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
        <source>Телефон домашний</source>
        <translation>Home telephone</translation>
    </message>
    <message>
        <source>Телефон рабочий</source>
        <translation>Work telephone</translation>
    </message>
    <message>
        <source>Паспортные данные</source>
        <translation>Passport details</translation>
    </message>
    <message>
        <source>Страховой полис</source>
        <translation>Insurance policy</translation>
    </message>
    <message>
        <source>Поле &quot;Фамилия&quot;</source>
        <translation>Field &quot;Surname&quot;</translation>
    </message>
    <message>
        <source>Поле &quot;Имя&quot;</source>
        <translation>Field &quot;First name&quot;</translation>
    </message>
    <message>
        <source>Данные о владельце не сохранены. Закрыть окно без сохранения?</source>
        <translation>The owner&apos;s details are not saved. Close the window without saving?</translation>
    </message>
</context>
<context>
    <name>PasswordChangeWindow</name>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Сохранить пароль</source>
        <translation>Save the password</translation>
    </message>
    <message>
        <source>Убрать пароль</source>
        <translation>Remove the password</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Пароль </source>
        <translation>Password </translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Открыть книгу</source>
        <translation>Open the book</translation>
    </message>
    <message>
        <source>Выйти</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Введите пароль</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>Пароль </source>
        <translation>Password </translation>
    </message>
</context>
<context>
    <name>PrintListWindow</name>
    <message>
        <source>Печать списка</source>
        <translation>Print list</translation>
    </message>
    <message>
        <source>Только записи, в которых есть (пусто - вся книжка):</source>
        <translation>Only the entries that contain (empty - the whole book):</translation>
    </message>
    <message>
        <source>В порядке книжки</source>
        <translation>In the book&apos;s order</translation>
    </message>
    <message>
        <source>По алфавиту</source>
        <translation>Alphabetically</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Напечатать список или сохранить его в файл PDF</source>
        <translation>Print the list or save it to a PDF file</translation>
    </message>
    <message>
        <source>Телефонный список</source>
        <translation>Telephone list</translation>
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
        <source>Телефон</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Другие телефоны и эл. почта</source>
        <translation>Other telephones and e-mail</translation>
    </message>
    <message>
        <source>Листовед, %1</source>
        <translation>Listoved, %1</translation>
    </message>
    <message numerus="yes">
        <source>В списке %n запись</source>
        <translation>
            <numerusform>%n entry in the list</numerusform>
            <numerusform>%n entries in the list</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickSearchWindow</name>
    <message>
        <source>Быстрый поиск</source>
        <translation>Quick search</translation>
    </message>
    <message>
        <source>Часть фамилии, имени, адреса, телефона или личных данных:</source>
        <translation>Part of a surname, name, address, telephone or personal data:</translation>
    </message>
    <message>
        <source>Найденные записи</source>
        <translation>Entries found</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Nothing found</translation>
    </message>
</context>
<context>
    <name>SaveParametersWindow</name>
    <message>
        <source>Параметры сохранения</source>
        <translation>Saving options</translation>
    </message>
    <message>
        <source>Сохранять данные при выходе</source>
        <translation>Save the data on exit</translation>
    </message>
    <message>
        <source>Сохранять данные при выходе и каждые 5 минут</source>
        <translation>Save the data on exit and every 5 minutes</translation>
    </message>
    <message>
        <source>Сохранять данные при выходе и каждые 10 минут</source>
        <translation>Save the data on exit and every 10 minutes</translation>
    </message>
    <message>
        <source>Сохранять данные при выходе и каждые 15 минут</source>
        <translation>Save the data on exit and every 15 minutes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Параметры сохранения не записаны. Закрыть окно без сохранения?</source>
        <translation>The saving options are not written. Close the window without saving?</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Синхронизация</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>&amp;Сервер:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>dav.example.org или https://…</source>
        <translation>dav.example.org or https://…</translation>
    </message>
    <message>
        <source>&amp;Пользователь:</source>
        <translation>&amp;User:</translation>
    </message>
    <message>
        <source>Паро&amp;ль:</source>
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Пользователь</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Найти адресные книги</source>
        <translation>Find address books</translation>
    </message>
    <message>
        <source>&amp;Адресная книга:</source>
        <translation>&amp;Address book:</translation>
    </message>
    <message>
        <source>Адресная книга</source>
        <translation>Address book</translation>
    </message>
    <message>
        <source>Синхронизировать при запуске и при &amp;выходе</source>
        <translation>Synchronise at start-up and on e&amp;xit</translation>
    </message>
    <message>
        <source>Синхронизировать</source>
        <translation>Synchronise</translation>
    </message>
    <message>
        <source>Забыть учётную запись</source>
        <translation>Forget the account</translation>
    </message>
    <message>
        <source>Синхронизация идёт</source>
        <translation>Synchronising</translation>
    </message>
    <message>
        <source>Состояние синхронизации</source>
        <translation>Synchronisation status</translation>
    </message>
    <message>
        <source>Введите пароль: он хранится в связке ключей рабочего стола, а без неё — только до выхода из программы.</source>
        <translation>Enter the password: it is kept in the desktop&apos;s keyring, and without one only until the program exits.</translation>
    </message>
    <message>
        <source>Адрес %1 — без шифрования (http://): пароль и вся книжка пойдут по сети открыто, их сможет прочесть любой на пути до сервера. Всё равно соединяться?</source>
        <translation>The address %1 has no encryption (http://): the password and the whole book will cross the network in the clear, for anyone on the way to the server to read. Connect all the same?</translation>
    </message>
    <message>
        <source>%1.

Доверять этому сертификату для этого сервера? Сверьте отпечаток с тем, что назовёт владелец сервера.</source>
        <translation>%1.

Trust this certificate for this server? Compare its fingerprint with the one the server&apos;s owner gives you.</translation>
    </message>
    <message>
        <source>Забыть учётную запись? Адрес, имя, пароль и сведения о прошлых синхронизациях будут удалены; книжка и карточки на сервере останутся как есть.</source>
        <translation>Forget the account? The address, the name, the password and what is known of past synchronisations will be deleted; the book and the cards on the server stay as they are.</translation>
    </message>
    <message>
        <source>Введите адрес сервера</source>
        <translation>Enter the server&apos;s address</translation>
    </message>
    <message>
        <source>Адресные книги не найдены: %1</source>
        <translation>No address books found: %1</translation>
    </message>
    <message>
        <source>На сервере нет адресных книг этого пользователя</source>
        <translation>The server has no address books of this user</translation>
    </message>
    <message>
        <source>Найдено адресных книг: %1</source>
        <translation>Address books found: %1</translation>
    </message>
    <message>
        <source>Сначала найдите адресные книги на сервере и выберите одну</source>
        <translation>First find the address books on the server and choose one</translation>
    </message>
    <message>
        <source>Синхронизация: %1. Открыть «Повторы», чтобы объединить их?</source>
        <translation>Synchronisation: %1. Open “Duplicates” to merge them?</translation>
    </message>
    <message>
        <source>Учётная запись забыта</source>
        <translation>The account is forgotten</translation>
    </message>
</context>
</TS>

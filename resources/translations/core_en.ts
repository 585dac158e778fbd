<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CardDavClient</name>
    <message>
        <source>нельзя синхронизировать книжку с сервером</source>
        <translation>the book cannot be synchronised with a server</translation>
    </message>
    <message>
        <source>«%1» — не адрес сервера CardDAV</source>
        <translation>“%1” is not the address of a CardDAV server</translation>
    </message>
    <message>
        <source>сервер %1 указан без шифрования (http://): пароль и книжка шли бы по сети открыто; укажите адрес https://</source>
        <translation>the server %1 is given without encryption (http://): the password and the book would cross the network in the clear; give an https:// address</translation>
    </message>
    <message>
        <source>сертификат сервера %1 не подтверждён центрами сертификации системы; его отпечаток SHA-256: %2</source>
        <translation>the certificate of the server %1 is not confirmed by the system&apos;s certificate authorities; its SHA-256 fingerprint: %2</translation>
    </message>
    <message>
        <source>сервер %1 не ответил за %2 с</source>
        <translation>the server %1 did not answer within %2 s</translation>
    </message>
    <message>
        <source>сервер %1 не найден</source>
        <translation>the server %1 was not found</translation>
    </message>
    <message>
        <source>с сервером %1 не удалось установить защищённое соединение</source>
        <translation>no secure connection could be made with the server %1</translation>
    </message>
    <message>
        <source>сервер %1 не отвечает</source>
        <translation>the server %1 does not answer</translation>
    </message>
    <message>
        <source>сервер %1 перенаправляет запрос по кругу</source>
        <translation>the server %1 redirects the request in a circle</translation>
    </message>
    <message>
        <source>сервер %1 перенаправляет защищённый запрос на незащищённый адрес</source>
        <translation>the server %1 redirects a secure request to an insecure address</translation>
    </message>
    <message>
        <source>сервер %1 отказал в доступе: неверное имя или пароль (401)</source>
        <translation>the server %1 refused access: wrong name or password (401)</translation>
    </message>
    <message>
        <source>сервер %1 запретил это действие (403)</source>
        <translation>the server %1 forbade this action (403)</translation>
    </message>
    <message>
        <source>на сервере %1 произошла ошибка (%2)</source>
        <translation>an error occurred on the server %1 (%2)</translation>
    </message>
    <message>
        <source>сервер %1 ответил на запрос CardDAV кодом %2</source>
        <translation>the server %1 answered the CardDAV request with code %2</translation>
    </message>
    <message>
        <source>сервер %1 прислал неразборчивый ответ</source>
        <translation>the server %1 sent an answer that cannot be read</translation>
    </message>
    <message>
        <source>сервер %1 не отдал карточку %2 (%3)</source>
        <translation>the server %1 did not give the card %2 (%3)</translation>
    </message>
    <message>
        <source>сервер %1 не принял карточку (%2)</source>
        <translation>the server %1 did not accept the card (%2)</translation>
    </message>
    <message>
        <source>сервер %1 не удалил карточку (%2)</source>
        <translation>the server %1 did not delete the card (%2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>listoved --sync АДРЕС --user ИМЯ --password-stdin</source>
        <extracomment>the words in capitals name what the user writes there, as in --help</extracomment>
        <translation>listoved --sync ADDRESS --user NAME --password-stdin</translation>
    </message>
    <message>
        <source>ключ %1 — для окна, а --sync работает без окна</source>
        <translation>the option %1 is for the window, and --sync works without one</translation>
    </message>
    <message>
        <source>--vcard-4 относится к --export</source>
        <translation>--vcard-4 goes with --export</translation>
    </message>
    <message>
        <source>лишний аргумент %1: после --sync назовите не больше одного адреса</source>
        <translation>extra argument %1: name at most one address after --sync</translation>
    </message>
    <message>
        <source>после --user назовите имя пользователя</source>
        <translation>name the user after --user</translation>
    </message>
    <message>
        <source>после --trust-certificate назовите отпечаток SHA-256 сертификата сервера</source>
        <translation>give the SHA-256 fingerprint of the server&apos;s certificate after --trust-certificate</translation>
    </message>
    <message>
        <source>%1 относится к настройке синхронизации: %2</source>
        <translation>%1 goes with setting up the synchronisation: %2</translation>
    </message>
    <message>
        <source>назовите пользователя сервера: %1</source>
        <translation>name the server&apos;s user: %1</translation>
    </message>
    <message>
        <source>пароль читается со стандартного ввода: %1</source>
        <translation>the password is read from standard input: %1</translation>
    </message>
    <message>
        <source>пароль не передаётся аргументом: его видели бы другие программы; дайте его одной строкой на стандартный ввод с ключом --password-stdin</source>
        <translation>a password is not passed as an argument: other programs would see it; give it as one line on standard input with the option --password-stdin</translation>
    </message>
    <message>
        <source>неизвестный ключ %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>лишний аргумент %1: --version других не принимает</source>
        <translation>extra argument %1: --version takes no others</translation>
    </message>
    <message>
        <source>--duplicates выполняется отдельно от --import, --export и --sync</source>
        <translation>--duplicates runs apart from --import, --export and --sync</translation>
    </message>
    <message>
        <source>%1 относится к --sync</source>
        <translation>%1 goes with --sync</translation>
    </message>
    <message>
        <source>ключ %1 — для окна, а --duplicates работает без окна</source>
        <translation>the option %1 is for the window, and --duplicates works without one</translation>
    </message>
    <message>
        <source>лишний аргумент %1: --duplicates файлов не принимает</source>
        <translation>extra argument %1: --duplicates takes no files</translation>
    </message>
    <message>
        <source>--sync и %1 нельзя выполнить за один раз</source>
        <translation>--sync and %1 cannot be done in one run</translation>
    </message>
    <message>
        <source>--import и --export нельзя выполнить за один раз</source>
        <translation>--import and --export cannot be done in one run</translation>
    </message>
    <message>
        <source>ключ %1 — для окна, а --import и --export работают без окна</source>
        <translation>the option %1 is for the window, and --import and --export work without one</translation>
    </message>
    <message>
        <source>после --import назовите хотя бы один файл</source>
        <translation>name at least one file after --import</translation>
    </message>
    <message>
        <source>после --export назовите один файл</source>
        <translation>name one file after --export</translation>
    </message>
    <message>
        <source>--vcard-4 относится только к визитным карточкам (.vcf, .vcard)</source>
        <translation>--vcard-4 goes only with vCard cards (.vcf, .vcard)</translation>
    </message>
    <message>
        <source>Книга %1 не читается целиком: %2. Ничего не сделано.</source>
        <translation>The book %1 cannot be read whole: %2. Nothing done.</translation>
    </message>
    <message>
        <source>%1: %2. Книга не изменена.</source>
        <translation>%1: %2. The book is unchanged.</translation>
    </message>
    <message>
        <source>Книга %1 не записана: %2. Она осталась прежней.</source>
        <translation>The book %1 was not written: %2. It is as it was.</translation>
    </message>
    <message>
        <source>%1: %2. Ничего не записано.</source>
        <translation>%1: %2. Nothing written.</translation>
    </message>
    <message>
        <source>Синхронизация книги %1 не настроена. Настройте её так: %2 (пароль — одной строкой на стандартный ввод) или в окне программы. Ничего не сделано.</source>
        <translation>The synchronisation of the book %1 is not set up. Set it up so: %2 (the password as one line on standard input) or in the program&apos;s window. Nothing done.</translation>
    </message>
    <message>
        <source>На стандартном вводе нет строки с паролем. Ничего не сделано.</source>
        <translation>There is no line with the password on standard input. Nothing done.</translation>
    </message>
    <message>
        <source>Пароля пользователя %1 для сервера %2 нет в связке ключей. Дайте его одной строкой на стандартный ввод: listoved --sync --password-stdin. Ничего не сделано.</source>
        <translation>The keyring holds no password of the user %1 for the server %2. Give it as one line on standard input: listoved --sync --password-stdin. Nothing done.</translation>
    </message>
    <message>
        <source>Связка ключей недоступна, и пароль пользователя %1 для сервера %2 взять неоткуда. Дайте его одной строкой на стандартный ввод: listoved --sync --password-stdin. Ничего не сделано.</source>
        <translation>The keyring cannot be reached, and there is nowhere to take the password of the user %1 for the server %2 from. Give it as one line on standard input: listoved --sync --password-stdin. Nothing done.</translation>
    </message>
    <message>
        <source>Синхронизация не настроена: %1. Ничего не сделано.</source>
        <translation>The synchronisation is not set up: %1. Nothing done.</translation>
    </message>
    <message>
        <source>Синхронизация не настроена: %1 Ничего не сделано.</source>
        <translation>The synchronisation is not set up: %1 Nothing done.</translation>
    </message>
    <message>
        <source>На сервере %1 у пользователя %2 нет ни одной адресной книги. Ничего не сделано.</source>
        <translation>The user %2 has no address book on the server %1. Nothing done.</translation>
    </message>
    <message>
        <source>%1 («%2»)</source>
        <translation>%1 (“%2”)</translation>
    </message>
    <message>
        <source>На сервере %1 у пользователя %2 несколько адресных книг: %3. Назовите после --sync полный адрес одной из них. Ничего не сделано.</source>
        <translation>The user %2 has several address books on the server %1: %3. Name the full address of one of them after --sync. Nothing done.</translation>
    </message>
    <message>
        <source>Синхронизация не выполнена: %1 Ничего не сделано.</source>
        <translation>The synchronisation was not done: %1 Nothing done.</translation>
    </message>
    <message>
        <source>Сделанное до этого сохранено, остальное сделает следующий запуск listoved --sync.</source>
        <translation>What was done before it is saved; the next listoved --sync does the rest.</translation>
    </message>
    <message>
        <source>Синхронизация с %1 %2: %3. %4</source>
        <translation>The synchronisation with %1 %2: %3. %4</translation>
    </message>
    <message>
        <source>не выполнена</source>
        <translation>was not done</translation>
    </message>
    <message>
        <source>прервана</source>
        <translation>was interrupted</translation>
    </message>
    <message>
        <source>Книга не изменена.</source>
        <translation>The book is unchanged.</translation>
    </message>
    <message>
        <source>Синхронизация с %1 прервана: файл %2 не записан: %3. %4</source>
        <translation>The synchronisation with %1 was interrupted: the file %2 was not written: %3. %4</translation>
    </message>
    <message>
        <source>; пароль не сохранён: связки ключей нет, и listoved --sync понадобится снова дать его с --password-stdin</source>
        <translation>; the password is not kept: there is no keyring, and listoved --sync will need it again with --password-stdin</translation>
    </message>
    <message>
        <source>listoved: %1. Справка: listoved --help</source>
        <translation>listoved: %1. Help: listoved --help</translation>
    </message>
    <message>
        <source>Листовед сейчас открыт на папке %1. Закройте программу и повторите: пока она открыта, её сохранение при выходе записало бы книгу поверх. Ничего не сделано.</source>
        <translation>Listoved is open on the folder %1 now. Close the program and repeat: while it is open, its save on exit would write the book over this. Nothing done.</translation>
    </message>
    <message>
        <source>Папку %1 не удалось занять для работы с книгой: на диске нет места. Ничего не сделано.</source>
        <translation>The folder %1 could not be taken for work on the book: no space left on the disk. Nothing done.</translation>
    </message>
    <message>
        <source>Папку %1 не удалось занять для работы с книгой: она на носителе только для чтения, книгу в ней не изменить. Ничего не сделано.</source>
        <translation>The folder %1 could not be taken for work on the book: it is on a read-only medium, the book in it cannot be changed. Nothing done.</translation>
    </message>
    <message>
        <source>Папку %1 не удалось занять для работы с книгой (нет доступа к ней?). Ничего не сделано.</source>
        <translation>The folder %1 could not be taken for work on the book (no access to it?). Nothing done.</translation>
    </message>
    <message>
        <source>listoved: %1 Ничего не сделано.</source>
        <translation>listoved: %1 Nothing done.</translation>
    </message>
</context>
<context>
    <name>ContactsTexts</name>
    <message numerus="yes">
        <source>%n запись</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n контакт</source>
        <translation>
            <numerusform>%n contact</numerusform>
            <numerusform>%n contacts</numerusform>
        </translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>a file&apos;s name in quotation marks</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>из файла %1</source>
        <translation>from the file %1</translation>
    </message>
    <message>
        <source>из файлов %1 и %2</source>
        <translation>from the files %1 and %2</translation>
    </message>
    <message numerus="yes">
        <source>из %n файла (%1 и ещё %2)</source>
        <extracomment>%n files in all, the first of them named, then how many others</extracomment>
        <translation>
            <numerusform>from %n file (%1 and %2 more)</numerusform>
            <numerusform>from %n files (%1 and %2 more)</numerusform>
        </translation>
    </message>
    <message>
        <source>Добавить в книгу %1 %2?</source>
        <translation>Add %1 %2 to the book?</translation>
    </message>
    <message>
        <source>добавлено: %1, уже были в книге: %2, изменено для кодировки книги: %3</source>
        <translation>added: %1, already in the book: %2, changed for the book&apos;s encoding: %3</translation>
    </message>
    <message>
        <source>пустым стало значение «%1»</source>
        <translation>the value “%1” became empty</translation>
    </message>
    <message>
        <source>без фотографий</source>
        <translation>without photos</translation>
    </message>
    <message>
        <source>без логотипов</source>
        <translation>without logos</translation>
    </message>
    <message>
        <source>без звуков</source>
        <translation>without sounds</translation>
    </message>
    <message>
        <source>без ключей шифрования</source>
        <translation>without encryption keys</translation>
    </message>
    <message>
        <source>без неизвестных полей (X-…)</source>
        <translation>without unknown fields (X-…)</translation>
    </message>
    <message>
        <source>таблица CSV</source>
        <translation>CSV table</translation>
    </message>
    <message>
        <source>визитные карточки vCard 4.0</source>
        <translation>vCard 4.0 cards</translation>
    </message>
    <message>
        <source>визитные карточки vCard 3.0</source>
        <translation>vCard 3.0 cards</translation>
    </message>
    <message>
        <source>записана книга, %1 (%2)</source>
        <translation>the book written, %1 (%2)</translation>
    </message>
    <message>
        <source>строка %1 не читается как визитные карточки</source>
        <translation>line %1 cannot be read as vCard cards</translation>
    </message>
    <message>
        <source>строка %1 не читается как таблица CSV</source>
        <translation>line %1 cannot be read as a CSV table</translation>
    </message>
    <message>
        <source>в строке %1 нет ни одного известного заголовка столбца; известны, например: %2</source>
        <translation>line %1 has no known column heading; known are, for example: %2</translation>
    </message>
    <message>
        <source>с ними файл книги стал бы больше %1 МБ, а книга бывает не больше %1 МБ</source>
        <translation>with them the book&apos;s file would grow beyond %1 MB, and a book is at most %1 MB</translation>
    </message>
    <message>
        <source>новых для книги записей в файле: %1, а места в ней осталось на %2: книга вмещает не более %3</source>
        <translation>entries new to the book in the file: %1, and the book has room left for %2: it holds at most %3</translation>
    </message>
    <message>
        <source>нет такого файла</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>нет доступа к файлу</source>
        <translation>no access to the file</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>ошибка чтения или записи (код %1)</source>
        <translation>read or write error (code %1)</translation>
    </message>
    <message>
        <source>это канал (FIFO), а не обычный файл</source>
        <translation>this is a pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>это устройство, а не обычный файл</source>
        <translation>this is a device, not a regular file</translation>
    </message>
    <message>
        <source>это сокет, а не обычный файл</source>
        <translation>this is a socket, not a regular file</translation>
    </message>
    <message>
        <source>файл больше %1 МБ, а импорт читает файлы не больше %1 МБ</source>
        <translation>the file is larger than %1 MB, and the import reads files of at most %1 MB</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>имя файла должно кончаться на .vcf или .vcard (визитные карточки) или на .csv (таблица CSV)</source>
        <translation>the file&apos;s name must end in .vcf or .vcard (vCard cards) or in .csv (CSV table)</translation>
    </message>
    <message>
        <source>Визитные карточки (*.vcf *.vcard)|*.vcf *.vcard|Таблицы CSV (*.csv)|*.csv</source>
        <translation>vCard cards (*.vcf *.vcard)|*.vcf *.vcard|CSV tables (*.csv)|*.csv</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>Не найдена библиотека шифрования %1 (пакет libssl3), без которой нельзя проверить или записать защищённый пароль. Установите её и запустите программу снова.</source>
        <translation>The encryption library %1 (package libssl3) was not found; without it a protected password can be neither checked nor written. Install it and start the program again.</translation>
    </message>
    <message>
        <source>В библиотеке шифрования %1 нет нужных программе функций: она другой версии. Установите библиотеку OpenSSL %2 (пакет libssl3) и запустите программу снова.</source>
        <translation>The encryption library %1 lacks functions the program needs: it is of another version. Install the OpenSSL %2 library (package libssl3) and start the program again.</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>Копию базы за этот день тоже не удалось записать в папку «%1».</source>
        <translation>The database&apos;s copy for this day could not be written to the folder “%1” either.</translation>
    </message>
    <message>
        <source>Копию этого файла под другим именем сохранить не удалось; пока её нет, программа не запишет базу поверх него.</source>
        <translation>A copy of this file under another name could not be kept; until there is one, the program will not write the database over it.</translation>
    </message>
    <message>
        <source>Файл базы, который не удалось прочитать целиком, сохранён без изменений как: %1</source>
        <translation>The database file that could not be read whole is kept unchanged as: %1</translation>
    </message>
</context>
<context>
    <name>DesktopModule</name>
    <message>
        <source>listoved: окно не открыть — нет дисплея, к которому можно подключиться (проверьте DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM); без окна работают --import и --export, см. listoved --help.
</source>
        <translation>listoved: no window can be opened — there is no display to connect to (check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM); --import and --export work without a window, see listoved --help.
</translation>
    </message>
    <message>
        <source>Листовед</source>
        <translation>Listoved</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>, похожи на записи книги: %1</source>
        <translation>, similar to entries of the book: %1</translation>
    </message>
</context>
<context>
    <name>ErrorExplanation</name>
    <message>
        <source>Пароль</source>
        <extracomment>the captions of the windows Пароль, О пользователе, Параметры сохранения, Фон рабочего стола</extracomment>
        <translation>Password</translation>
    </message>
    <message>
        <source>О пользователе</source>
        <translation>About the user</translation>
    </message>
    <message>
        <source>Параметры сохранения</source>
        <translation>Saving options</translation>
    </message>
    <message>
        <source>Фон рабочего стола</source>
        <translation>Desktop background</translation>
    </message>
    <message>
        <source>Кнопка «Закрыть» завершает программу без сохранения.</source>
        <translation>The Close button ends the program without saving.</translation>
    </message>
    <message>
        <source>Нажмите «Пропустить», чтобы продолжить работу. </source>
        <translation>Press Skip to carry on working. </translation>
    </message>
    <message>
        <source>Нажмите «Пропустить», чтобы продолжить работу: изменения останутся в памяти программы, и их можно будет сохранить позже, например при выходе. </source>
        <translation>Press Skip to carry on working: the changes stay in the program&apos;s memory and can be saved later, for example on exit. </translation>
    </message>
    <message>
        <source>Нажмите «Пропустить», чтобы продолжить работу. Сама программа этот файл позже не запишет: когда причина будет устранена, сохраните его ещё раз в окне «%1». </source>
        <translation>Press Skip to carry on working. The program will not write this file later by itself: once the cause is removed, save it again in the window “%1”. </translation>
    </message>
    <message>
        <source>Нажмите «Пропустить», чтобы продолжить работу: книга в памяти программы не затронута, а действие с этим файлом можно повторить, когда причина будет устранена. </source>
        <translation>Press Skip to carry on working: the book in the program&apos;s memory is untouched, and the action on this file can be repeated once the cause is removed. </translation>
    </message>
    <message>
        <source>Произошла ошибка в массиве памяти.Она может привести к потере всего банка данных.Для избежания этого Вам лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!, при этом раннее сохраненные данные не будут потерены.  </source>
        <translation>An error occurred in a memory array. It may lead to the loss of the whole data bank. To avoid this you had better leave the program by pressing the button !CLOSE!; the data saved before will not be lost.  </translation>
    </message>
    <message>
        <source>Произошла ошибка при открытии файла. Возможно он был удален или перемещен в другую папку. Программа может не ссылаться на этот файл. Возможно нормальное продолжение работы. </source>
        <translation>An error occurred while opening a file. Perhaps it was deleted or moved to another folder. The program can do without this file. Work can probably carry on normally. </translation>
    </message>
    <message>
        <source> Произошло неверное считывание с файла. Эта ошибка может привести к потере всего банка данных.Вам лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!. </source>
        <translation> A file was read wrongly. This error may lead to the loss of the whole data bank. You had better leave the program by pressing the button !CLOSE!. </translation>
    </message>
    <message>
        <source>Файл не записан: на диске не хватает места. Файл на диске остался прежним. Освободите место на диске и сохраните данные ещё раз. </source>
        <translation>The file was not written: there is not enough space on the disk. The file on the disk is as it was. Free some space on the disk and save the data again. </translation>
    </message>
    <message>
        <source>Нет доступа к файлу: файл или диск защищены от записи, или у программы нет прав на файл или его папку. Файл на диске остался прежним. Снимите защиту от записи или проверьте права доступа. </source>
        <translation>No access to the file: the file or the disk is write-protected, or the program has no rights to the file or its folder. The file on the disk is as it was. Remove the write protection or check the access rights. </translation>
    </message>
    <message>
        <source>Ошибка устройства при работе с файлом: диск не отвечает или повреждён. Файл на диске остался прежним. Проверьте диск или подключите его заново и повторите сохранение. </source>
        <translation>A device error while working with the file: the disk does not answer or is damaged. The file on the disk is as it was. Check the disk or connect it again and repeat the save. </translation>
    </message>
    <message>
        <source>Ошибка доступа к файлу: его не удалось открыть, прочитать или записать. Файл на диске остался прежним. Проверьте, что диск доступен и файл не занят другой программой, и повторите сохранение. </source>
        <translation>File access error: the file could not be opened, read or written. The file on the disk is as it was. Check that the disk is reachable and no other program holds the file, and repeat the save. </translation>
    </message>
    <message>
        <source>На месте файла программы находится папка с тем же именем, поэтому файл нельзя ни прочитать, ни записать. Переименуйте эту папку или перенесите её в другое место, и программа снова сможет сохранять данные. </source>
        <translation>A folder of the same name stands in the place of a program file, so the file can be neither read nor written. Rename that folder or move it elsewhere, and the program can save data again. </translation>
    </message>
    <message>
        <source>Значение не того вида: там, где должно стоять число, записано что-то другое (например, в первой строке базы, где стоит число записей). Это значение не прочитано. Проверьте файл или введённое значение. </source>
        <translation>A value of the wrong kind: where a number should stand, something else is written (for example in the database&apos;s first line, which holds the number of entries). This value was not read. Check the file or the value entered. </translation>
    </message>
    <message>
        <source>Не найдена папка, в которой должен лежать файл: возможно, папка программы перемещена или переименована, или из неё удалена вложенная папка. Файл не прочитан и не записан. Верните папку на место. </source>
        <translation>The folder the file should be in was not found: perhaps the program&apos;s folder was moved or renamed, or a folder inside it was deleted. The file was neither read nor written. Put the folder back. </translation>
    </message>
    <message>
        <source>Файл пароля повреждён: его строка начинается как защищённый пароль, но прочитать её нельзя, поэтому пароль проверить невозможно. Восстановите файл из резервной копии. </source>
        <translation>The password file is damaged: its line begins as a protected password but cannot be read, so the password cannot be checked. Restore the file from a backup. </translation>
    </message>
    <message>
        <source>Файл не является рисунком, который программа может показать, или он повреждён. Рисунок не показан, окна остались с прежним фоном. Выберите другой рисунок в окне «Фон рабочего стола». </source>
        <translation>The file is not a picture the program can show, or it is damaged. The picture was not shown; the windows keep their former background. Choose another picture in the window “Desktop background”. </translation>
    </message>
    <message>
        <source>Внутренняя ошибка: библиотека шифрования не смогла получить случайные данные или вычислить защищённую форму пароля. Пароль не сохранён и не проверен. Повторите действие; если ошибка повторяется, перезапустите программу. </source>
        <translation>Internal error: the encryption library could not get random data or compute the password&apos;s protected form. The password was neither saved nor checked. Repeat the action; if the error comes again, restart the program. </translation>
    </message>
    <message>
        <source>Не хватило памяти: действие потребовало больше памяти, чем есть, и выполнено не было. Книга и окна остались такими, какими были до него. Закройте другие программы или возьмите файл поменьше и повторите действие. </source>
        <translation>Not enough memory: the action needed more memory than there is and was not carried out. The book and the windows are as they were before it. Close other programs or take a smaller file and repeat the action. </translation>
    </message>
    <message>
        <source>Неверное значение настройки: программа не может его прочитать (например, номер порта или параметры линии). Действие не выполнено. Проверьте значение настройки. </source>
        <translation>Wrong value of a setting: the program cannot read it (for example a port number or the line&apos;s parameters). The action was not carried out. Check the setting&apos;s value. </translation>
    </message>
    <message>
        <source>Файл: %1</source>
        <translation>File: %1</translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>Справка.txt не найден</source>
        <translation>Справка.txt not found</translation>
    </message>
    <message>
        <source>Файл справки (Справка.txt) не доступен. Возможно его нет в основной папке программы.</source>
        <translation>The help file (Справка.txt) is not available. Perhaps it is missing from the program&apos;s main folder.</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>нельзя хранить пароль синхронизации в связке ключей</source>
        <translation>the synchronisation&apos;s password cannot be kept in the keyring</translation>
    </message>
</context>
<context>
    <name>LineFile</name>
    <message>
        <source>Новый файл уже стоит на месте прежнего, но диск не подтвердил запись его папки: после отключения питания может вернуться прежний файл.</source>
        <translation>The new file already stands in the old one&apos;s place, but the disk did not confirm the write of its folder: after a power cut the old file may come back.</translation>
    </message>
</context>
<context>
    <name>PrintDocument</name>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Печать не удалась: %1</source>
        <translation>Printing failed: %1</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>нельзя напечатать карточку</source>
        <translation>the card cannot be printed</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Папку программы «%1», где хранится книга, не удалось подготовить к работе (%2). Проверьте, что в неё и в папки над ней можно писать.</source>
        <translation>The program&apos;s folder “%1”, where the book is kept, could not be made ready (%2). Check that it and the folders above it can be written to.</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>носитель только для чтения</source>
        <translation>a read-only medium</translation>
    </message>
    <message>
        <source>на её месте или над ней стоит файл, а не папка</source>
        <translation>a file, not a folder, stands in its place or above it</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>no access</translation>
    </message>
    <message>
        <source>нет доступа к файлу %1</source>
        <translation>no access to the file %1</translation>
    </message>
    <message>
        <source>ошибка %1 у файла %2</source>
        <translation>error %1 with the file %2</translation>
    </message>
    <message>
        <source>Не задана домашняя папка (HOME), в которой хранится книга.</source>
        <translation>No home folder (HOME), where the book is kept, is set.</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>Модуль программы %1 в папке «%2» не загружается, а без него %3: %4. Установите программу заново.</source>
        <translation>The program&apos;s module %1 in the folder “%2” does not load, and without it %3: %4. Install the program again.</translation>
    </message>
    <message>
        <source>В папке программы «%2» нет её модуля %1, а без него %3. Установите программу заново.</source>
        <translation>The program&apos;s folder “%2” lacks its module %1, and without it %3. Install the program again.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Папка</source>
        <extracomment>the file dialog&apos;s Type column for a folder, as Qt&apos;s own catalogue words it</extracomment>
        <translation>Folder</translation>
    </message>
    <message numerus="yes">
        <source>%n байт</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 КБ</source>
        <extracomment>a file&apos;s size; %1 is the number</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 МБ</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ГБ</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 ТБ</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>SerialLine</name>
    <message>
        <source>нельзя набрать номер</source>
        <translation>no number can be dialled</translation>
    </message>
    <message>
        <source>Неверный номер порта: %1.</source>
        <translation>Wrong port number: %1.</translation>
    </message>
    <message>
        <source>Неверные параметры линии «%1»: нужны скорость, чётность, биты данных и стоповые биты через запятую, например «9600,N,8,1».</source>
        <translation>Wrong line parameters “%1”: the speed, the parity, the data bits and the stop bits are needed, separated by commas, for example “9600,N,8,1”.</translation>
    </message>
    <message>
        <source>Порт %1 не открыт.</source>
        <translation>The port %1 is not open.</translation>
    </message>
    <message>
        <source>устройство не найдено</source>
        <translation>device not found</translation>
    </message>
    <message>
        <source>нет доступа к устройству, или его уже заняла другая программа</source>
        <translation>no access to the device, or another program holds it already</translation>
    </message>
    <message>
        <source>порт уже открыт</source>
        <translation>the port is open already</translation>
    </message>
    <message>
        <source>ошибка записи в устройство</source>
        <translation>error writing to the device</translation>
    </message>
    <message>
        <source>устройство отключено или перестало отвечать</source>
        <translation>the device was disconnected or stopped answering</translation>
    </message>
    <message>
        <source>устройство не поддерживает такие параметры линии</source>
        <translation>the device does not support these line parameters</translation>
    </message>
    <message>
        <source>истекло время ожидания</source>
        <translation>the wait timed out</translation>
    </message>
    <message>
        <source>порт не открыт</source>
        <translation>the port is not open</translation>
    </message>
    <message>
        <source>это папка, а не последовательный порт</source>
        <translation>this is a folder, not a serial port</translation>
    </message>
    <message>
        <source>это не последовательный порт</source>
        <translation>this is not a serial port</translation>
    </message>
    <message>
        <source>устройства по этому адресу нет: оно отключено или не существует</source>
        <translation>there is no device at this address: it is disconnected or does not exist</translation>
    </message>
    <message>
        <source>Не удалось задать параметры линии порта %1: %2.</source>
        <translation>The line parameters of the port %1 could not be set: %2.</translation>
    </message>
    <message>
        <source>Не удалось открыть порт %1: %2.</source>
        <translation>The port %1 could not be opened: %2.</translation>
    </message>
    <message>
        <source>Не удалось передать команду в порт %1: %2.</source>
        <translation>The command could not be sent to the port %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось передать команду в порт %1: за %2 с в линию ушли не все байты.</source>
        <translation>The command could not be sent to the port %1: not all its bytes went down the line within %2 s.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Листовед</source>
        <translation>Listoved</translation>
    </message>
    <message>
        <source>Листовед уже запущен из папки «%1», но не отвечает. Закройте его или дождитесь, пока он освободится, и запустите программу снова.</source>
        <translation>Listoved is already running from the folder “%1” but does not answer. Close it or wait until it is free, and start the program again.</translation>
    </message>
    <message>
        <source>Листовед работает, но следующий запуск не сможет передать ему файлы и вывести его окно вперёд: папку «%1», через которую запуски связываются, занял другой пользователь или она открыта для других. Задайте программе свою временную папку (переменная окружения TMPDIR).</source>
        <translation>Listoved is running, but the next start will not be able to hand it files and bring its window to the front: the folder “%1” through which the starts reach each other is taken by another user or open to others. Give the program a temporary folder of your own (the environment variable TMPDIR).</translation>
    </message>
</context>
<context>
    <name>SyncRun</name>
    <message>
        <source>книжку не удалось сохранить, синхронизация прервана</source>
        <translation>the book could not be saved, the synchronisation was interrupted</translation>
    </message>
    <message>
        <source>синхронизация прервана до конца; остальное будет сделано в следующий раз</source>
        <translation>the synchronisation was interrupted before the end; the rest will be done next time</translation>
    </message>
</context>
<context>
    <name>SyncSession</name>
    <message numerus="yes">
        <source>%n карточка</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>Карточки на сервере %1 меняются снова и снова, пока их записывают; сделанное сохранено, повторите синхронизацию позже</source>
        <translation>The cards on the server %1 change again and again while they are written; what was done is saved, repeat the synchronisation later</translation>
    </message>
    <message>
        <source>ничего не получено и не отправлено: с карточками сервера в книге стало бы больше %1</source>
        <translation>nothing received or sent: with the server&apos;s cards the book would hold more than %1</translation>
    </message>
    <message>
        <source>получено: %1, отправлено: %2, удалено в книге: %3, удалено на сервере: %4, конфликтов: %5</source>
        <translation>received: %1, sent: %2, deleted in the book: %3, deleted on the server: %4, conflicts: %5</translation>
    </message>
    <message>
        <source>, не читаются и пропущены: %1 (%2)</source>
        <translation>, unreadable and skipped: %1 (%2)</translation>
    </message>
    <message>
        <source>; остановлено до конца, остальное будет сделано в следующий раз</source>
        <translation>; stopped before the end, the rest will be done next time</translation>
    </message>
</context>
<context>
    <name>TableOperations</name>
    <message>
        <source>Новая строка</source>
        <translation>New entry</translation>
    </message>
</context>
</TS>

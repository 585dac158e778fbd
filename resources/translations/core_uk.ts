<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru_RU">
<context>
    <name>CardDavClient</name>
    <message>
        <source>нельзя синхронизировать книжку с сервером</source>
        <translation>не можна синхронізувати книжку із сервером</translation>
    </message>
    <message>
        <source>«%1» — не адрес сервера CardDAV</source>
        <translation>«%1» — не адреса сервера CardDAV</translation>
    </message>
    <message>
        <source>сервер %1 указан без шифрования (http://): пароль и книжка шли бы по сети открыто; укажите адрес https://</source>
        <translation>сервер %1 вказано без шифрування (http://): пароль і книжка йшли б мережею відкрито; вкажіть адресу https://</translation>
    </message>
    <message>
        <source>сертификат сервера %1 не подтверждён центрами сертификации системы; его отпечаток SHA-256: %2</source>
        <translation>сертифікат сервера %1 не підтверджено центрами сертифікації системи; його відбиток SHA-256: %2</translation>
    </message>
    <message>
        <source>сервер %1 не ответил за %2 с</source>
        <translation>сервер %1 не відповів за %2 с</translation>
    </message>
    <message>
        <source>сервер %1 не найден</source>
        <translation>сервер %1 не знайдено</translation>
    </message>
    <message>
        <source>с сервером %1 не удалось установить защищённое соединение</source>
        <translation>із сервером %1 не вдалося встановити захищене з&apos;єднання</translation>
    </message>
    <message>
        <source>сервер %1 не отвечает</source>
        <translation>сервер %1 не відповідає</translation>
    </message>
    <message>
        <source>сервер %1 перенаправляет запрос по кругу</source>
        <translation>сервер %1 перенаправляє запит по колу</translation>
    </message>
    <message>
        <source>сервер %1 перенаправляет защищённый запрос на незащищённый адрес</source>
        <translation>сервер %1 перенаправляє захищений запит на незахищену адресу</translation>
    </message>
    <message>
        <source>сервер %1 отказал в доступе: неверное имя или пароль (401)</source>
        <translation>сервер %1 відмовив у доступі: неправильне ім&apos;я або пароль (401)</translation>
    </message>
    <message>
        <source>сервер %1 запретил это действие (403)</source>
        <translation>сервер %1 заборонив цю дію (403)</translation>
    </message>
    <message>
        <source>на сервере %1 произошла ошибка (%2)</source>
        <translation>на сервері %1 сталася помилка (%2)</translation>
    </message>
    <message>
        <source>сервер %1 ответил на запрос CardDAV кодом %2</source>
        <translation>сервер %1 відповів на запит CardDAV кодом %2</translation>
    </message>
    <message>
        <source>сервер %1 прислал неразборчивый ответ</source>
        <translation>сервер %1 надіслав нерозбірливу відповідь</translation>
    </message>
    <message>
        <source>сервер %1 не отдал карточку %2 (%3)</source>
        <translation>сервер %1 не віддав картку %2 (%3)</translation>
    </message>
    <message>
        <source>сервер %1 не принял карточку (%2)</source>
        <translation>сервер %1 не прийняв картку (%2)</translation>
    </message>
    <message>
        <source>сервер %1 не удалил карточку (%2)</source>
        <translation>сервер %1 не видалив картку (%2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>listoved --sync АДРЕС --user ИМЯ --password-stdin</source>
        <extracomment>the words in capitals name what the user writes there, as in --help</extracomment>
        <translation>listoved --sync АДРЕСА --user ІМ&apos;Я --password-stdin</translation>
    </message>
    <message>
        <source>ключ %1 — для окна, а --sync работает без окна</source>
        <translation>ключ %1 — для вікна, а --sync працює без вікна</translation>
    </message>
    <message>
        <source>--vcard-4 относится к --export</source>
        <translation>--vcard-4 стосується --export</translation>
    </message>
    <message>
        <source>лишний аргумент %1: после --sync назовите не больше одного адреса</source>
        <translation>зайвий аргумент %1: після --sync назвіть не більше однієї адреси</translation>
    </message>
    <message>
        <source>после --user назовите имя пользователя</source>
        <translation>після --user назвіть ім&apos;я користувача</translation>
    </message>
    <message>
        <source>после --trust-certificate назовите отпечаток SHA-256 сертификата сервера</source>
        <translation>після --trust-certificate назвіть відбиток SHA-256 сертифіката сервера</translation>
    </message>
    <message>
        <source>%1 относится к настройке синхронизации: %2</source>
        <translation>%1 стосується налаштування синхронізації: %2</translation>
    </message>
    <message>
        <source>назовите пользователя сервера: %1</source>
        <translation>назвіть користувача сервера: %1</translation>
    </message>
    <message>
        <source>пароль читается со стандартного ввода: %1</source>
        <translation>пароль читається зі стандартного введення: %1</translation>
    </message>
    <message>
        <source>пароль не передаётся аргументом: его видели бы другие программы; дайте его одной строкой на стандартный ввод с ключом --password-stdin</source>
        <translation>пароль не передається аргументом: його бачили б інші програми; дайте його одним рядком на стандартне введення з ключем --password-stdin</translation>
    </message>
    <message>
        <source>неизвестный ключ %1</source>
        <translation>невідомий ключ %1</translation>
    </message>
    <message>
        <source>лишний аргумент %1: --version других не принимает</source>
        <translation>зайвий аргумент %1: --version інших не приймає</translation>
    </message>
    <message>
        <source>--duplicates выполняется отдельно от --import, --export и --sync</source>
        <translation>--duplicates виконується окремо від --import, --export і --sync</translation>
    </message>
    <message>
        <source>%1 относится к --sync</source>
        <translation>%1 стосується --sync</translation>
    </message>
    <message>
        <source>ключ %1 — для окна, а --duplicates работает без окна</source>
        <translation>ключ %1 — для вікна, а --duplicates працює без вікна</translation>
    </message>
    <message>
        <source>лишний аргумент %1: --duplicates файлов не принимает</source>
        <translation>зайвий аргумент %1: --duplicates файлів не приймає</translation>
    </message>
    <message>
        <source>--sync и %1 нельзя выполнить за один раз</source>
        <translation>--sync і %1 не можна виконати за один раз</translation>
    </message>
    <message>
        <source>--import и --export нельзя выполнить за один раз</source>
        <translation>--import і --export не можна виконати за один раз</translation>
    </message>
    <message>
        <source>ключ %1 — для окна, а --import и --export работают без окна</source>
        <translation>ключ %1 — для вікна, а --import і --export працюють без вікна</translation>
    </message>
    <message>
        <source>после --import назовите хотя бы один файл</source>
        <translation>після --import назвіть хоча б один файл</translation>
    </message>
    <message>
        <source>после --export назовите один файл</source>
        <translation>після --export назвіть один файл</translation>
    </message>
    <message>
        <source>--vcard-4 относится только к визитным карточкам (.vcf, .vcard)</source>
        <translation>--vcard-4 стосується тільки візитних карток (.vcf, .vcard)</translation>
    </message>
    <message>
        <source>Книга %1 не читается целиком: %2. Ничего не сделано.</source>
        <translation>Книга %1 не читається повністю: %2. Нічого не зроблено.</translation>
    </message>
    <message>
        <source>%1: %2. Книга не изменена.</source>
        <translation>%1: %2. Книгу не змінено.</translation>
    </message>
    <message>
        <source>Книга %1 не записана: %2. Она осталась прежней.</source>
        <translation>Книгу %1 не записано: %2. Вона лишилася такою, як була.</translation>
    </message>
    <message>
        <source>%1: %2. Ничего не записано.</source>
        <translation>%1: %2. Нічого не записано.</translation>
    </message>
    <message>
        <source>Синхронизация книги %1 не настроена. Настройте её так: %2 (пароль — одной строкой на стандартный ввод) или в окне программы. Ничего не сделано.</source>
        <translation>Синхронізацію книги %1 не налаштовано. Налаштуйте її так: %2 (пароль — одним рядком на стандартне введення) або у вікні програми. Нічого не зроблено.</translation>
    </message>
    <message>
        <source>На стандартном вводе нет строки с паролем. Ничего не сделано.</source>
        <translation>На стандартному введенні немає рядка з паролем. Нічого не зроблено.</translation>
    </message>
    <message>
        <source>Пароля пользователя %1 для сервера %2 нет в связке ключей. Дайте его одной строкой на стандартный ввод: listoved --sync --password-stdin. Ничего не сделано.</source>
        <translation>Пароля користувача %1 для сервера %2 немає у в&apos;язці ключів. Дайте його одним рядком на стандартне введення: listoved --sync --password-stdin. Нічого не зроблено.</translation>
    </message>
    <message>
        <source>Связка ключей недоступна, и пароль пользователя %1 для сервера %2 взять неоткуда. Дайте его одной строкой на стандартный ввод: listoved --sync --password-stdin. Ничего не сделано.</source>
        <translation>В&apos;язка ключів недоступна, і пароль користувача %1 для сервера %2 взяти нізвідки. Дайте його одним рядком на стандартне введення: listoved --sync --password-stdin. Нічого не зроблено.</translation>
    </message>
    <message>
        <source>Синхронизация не настроена: %1. Ничего не сделано.</source>
        <translation>Синхронізацію не налаштовано: %1. Нічого не зроблено.</translation>
    </message>
    <message>
        <source>Синхронизация не настроена: %1 Ничего не сделано.</source>
        <translation>Синхронізацію не налаштовано: %1 Нічого не зроблено.</translation>
    </message>
    <message>
        <source>На сервере %1 у пользователя %2 нет ни одной адресной книги. Ничего не сделано.</source>
        <translation>На сервері %1 користувач %2 не має жодної адресної книги. Нічого не зроблено.</translation>
    </message>
    <message>
        <source>%1 («%2»)</source>
        <translation>%1 («%2»)</translation>
    </message>
    <message>
        <source>На сервере %1 у пользователя %2 несколько адресных книг: %3. Назовите после --sync полный адрес одной из них. Ничего не сделано.</source>
        <translation>На сервері %1 користувач %2 має кілька адресних книг: %3. Назвіть після --sync повну адресу однієї з них. Нічого не зроблено.</translation>
    </message>
    <message>
        <source>Синхронизация не выполнена: %1 Ничего не сделано.</source>
        <translation>Синхронізацію не виконано: %1 Нічого не зроблено.</translation>
    </message>
    <message>
        <source>Сделанное до этого сохранено, остальное сделает следующий запуск listoved --sync.</source>
        <translation>Зроблене до цього збережено, решту зробить наступний запуск listoved --sync.</translation>
    </message>
    <message>
        <source>Синхронизация с %1 %2: %3. %4</source>
        <translation>Синхронізацію з %1 %2: %3. %4</translation>
    </message>
    <message>
        <source>не выполнена</source>
        <translation>не виконано</translation>
    </message>
    <message>
        <source>прервана</source>
        <translation>перервано</translation>
    </message>
    <message>
        <source>Книга не изменена.</source>
        <translation>Книгу не змінено.</translation>
    </message>
    <message>
        <source>Синхронизация с %1 прервана: файл %2 не записан: %3. %4</source>
        <translation>Синхронізацію з %1 перервано: файл %2 не записано: %3. %4</translation>
    </message>
    <message>
        <source>; пароль не сохранён: связки ключей нет, и listoved --sync понадобится снова дать его с --password-stdin</source>
        <translation>; пароль не збережено: в&apos;язки ключів немає, і listoved --sync знадобиться знову дати його з --password-stdin</translation>
    </message>
    <message>
        <source>listoved: %1. Справка: listoved --help</source>
        <translation>listoved: %1. Довідка: listoved --help</translation>
    </message>
    <message>
        <source>Листовед сейчас открыт на папке %1. Закройте программу и повторите: пока она открыта, её сохранение при выходе записало бы книгу поверх. Ничего не сделано.</source>
        <translation>Листовед зараз відкритий на теці %1. Закрийте програму й повторіть: поки вона відкрита, її збереження під час виходу записало б книгу поверх. Нічого не зроблено.</translation>
    </message>
    <message>
        <source>Папку %1 не удалось занять для работы с книгой: на диске нет места. Ничего не сделано.</source>
        <translation>Теку %1 не вдалося зайняти для роботи з книгою: на диску немає місця. Нічого не зроблено.</translation>
    </message>
    <message>
        <source>Папку %1 не удалось занять для работы с книгой: она на носителе только для чтения, книгу в ней не изменить. Ничего не сделано.</source>
        <translation>Теку %1 не вдалося зайняти для роботи з книгою: вона на носії тільки для читання, книгу в ній не змінити. Нічого не зроблено.</translation>
    </message>
    <message>
        <source>Папку %1 не удалось занять для работы с книгой (нет доступа к ней?). Ничего не сделано.</source>
        <translation>Теку %1 не вдалося зайняти для роботи з книгою (немає доступу до неї?). Нічого не зроблено.</translation>
    </message>
    <message>
        <source>listoved: %1 Ничего не сделано.</source>
        <translation>listoved: %1 Нічого не зроблено.</translation>
    </message>
</context>
<context>
    <name>ContactsTexts</name>
    <message numerus="yes">
        <source>%n запись</source>
        <translation>
            <numerusform>%n запис</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n контакт</source>
        <translation>
            <numerusform>%n контакт</numerusform>
            <numerusform>%n контакти</numerusform>
            <numerusform>%n контактів</numerusform>
        </translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>a file&apos;s name in quotation marks</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>из файла %1</source>
        <translation>з файлу %1</translation>
    </message>
    <message>
        <source>из файлов %1 и %2</source>
        <translation>з файлів %1 і %2</translation>
    </message>
    <message numerus="yes">
        <source>из %n файла (%1 и ещё %2)</source>
        <extracomment>%n files in all, the first of them named, then how many others</extracomment>
        <translation>
            <numerusform>з %n файлу (%1 і ще %2)</numerusform>
            <numerusform>з %n файлів (%1 і ще %2)</numerusform>
            <numerusform>з %n файлів (%1 і ще %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Добавить в книгу %1 %2?</source>
        <translation>Додати до книги %1 %2?</translation>
    </message>
    <message>
        <source>добавлено: %1, уже были в книге: %2, изменено для кодировки книги: %3</source>
        <translation>додано: %1, уже були в книзі: %2, змінено для кодування книги: %3</translation>
    </message>
    <message>
        <source>пустым стало значение «%1»</source>
        <translation>порожнім стало значення «%1»</translation>
    </message>
    <message>
        <source>без фотографий</source>
        <translation>без фотографій</translation>
    </message>
    <message>
        <source>без логотипов</source>
        <translation>без логотипів</translation>
    </message>
    <message>
        <source>без звуков</source>
        <translation>без звуків</translation>
    </message>
    <message>
        <source>без ключей шифрования</source>
        <translation>без ключів шифрування</translation>
    </message>
    <message>
        <source>без неизвестных полей (X-…)</source>
        <translation>без невідомих полів (X-…)</translation>
    </message>
    <message>
        <source>таблица CSV</source>
        <translation>таблиця CSV</translation>
    </message>
    <message>
        <source>визитные карточки vCard 4.0</source>
        <translation>візитні картки vCard 4.0</translation>
    </message>
    <message>
        <source>визитные карточки vCard 3.0</source>
        <translation>візитні картки vCard 3.0</translation>
    </message>
    <message>
        <source>записана книга, %1 (%2)</source>
        <translation>записано книгу, %1 (%2)</translation>
    </message>
    <message>
        <source>строка %1 не читается как визитные карточки</source>
        <translation>рядок %1 не читається як візитні картки</translation>
    </message>
    <message>
        <source>строка %1 не читается как таблица CSV</source>
        <translation>рядок %1 не читається як таблиця CSV</translation>
    </message>
    <message>
        <source>в строке %1 нет ни одного известного заголовка столбца; известны, например: %2</source>
        <translation>у рядку %1 немає жодного відомого заголовка стовпця; відомі, наприклад: %2</translation>
    </message>
    <message>
        <source>с ними файл книги стал бы больше %1 МБ, а книга бывает не больше %1 МБ</source>
        <translation>з ними файл книги став би більшим за %1 МБ, а книга буває не більшою за %1 МБ</translation>
    </message>
    <message>
        <source>новых для книги записей в файле: %1, а места в ней осталось на %2: книга вмещает не более %3</source>
        <translation>нових для книги записів у файлі: %1, а місця в ній лишилося на %2: книга вміщує не більше %3</translation>
    </message>
    <message>
        <source>нет такого файла</source>
        <translation>немає такого файлу</translation>
    </message>
    <message>
        <source>нет доступа к файлу</source>
        <translation>немає доступу до файлу</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>на диску немає місця</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>не вистачило пам&apos;яті</translation>
    </message>
    <message>
        <source>ошибка чтения или записи (код %1)</source>
        <translation>помилка читання або запису (код %1)</translation>
    </message>
    <message>
        <source>это канал (FIFO), а не обычный файл</source>
        <translation>це канал (FIFO), а не звичайний файл</translation>
    </message>
    <message>
        <source>это устройство, а не обычный файл</source>
        <translation>це пристрій, а не звичайний файл</translation>
    </message>
    <message>
        <source>это сокет, а не обычный файл</source>
        <translation>це сокет, а не звичайний файл</translation>
    </message>
    <message>
        <source>файл больше %1 МБ, а импорт читает файлы не больше %1 МБ</source>
        <translation>файл більший за %1 МБ, а імпорт читає файли не більші за %1 МБ</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>имя файла должно кончаться на .vcf или .vcard (визитные карточки) или на .csv (таблица CSV)</source>
        <translation>ім&apos;я файлу має закінчуватися на .vcf або .vcard (візитні картки) чи на .csv (таблиця CSV)</translation>
    </message>
    <message>
        <source>Визитные карточки (*.vcf *.vcard)|*.vcf *.vcard|Таблицы CSV (*.csv)|*.csv</source>
        <translation>Візитні картки (*.vcf *.vcard)|*.vcf *.vcard|Таблиці CSV (*.csv)|*.csv</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>Не найдена библиотека шифрования %1 (пакет libssl3), без которой нельзя проверить или записать защищённый пароль. Установите её и запустите программу снова.</source>
        <translation>Не знайдено бібліотеку шифрування %1 (пакет libssl3), без якої не можна перевірити чи записати захищений пароль. Встановіть її та запустіть програму знову.</translation>
    </message>
    <message>
        <source>В библиотеке шифрования %1 нет нужных программе функций: она другой версии. Установите библиотеку OpenSSL %2 (пакет libssl3) и запустите программу снова.</source>
        <translation>У бібліотеці шифрування %1 немає потрібних програмі функцій: вона іншої версії. Встановіть бібліотеку OpenSSL %2 (пакет libssl3) і запустіть програму знову.</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>Копию базы за этот день тоже не удалось записать в папку «%1».</source>
        <translation>Копію бази за цей день теж не вдалося записати в теку «%1».</translation>
    </message>
    <message>
        <source>Копию этого файла под другим именем сохранить не удалось; пока её нет, программа не запишет базу поверх него.</source>
        <translation>Копію цього файлу під іншим ім&apos;ям зберегти не вдалося; доки її немає, програма не запише базу поверх нього.</translation>
    </message>
    <message>
        <source>Файл базы, который не удалось прочитать целиком, сохранён без изменений как: %1</source>
        <translation>Файл бази, який не вдалося прочитати повністю, збережено без змін як: %1</translation>
    </message>
</context>
<context>
    <name>DesktopModule</name>
    <message>
        <source>listoved: окно не открыть — нет дисплея, к которому можно подключиться (проверьте DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM); без окна работают --import и --export, см. listoved --help.
</source>
        <translation>listoved: вікно не відкрити — немає дисплея, до якого можна під&apos;єднатися (перевірте DISPLAY, WAYLAND_DISPLAY і QT_QPA_PLATFORM); без вікна працюють --import і --export, див. listoved --help.
</translation>
    </message>
    <message>
        <source>Листовед</source>
        <translation>Листовед</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>, похожи на записи книги: %1</source>
        <translation>, схожі на записи книги: %1</translation>
    </message>
</context>
<context>
    <name>ErrorExplanation</name>
    <message>
        <source>Пароль</source>
        <extracomment>the captions of the windows Пароль, О пользователе, Параметры сохранения, Фон рабочего стола</extracomment>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>О пользователе</source>
        <translation>Про користувача</translation>
    </message>
    <message>
        <source>Параметры сохранения</source>
        <translation>Параметри збереження</translation>
    </message>
    <message>
        <source>Фон рабочего стола</source>
        <translation>Фон робочого столу</translation>
    </message>
    <message>
        <source>Кнопка «Закрыть» завершает программу без сохранения.</source>
        <translation>Кнопка «Закрити» завершує програму без збереження.</translation>
    </message>
    <message>
        <source>Нажмите «Пропустить», чтобы продолжить работу. </source>
        <translation>Натисніть «Пропустити», щоб продовжити роботу. </translation>
    </message>
    <message>
        <source>Нажмите «Пропустить», чтобы продолжить работу: изменения останутся в памяти программы, и их можно будет сохранить позже, например при выходе. </source>
        <translation>Натисніть «Пропустити», щоб продовжити роботу: зміни лишаться в пам&apos;яті програми, і їх можна буде зберегти пізніше, наприклад під час виходу. </translation>
    </message>
    <message>
        <source>Нажмите «Пропустить», чтобы продолжить работу. Сама программа этот файл позже не запишет: когда причина будет устранена, сохраните его ещё раз в окне «%1». </source>
        <translation>Натисніть «Пропустити», щоб продовжити роботу. Сама програма цей файл пізніше не запише: коли причину буде усунено, збережіть його ще раз у вікні «%1». </translation>
    </message>
    <message>
        <source>Нажмите «Пропустить», чтобы продолжить работу: книга в памяти программы не затронута, а действие с этим файлом можно повторить, когда причина будет устранена. </source>
        <translation>Натисніть «Пропустити», щоб продовжити роботу: книгу в пам&apos;яті програми не зачеплено, а дію з цим файлом можна повторити, коли причину буде усунено. </translation>
    </message>
    <message>
        <source>Произошла ошибка в массиве памяти.Она может привести к потере всего банка данных.Для избежания этого Вам лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!, при этом раннее сохраненные данные не будут потерены.  </source>
        <translation>Сталася помилка в масиві пам&apos;яті. Вона може призвести до втрати всього банку даних. Щоб цього уникнути, Вам краще вийти з програми, натиснувши кнопку !ЗАКРИТИ!, при цьому раніше збережені дані не буде втрачено.  </translation>
    </message>
    <message>
        <source>Произошла ошибка при открытии файла. Возможно он был удален или перемещен в другую папку. Программа может не ссылаться на этот файл. Возможно нормальное продолжение работы. </source>
        <translation>Сталася помилка під час відкриття файлу. Можливо, його було видалено або переміщено в іншу теку. Програма може не посилатися на цей файл. Можливо, робота продовжиться нормально. </translation>
    </message>
    <message>
        <source> Произошло неверное считывание с файла. Эта ошибка может привести к потере всего банка данных.Вам лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!. </source>
        <translation> Файл прочитано неправильно. Ця помилка може призвести до втрати всього банку даних. Вам краще вийти з програми, натиснувши кнопку !ЗАКРИТИ!. </translation>
    </message>
    <message>
        <source>Файл не записан: на диске не хватает места. Файл на диске остался прежним. Освободите место на диске и сохраните данные ещё раз. </source>
        <translation>Файл не записано: на диску не вистачає місця. Файл на диску лишився таким, як був. Звільніть місце на диску й збережіть дані ще раз. </translation>
    </message>
    <message>
        <source>Нет доступа к файлу: файл или диск защищены от записи, или у программы нет прав на файл или его папку. Файл на диске остался прежним. Снимите защиту от записи или проверьте права доступа. </source>
        <translation>Немає доступу до файлу: файл або диск захищено від запису, або програма не має прав на файл чи його теку. Файл на диску лишився таким, як був. Зніміть захист від запису або перевірте права доступу. </translation>
    </message>
    <message>
        <source>Ошибка устройства при работе с файлом: диск не отвечает или повреждён. Файл на диске остался прежним. Проверьте диск или подключите его заново и повторите сохранение. </source>
        <translation>Помилка пристрою під час роботи з файлом: диск не відповідає або пошкоджений. Файл на диску лишився таким, як був. Перевірте диск або підключіть його знову й повторіть збереження. </translation>
    </message>
    <message>
        <source>Ошибка доступа к файлу: его не удалось открыть, прочитать или записать. Файл на диске остался прежним. Проверьте, что диск доступен и файл не занят другой программой, и повторите сохранение. </source>
        <translation>Помилка доступу до файлу: його не вдалося відкрити, прочитати або записати. Файл на диску лишився таким, як був. Перевірте, що диск доступний і файл не зайнятий іншою програмою, і повторіть збереження. </translation>
    </message>
    <message>
        <source>На месте файла программы находится папка с тем же именем, поэтому файл нельзя ни прочитать, ни записать. Переименуйте эту папку или перенесите её в другое место, и программа снова сможет сохранять данные. </source>
        <translation>На місці файлу програми стоїть тека з тим самим ім&apos;ям, тому файл не можна ні прочитати, ні записати. Перейменуйте цю теку або перенесіть її в інше місце, і програма знову зможе зберігати дані. </translation>
    </message>
    <message>
        <source>Значение не того вида: там, где должно стоять число, записано что-то другое (например, в первой строке базы, где стоит число записей). Это значение не прочитано. Проверьте файл или введённое значение. </source>
        <translation>Значення не того виду: там, де має стояти число, записано щось інше (наприклад, у першому рядку бази, де стоїть кількість записів). Це значення не прочитано. Перевірте файл або введене значення. </translation>
    </message>
    <message>
        <source>Не найдена папка, в которой должен лежать файл: возможно, папка программы перемещена или переименована, или из неё удалена вложенная папка. Файл не прочитан и не записан. Верните папку на место. </source>
        <translation>Не знайдено теку, в якій має лежати файл: можливо, теку програми переміщено чи перейменовано, або з неї видалено вкладену теку. Файл не прочитано й не записано. Поверніть теку на місце. </translation>
    </message>
    <message>
        <source>Файл пароля повреждён: его строка начинается как защищённый пароль, но прочитать её нельзя, поэтому пароль проверить невозможно. Восстановите файл из резервной копии. </source>
        <translation>Файл пароля пошкоджено: його рядок починається як захищений пароль, але прочитати його не можна, тому пароль перевірити неможливо. Відновіть файл із резервної копії. </translation>
    </message>
    <message>
        <source>Файл не является рисунком, который программа может показать, или он повреждён. Рисунок не показан, окна остались с прежним фоном. Выберите другой рисунок в окне «Фон рабочего стола». </source>
        <translation>Файл не є малюнком, який програма може показати, або його пошкоджено. Малюнок не показано, вікна лишилися з попереднім фоном. Виберіть інший малюнок у вікні «Фон робочого столу». </translation>
    </message>
    <message>
        <source>Внутренняя ошибка: библиотека шифрования не смогла получить случайные данные или вычислить защищённую форму пароля. Пароль не сохранён и не проверен. Повторите действие; если ошибка повторяется, перезапустите программу. </source>
        <translation>Внутрішня помилка: бібліотека шифрування не змогла отримати випадкові дані або обчислити захищену форму пароля. Пароль не збережено й не перевірено. Повторіть дію; якщо помилка повторюється, перезапустіть програму. </translation>
    </message>
    <message>
        <source>Не хватило памяти: действие потребовало больше памяти, чем есть, и выполнено не было. Книга и окна остались такими, какими были до него. Закройте другие программы или возьмите файл поменьше и повторите действие. </source>
        <translation>Не вистачило пам&apos;яті: дія потребувала більше пам&apos;яті, ніж є, і не була виконана. Книга й вікна лишилися такими, якими були до неї. Закрийте інші програми або візьміть менший файл і повторіть дію. </translation>
    </message>
    <message>
        <source>Неверное значение настройки: программа не может его прочитать (например, номер порта или параметры линии). Действие не выполнено. Проверьте значение настройки. </source>
        <translation>Неправильне значення налаштування: програма не може його прочитати (наприклад, номер порту або параметри лінії). Дію не виконано. Перевірте значення налаштування. </translation>
    </message>
    <message>
        <source>Файл: %1</source>
        <translation>Файл: %1</translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>Справка.txt не найден</source>
        <translation>Справка.txt не знайдено</translation>
    </message>
    <message>
        <source>Файл справки (Справка.txt) не доступен. Возможно его нет в основной папке программы.</source>
        <translation>Файл довідки (Справка.txt) недоступний. Можливо, його немає в основній теці програми.</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>нельзя хранить пароль синхронизации в связке ключей</source>
        <translation>не можна зберігати пароль синхронізації у в&apos;язці ключів</translation>
    </message>
</context>
<context>
    <name>LineFile</name>
    <message>
        <source>Новый файл уже стоит на месте прежнего, но диск не подтвердил запись его папки: после отключения питания может вернуться прежний файл.</source>
        <translation>Новий файл уже стоїть на місці попереднього, але диск не підтвердив запис його теки: після вимкнення живлення може повернутися попередній файл.</translation>
    </message>
</context>
<context>
    <name>PrintDocument</name>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Сторінка %1 з %2</translation>
    </message>
    <message>
        <source>Печать не удалась: %1</source>
        <translation>Друк не вдався: %1</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>нельзя напечатать карточку</source>
        <translation>не можна надрукувати картку</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Папку программы «%1», где хранится книга, не удалось подготовить к работе (%2). Проверьте, что в неё и в папки над ней можно писать.</source>
        <translation>Теку програми «%1», де зберігається книга, не вдалося підготувати до роботи (%2). Перевірте, що в неї і в теки над нею можна писати.</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>на диску немає місця</translation>
    </message>
    <message>
        <source>носитель только для чтения</source>
        <translation>носій тільки для читання</translation>
    </message>
    <message>
        <source>на её месте или над ней стоит файл, а не папка</source>
        <translation>на її місці або над нею стоїть файл, а не тека</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>немає доступу</translation>
    </message>
    <message>
        <source>нет доступа к файлу %1</source>
        <translation>немає доступу до файлу %1</translation>
    </message>
    <message>
        <source>ошибка %1 у файла %2</source>
        <translation>помилка %1 у файлу %2</translation>
    </message>
    <message>
        <source>Не задана домашняя папка (HOME), в которой хранится книга.</source>
        <translation>Не задано домашню теку (HOME), у якій зберігається книга.</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>Модуль программы %1 в папке «%2» не загружается, а без него %3: %4. Установите программу заново.</source>
        <translation>Модуль програми %1 у теці «%2» не завантажується, а без нього %3: %4. Встановіть програму заново.</translation>
    </message>
    <message>
        <source>В папке программы «%2» нет её модуля %1, а без него %3. Установите программу заново.</source>
        <translation>У теці програми «%2» немає її модуля %1, а без нього %3. Встановіть програму заново.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Папка</source>
        <extracomment>the file dialog&apos;s Type column for a folder, as Qt&apos;s own catalogue words it</extracomment>
        <translation>Тека</translation>
    </message>
    <message numerus="yes">
        <source>%n байт</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байти</numerusform>
            <numerusform>%n байтів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 КБ</source>
        <extracomment>a file&apos;s size; %1 is the number</extracomment>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 МБ</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 ГБ</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 ТБ</source>
        <translation>%1 ТБ</translation>
    </message>
</context>
<context>
    <name>SerialLine</name>
    <message>
        <source>нельзя набрать номер</source>
        <translation>не можна набрати номер</translation>
    </message>
    <message>
        <source>Неверный номер порта: %1.</source>
        <translation>Неправильний номер порту: %1.</translation>
    </message>
    <message>
        <source>Неверные параметры линии «%1»: нужны скорость, чётность, биты данных и стоповые биты через запятую, например «9600,N,8,1».</source>
        <translation>Неправильні параметри лінії «%1»: потрібні швидкість, парність, біти даних і стопові біти через кому, наприклад «9600,N,8,1».</translation>
    </message>
    <message>
        <source>Порт %1 не открыт.</source>
        <translation>Порт %1 не відкрито.</translation>
    </message>
    <message>
        <source>устройство не найдено</source>
        <translation>пристрій не знайдено</translation>
    </message>
    <message>
        <source>нет доступа к устройству, или его уже заняла другая программа</source>
        <translation>немає доступу до пристрою, або його вже зайняла інша програма</translation>
    </message>
    <message>
        <source>порт уже открыт</source>
        <translation>порт уже відкрито</translation>
    </message>
    <message>
        <source>ошибка записи в устройство</source>
        <translation>помилка запису в пристрій</translation>
    </message>
    <message>
        <source>устройство отключено или перестало отвечать</source>
        <translation>пристрій від&apos;єднано або він перестав відповідати</translation>
    </message>
    <message>
        <source>устройство не поддерживает такие параметры линии</source>
        <translation>пристрій не підтримує таких параметрів лінії</translation>
    </message>
    <message>
        <source>истекло время ожидания</source>
        <translation>вичерпано час очікування</translation>
    </message>
    <message>
        <source>порт не открыт</source>
        <translation>порт не відкрито</translation>
    </message>
    <message>
        <source>это папка, а не последовательный порт</source>
        <translation>це тека, а не послідовний порт</translation>
    </message>
    <message>
        <source>это не последовательный порт</source>
        <translation>це не послідовний порт</translation>
    </message>
    <message>
        <source>устройства по этому адресу нет: оно отключено или не существует</source>
        <translation>пристрою за цією адресою немає: його від&apos;єднано або він не існує</translation>
    </message>
    <message>
        <source>Не удалось задать параметры линии порта %1: %2.</source>
        <translation>Не вдалося задати параметри лінії порту %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось открыть порт %1: %2.</source>
        <translation>Не вдалося відкрити порт %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось передать команду в порт %1: %2.</source>
        <translation>Не вдалося передати команду в порт %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось передать команду в порт %1: за %2 с в линию ушли не все байты.</source>
        <translation>Не вдалося передати команду в порт %1: за %2 с у лінію пішли не всі байти.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Листовед</source>
        <translation>Листовед</translation>
    </message>
    <message>
        <source>Листовед уже запущен из папки «%1», но не отвечает. Закройте его или дождитесь, пока он освободится, и запустите программу снова.</source>
        <translation>Листовед уже запущено з теки «%1», але він не відповідає. Закрийте його або дочекайтеся, доки він звільниться, і запустіть програму знову.</translation>
    </message>
    <message>
        <source>Листовед работает, но следующий запуск не сможет передать ему файлы и вывести его окно вперёд: папку «%1», через которую запуски связываются, занял другой пользователь или она открыта для других. Задайте программе свою временную папку (переменная окружения TMPDIR).</source>
        <translation>Листовед працює, але наступний запуск не зможе передати йому файли й вивести його вікно наперед: теку «%1», через яку запуски зв&apos;язуються, зайняв інший користувач або вона відкрита для інших. Задайте програмі свою тимчасову теку (змінна середовища TMPDIR).</translation>
    </message>
</context>
<context>
    <name>SyncRun</name>
    <message>
        <source>книжку не удалось сохранить, синхронизация прервана</source>
        <translation>книжку не вдалося зберегти, синхронізацію перервано</translation>
    </message>
    <message>
        <source>синхронизация прервана до конца; остальное будет сделано в следующий раз</source>
        <translation>синхронізацію перервано до кінця; решту буде зроблено наступного разу</translation>
    </message>
</context>
<context>
    <name>SyncSession</name>
    <message numerus="yes">
        <source>%n карточка</source>
        <translation>
            <numerusform>%n картка</numerusform>
            <numerusform>%n картки</numerusform>
            <numerusform>%n карток</numerusform>
        </translation>
    </message>
    <message>
        <source>Карточки на сервере %1 меняются снова и снова, пока их записывают; сделанное сохранено, повторите синхронизацию позже</source>
        <translation>Картки на сервері %1 змінюються знову і знову, поки їх записують; зроблене збережено, повторіть синхронізацію пізніше</translation>
    </message>
    <message>
        <source>ничего не получено и не отправлено: с карточками сервера в книге стало бы больше %1</source>
        <translation>нічого не отримано й не надіслано: з картками сервера в книзі стало б більше ніж %1</translation>
    </message>
    <message>
        <source>получено: %1, отправлено: %2, удалено в книге: %3, удалено на сервере: %4, конфликтов: %5</source>
        <translation>отримано: %1, надіслано: %2, видалено в книзі: %3, видалено на сервері: %4, конфліктів: %5</translation>
    </message>
    <message>
        <source>, не читаются и пропущены: %1 (%2)</source>
        <translation>, не читаються й пропущені: %1 (%2)</translation>
    </message>
    <message>
        <source>; остановлено до конца, остальное будет сделано в следующий раз</source>
        <translation>; зупинено до кінця, решту буде зроблено наступного разу</translation>
    </message>
</context>
<context>
    <name>TableOperations</name>
    <message>
        <source>Новая строка</source>
        <translation>Новий рядок</translation>
    </message>
</context>
</TS>

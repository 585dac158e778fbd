<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru_RU">
<context>
    <name>AboutTexts</name>
    <message>
        <source>Листовед — записная книжка на тысячу адресов и телефонов</source>
        <translation>Листовед — записна книжка на тисячу адрес і телефонів</translation>
    </message>
    <message>
        <source>Версия 1,0</source>
        <translation>Версія 1,0</translation>
    </message>
    <message>
        <source>Для тех, кто ничего не забывает</source>
        <translation>Для тих, хто нічого не забуває</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Сведения о системе</source>
        <translation>Відомості про систему</translation>
    </message>
    <message>
        <source>Пометник</source>
        <extracomment>The program&apos;s title in its message boxes: a name, transliterated rather than translated.</extracomment>
        <translation>Пометник</translation>
    </message>
</context>
<context>
    <name>BackgroundChooser</name>
    <message>
        <source>нет</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Дерево</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Трава</source>
        <translation>Трава</translation>
    </message>
    <message>
        <source>Вода</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>Фон рабочего стола</source>
        <translation>Фон робочого столу</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Інший</translation>
    </message>
    <message>
        <source>Выбор рисунка для рабочего фона</source>
        <translation>Вибір малюнка для робочого фону</translation>
    </message>
    <message>
        <source>Рисунки(*.bmp)|*.bmp</source>
        <translation>Малюнки(*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Фон рабочего стола </source>
        <translation>Фон робочого столу </translation>
    </message>
</context>
<context>
    <name>BirthdaysWindow</name>
    <message>
        <source>понедельник</source>
        <translation>понеділок</translation>
    </message>
    <message>
        <source>вторник</source>
        <translation>вівторок</translation>
    </message>
    <message>
        <source>среда</source>
        <translation>середа</translation>
    </message>
    <message>
        <source>четверг</source>
        <translation>четвер</translation>
    </message>
    <message>
        <source>пятница</source>
        <translation>п’ятниця</translation>
    </message>
    <message>
        <source>суббота</source>
        <translation>субота</translation>
    </message>
    <message>
        <source>воскресенье</source>
        <translation>неділя</translation>
    </message>
    <message>
        <source>Дни рождения</source>
        <translation>Дні народження</translation>
    </message>
    <message>
        <source>Дни рождения в ближайшие %1 дней:</source>
        <translation>Дні народження в найближчі %1 днів:</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Показать запись в главном окне</source>
        <translation>Показати запис у головному вікні</translation>
    </message>
    <message>
        <source>В ближайшие %1 дней дней рождения нет</source>
        <translation>У найближчі %1 днів днів народження немає</translation>
    </message>
    <message>
        <source>сегодня, %1</source>
        <translation>сьогодні, %1</translation>
    </message>
    <message>
        <source>завтра, %1</source>
        <translation>завтра, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n год</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n рік</numerusform>
            <numerusform>%n роки</numerusform>
            <numerusform>%n років</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientCard</name>
    <message>
        <source>Карточка с личными данными</source>
        <translation>Картка з особистими даними</translation>
    </message>
    <message>
        <source>Фамилия      </source>
        <translation>Прізвище      </translation>
    </message>
    <message>
        <source>Телефон      </source>
        <translation>Телефон      </translation>
    </message>
    <message>
        <source>Имя      </source>
        <translation>Ім’я      </translation>
    </message>
    <message>
        <source>Адрес        </source>
        <translation>Адреса        </translation>
    </message>
    <message>
        <source>Личные данные     </source>
        <translation>Особисті дані     </translation>
    </message>
    <message>
        <source>Карточка клиента</source>
        <translation>Картка клієнта</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>Напівжирний</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation>Підкреслений</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message>
        <source>Сохранить карточку клиента</source>
        <translation>Зберегти картку клієнта</translation>
    </message>
    <message>
        <source>Документ Word(*.Rtf)|*.rtf</source>
        <translation>Документ Word(*.Rtf)|*.rtf</translation>
    </message>
</context>
<context>
    <name>Dialer</name>
    <message>
        <source>Свойства звонка</source>
        <translation>Властивості дзвінка</translation>
    </message>
    <message>
        <source>Выбранный вами номер - </source>
        <translation>Вибраний вами номер - </translation>
    </message>
    <message>
        <source>Номера записи</source>
        <translation>Номери запису</translation>
    </message>
    <message>
        <source>Позвонить</source>
        <translation>Подзвонити</translation>
    </message>
    <message>
        <source>Отключится</source>
        <translation>Відключитися</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Телефон: %1</source>
        <translation>Телефон: %1</translation>
    </message>
    <message>
        <source>Пометник</source>
        <extracomment>The program&apos;s title in its message boxes: a name, transliterated rather than translated.</extracomment>
        <translation>Пометник</translation>
    </message>
    <message>
        <source>Ошибка <byte value="xd"/>
Куда звонить?</source>
        <translation>Помилка <byte value="xd"/>
Куди дзвонити?</translation>
    </message>
    <message>
        <source>Набрано «%1». Пропущены знаки, которые не набирают номер: «%2».</source>
        <translation>Набрано «%1». Пропущено знаки, якими номер не набирають: «%2».</translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message>
        <source>Повторы</source>
        <translation>Повтори</translation>
    </message>
    <message>
        <source>Похожие записи, группа за группой:</source>
        <translation>Схожі записи, група за групою:</translation>
    </message>
    <message>
        <source>Группы похожих записей</source>
        <translation>Групи схожих записів</translation>
    </message>
    <message>
        <source>Записи группы: отмеченное значение каждого поля остаётся, остальные уходят в личные данные</source>
        <translation>Записи групи: позначене значення кожного поля лишається, решта йде в особисті дані</translation>
    </message>
    <message>
        <source>Записи группы</source>
        <translation>Записи групи</translation>
    </message>
    <message>
        <source>Объединить</source>
        <translation>Об’єднати</translation>
    </message>
    <message>
        <source>Не повторы</source>
        <translation>Не повтори</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Оставить одну запись со всеми значениями группы</source>
        <translation>Лишити один запис з усіма значеннями групи</translation>
    </message>
    <message>
        <source>Это разные люди: больше не предлагать эту группу</source>
        <translation>Це різні люди: більше не пропонувати цю групу</translation>
    </message>
    <message>
        <source>Похожих записей нет</source>
        <translation>Схожих записів немає</translation>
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
    <message numerus="yes">
        <source>%1 — %n запись</source>
        <translation>
            <numerusform>%1 — %n запис</numerusform>
            <numerusform>%1 — %n записи</numerusform>
            <numerusform>%1 — %n записів</numerusform>
        </translation>
    </message>
    <message>
        <source>Запись № %1</source>
        <translation>Запис № %1</translation>
    </message>
    <message>
        <source>После объединения</source>
        <translation>Після об’єднання</translation>
    </message>
    <message>
        <source>%1 — разные</source>
        <translation>%1 — різні</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Внимание  ОШИБКА</source>
        <translation>Увага  ПОМИЛКА</translation>
    </message>
    <message>
        <source>Внимание программа обнаружила ошибку.</source>
        <translation>Увага: програма виявила помилку.</translation>
    </message>
    <message>
        <source>Код ошибки:</source>
        <translation>Код збою:</translation>
    </message>
    <message>
        <source>Окно ошибки:</source>
        <translation>Вікно помилки:</translation>
    </message>
    <message>
        <source>Сведения</source>
        <translation>Відомості</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Закрыть </source>
        <translation>Закрити </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Справка</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Текст справки</source>
        <translation>Текст довідки</translation>
    </message>
    <message>
        <source>Справка </source>
        <translation>Довідка </translation>
    </message>
</context>
<context>
    <name>OwnerCard</name>
    <message>
        <source>О пользователе</source>
        <translation>Про користувача</translation>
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
        <source>Телефон домашний</source>
        <translation>Телефон домашній</translation>
    </message>
    <message>
        <source>Телефон рабочий</source>
        <translation>Телефон робочий</translation>
    </message>
    <message>
        <source>Паспортные данные</source>
        <translation>Паспортні дані</translation>
    </message>
    <message>
        <source>Страховой полис</source>
        <translation>Страховий поліс</translation>
    </message>
    <message>
        <source>Поле &quot;Фамилия&quot;</source>
        <translation>Поле &quot;Прізвище&quot;</translation>
    </message>
    <message>
        <source>Поле &quot;Имя&quot;</source>
        <translation>Поле &quot;Ім’я&quot;</translation>
    </message>
    <message>
        <source>Данные о владельце не сохранены. Закрыть окно без сохранения?</source>
        <translation>Дані про власника не збережено. Закрити вікно без збереження?</translation>
    </message>
</context>
<context>
    <name>PasswordChangeWindow</name>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Сохранить пароль</source>
        <translation>Зберегти пароль</translation>
    </message>
    <message>
        <source>Убрать пароль</source>
        <translation>Прибрати пароль</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Пароль </source>
        <translation>Пароль </translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Открыть книгу</source>
        <translation>Відкрити книжку</translation>
    </message>
    <message>
        <source>Выйти</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Введите пароль</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>Пароль </source>
        <translation>Пароль </translation>
    </message>
</context>
<context>
    <name>PrintListWindow</name>
    <message>
        <source>Печать списка</source>
        <translation>Друк списку</translation>
    </message>
    <message>
        <source>Только записи, в которых есть (пусто - вся книжка):</source>
        <translation>Лише записи, в яких є (порожньо - уся книжка):</translation>
    </message>
    <message>
        <source>В порядке книжки</source>
        <translation>У порядку книжки</translation>
    </message>
    <message>
        <source>По алфавиту</source>
        <translation>За абеткою</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Друк...</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Напечатать список или сохранить его в файл PDF</source>
        <translation>Надрукувати список або зберегти його у файл PDF</translation>
    </message>
    <message>
        <source>Телефонный список</source>
        <translation>Телефонний список</translation>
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
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Другие телефоны и эл. почта</source>
        <translation>Інші телефони та ел. пошта</translation>
    </message>
    <message>
        <source>Листовед, %1</source>
        <translation>Листовед, %1</translation>
    </message>
    <message numerus="yes">
        <source>В списке %n запись</source>
        <translation>
            <numerusform>У списку %n запис</numerusform>
            <numerusform>У списку %n записи</numerusform>
            <numerusform>У списку %n записів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuickSearchWindow</name>
    <message>
        <source>Быстрый поиск</source>
        <translation>Швидкий пошук</translation>
    </message>
    <message>
        <source>Часть фамилии, имени, адреса, телефона или личных данных:</source>
        <translation>Частина прізвища, імені, адреси, телефону або особистих даних:</translation>
    </message>
    <message>
        <source>Найденные записи</source>
        <translation>Знайдені записи</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Нічого не знайдено</translation>
    </message>
</context>
<context>
    <name>SaveParametersWindow</name>
    <message>
        <source>Параметры сохранения</source>
        <translation>Параметри збереження</translation>
    </message>
    <message>
        <source>Сохранять данные при выходе</source>
        <translation>Зберігати дані при виході</translation>
    </message>
    <message>
        <source>Сохранять данные при выходе и каждые 5 минут</source>
        <translation>Зберігати дані при виході й кожні 5 хвилин</translation>
    </message>
    <message>
        <source>Сохранять данные при выходе и каждые 10 минут</source>
        <translation>Зберігати дані при виході й кожні 10 хвилин</translation>
    </message>
    <message>
        <source>Сохранять данные при выходе и каждые 15 минут</source>
        <translation>Зберігати дані при виході й кожні 15 хвилин</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Параметры сохранения не записаны. Закрыть окно без сохранения?</source>
        <translation>Параметри збереження не записано. Закрити вікно без збереження?</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Синхронизация</source>
        <translation>Синхронізація</translation>
    </message>
    <message>
        <source>&amp;Сервер:</source>
        <translation>&amp;Сервер:</translation>
    </message>
    <message>
        <source>dav.example.org или https://…</source>
        <translation>dav.example.org або https://…</translation>
    </message>
    <message>
        <source>&amp;Пользователь:</source>
        <translation>&amp;Користувач:</translation>
    </message>
    <message>
        <source>Паро&amp;ль:</source>
        <translation>Паро&amp;ль:</translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Пользователь</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Найти адресные книги</source>
        <translation>Знайти адресні книги</translation>
    </message>
    <message>
        <source>&amp;Адресная книга:</source>
        <translation>&amp;Адресна книга:</translation>
    </message>
    <message>
        <source>Адресная книга</source>
        <translation>Адресна книга</translation>
    </message>
    <message>
        <source>Синхронизировать при запуске и при &amp;выходе</source>
        <translation>Синхронізувати під час запуску та &amp;виходу</translation>
    </message>
    <message>
        <source>Синхронизировать</source>
        <translation>Синхронізувати</translation>
    </message>
    <message>
        <source>Забыть учётную запись</source>
        <translation>Забути обліковий запис</translation>
    </message>
    <message>
        <source>Синхронизация идёт</source>
        <translation>Синхронізація триває</translation>
    </message>
    <message>
        <source>Состояние синхронизации</source>
        <translation>Стан синхронізації</translation>
    </message>
    <message>
        <source>Введите пароль: он хранится в связке ключей рабочего стола, а без неё — только до выхода из программы.</source>
        <translation>Введіть пароль: він зберігається у зв’язці ключів робочого столу, а без неї — лише до виходу з програми.</translation>
    </message>
    <message>
        <source>Адрес %1 — без шифрования (http://): пароль и вся книжка пойдут по сети открыто, их сможет прочесть любой на пути до сервера. Всё равно соединяться?</source>
        <translation>Адреса %1 — без шифрування (http://): пароль і вся книжка підуть мережею відкрито, їх зможе прочитати будь-хто на шляху до сервера. Усе одно з’єднуватися?</translation>
    </message>
    <message>
        <source>%1.

Доверять этому сертификату для этого сервера? Сверьте отпечаток с тем, что назовёт владелец сервера.</source>
        <translation>%1.

Довіряти цьому сертифікату для цього сервера? Звірте відбиток із тим, який назве власник сервера.</translation>
    </message>
    <message>
        <source>Забыть учётную запись? Адрес, имя, пароль и сведения о прошлых синхронизациях будут удалены; книжка и карточки на сервере останутся как есть.</source>
        <translation>Забути обліковий запис? Адресу, ім’я, пароль і відомості про минулі синхронізації буде видалено; книжка й картки на сервері залишаться як є.</translation>
    </message>
    <message>
        <source>Введите адрес сервера</source>
        <translation>Введіть адресу сервера</translation>
    </message>
    <message>
        <source>Адресные книги не найдены: %1</source>
        <translation>Адресні книги не знайдено: %1</translation>
    </message>
    <message>
        <source>На сервере нет адресных книг этого пользователя</source>
        <translation>На сервері немає адресних книг цього користувача</translation>
    </message>
    <message>
        <source>Найдено адресных книг: %1</source>
        <translation>Знайдено адресних книг: %1</translation>
    </message>
    <message>
        <source>Сначала найдите адресные книги на сервере и выберите одну</source>
        <translation>Спершу знайдіть адресні книги на сервері й виберіть одну</translation>
    </message>
    <message>
        <source>Синхронизация: %1. Открыть «Повторы», чтобы объединить их?</source>
        <translation>Синхронізація: %1. Відкрити «Повтори», щоб об’єднати їх?</translation>
    </message>
    <message>
        <source>Учётная запись забыта</source>
        <translation>Обліковий запис забуто</translation>
    </message>
</context>
</TS>

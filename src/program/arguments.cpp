#include "program/arguments.h"

#include <algorithm>
#include <array>

using namespace std::string_view_literals;

namespace {

constexpr std::array kOptions{"--import"sv, "--export"sv, "--vcard-4"sv,        "--duplicates"sv,
                              "--sync"sv,   "--user"sv,   "--password-stdin"sv, "--trust-certificate"sv,
                              "--help"sv,   "-h"sv,       "--version"sv,        "-V"sv};

constexpr std::array kQtOptionsWithValue{
    "platform"sv,    "platformpluginpath"sv, "platformtheme"sv, "plugin"sv,  "qwindowgeometry"sv,
    "qwindowicon"sv, "qwindowtitle"sv,       "session"sv,       "display"sv, "name"sv,
    "visual"sv,      "geometry"sv,           "title"sv,         "icon"sv,    "style"sv,
    "stylesheet"sv,  "qmljsdebugger"sv};
constexpr std::array kQtFlags{"reverse"sv, "testability"sv, "widgetcount"sv, "sync"sv, "nograb"sv, "dograb"sv};

template <typename List> bool Contains(const List& list, std::string_view word)
{
    return std::find(list.begin(), list.end(), word) != list.end();
}

constexpr std::string_view kHelp = R"(Листовед — адресная книга.

  listoved                    открыть книгу в окне
  listoved ФАЙЛ...            открыть книгу в окне и предложить добавить в неё контакты из файлов
  listoved --import ФАЙЛ...   добавить в книгу контакты из файлов без окна и вывести итог по каждому файлу
  listoved --export ФАЙЛ      записать всю книгу в ФАЙЛ без окна
  listoved --export ФАЙЛ --vcard-4
                              то же, визитными карточками vCard 4.0
  listoved --duplicates       вывести группы похожих записей книги (абзац на группу, строка списка
                              на запись; ничего, если их нет), ничего не меняя
  listoved --sync             синхронизировать книгу с сервером CardDAV без окна и вывести итог
  listoved --sync АДРЕС --user ИМЯ --password-stdin
                              настроить синхронизацию с сервером по АДРЕСУ (имя сервера, его адрес
                              или полный адрес адресной книги) и синхронизировать; пароль читается
                              одной строкой со стандартного ввода
  listoved --sync АДРЕС --user ИМЯ --password-stdin --trust-certificate SHA256
                              то же с сервером, чей сертификат не подтверждён центрами сертификации
                              системы: довериться сертификату с этим отпечатком SHA-256
  listoved --sync --password-stdin
                              то же без настройки, с паролем со стандартного ввода, а не из связки ключей
  listoved --help, -h         эта справка
  listoved --version, -V      название и версия программы

Формат файла называет его расширение: .vcf и .vcard — визитные карточки (читаются vCard 2.1, 3.0
и 4.0, записывается 3.0), .csv — таблица CSV (записывается в UTF-8 с разделителем «;»).

Книга — файл datebase/База.Datebase в папке программы, рядом с listoved. Запись, которая уже есть
в книге, не добавляется ещё раз. Книга вмещает не более 1000 записей: файл, после которого их стало
бы больше, не добавляется совсем. Если хотя бы один файл не добавлен, книга остаётся прежней.
Похожими считаются записи с одинаковыми фамилией и именем (без учёта регистра, ё/е и пробелов),
с одним номером телефона (по последним 10 цифрам) или одним адресом эл. почты; группа, которую
в окне «Повторы» отметили как «Не повторы», не выводится. Итог импорта говорит, сколько добавленных
записей похожи на записи книги.
Пока Листовед открыт на этой папке, импорт, экспорт, синхронизация и поиск повторов с командной
строки не выполняются.

Синхронизация хранит адрес и имя в файле datebase/База.account, а пароль — в связке ключей рабочего
стола; без связки ключей пароль не сохраняется, и каждый раз его нужно давать с --password-stdin.
Пароль никогда не передаётся аргументом: его видели бы другие программы. Сервер без шифрования
(http://) принимается только на этом компьютере (localhost).

Окну можно передать и ключи Qt, например -style fusion или -platform xcb.

Код возврата: 0 — сделано; 1 — ничего не сделано, книга не изменена (или окно не открыть: нет
дисплея; синхронизация, прерванная сбоем, сохраняет сделанное до него); 2 — неверные аргументы.
)";

// The same in Ukrainian and English, the options' columns kept.
constexpr std::string_view kHelpUkrainian = R"(Листовед — адресна книга.

  listoved                    відкрити книгу у вікні
  listoved ФАЙЛ...            відкрити книгу у вікні й запропонувати додати до неї контакти з файлів
  listoved --import ФАЙЛ...   додати до книги контакти з файлів без вікна й вивести підсумок за кожним файлом
  listoved --export ФАЙЛ      записати всю книгу у ФАЙЛ без вікна
  listoved --export ФАЙЛ --vcard-4
                              те саме, візитними картками vCard 4.0
  listoved --duplicates       вивести групи схожих записів книги (абзац на групу, рядок списку
                              на запис; нічого, якщо їх немає), нічого не змінюючи
  listoved --sync             синхронізувати книгу із сервером CardDAV без вікна й вивести підсумок
  listoved --sync АДРЕСА --user ІМ'Я --password-stdin
                              налаштувати синхронізацію із сервером за АДРЕСОЮ (ім'я сервера, його адреса
                              або повна адреса адресної книги) і синхронізувати; пароль читається
                              одним рядком зі стандартного введення
  listoved --sync АДРЕСА --user ІМ'Я --password-stdin --trust-certificate SHA256
                              те саме із сервером, чий сертифікат не підтверджено центрами сертифікації
                              системи: довіритися сертифікату з цим відбитком SHA-256
  listoved --sync --password-stdin
                              те саме без налаштування, з паролем зі стандартного введення, а не з в'язки ключів
  listoved --help, -h         ця довідка
  listoved --version, -V      назва й версія програми

Формат файлу визначає його розширення: .vcf і .vcard — візитні картки (читаються vCard 2.1, 3.0
і 4.0, записується 3.0), .csv — таблиця CSV (записується в UTF-8 з роздільником «;»).

Книга — файл datebase/База.Datebase у теці програми, поруч із listoved. Запис, який уже є
в книзі, не додається вдруге. Книга вміщує не більше 1000 записів: файл, після якого їх стало
б більше, не додається зовсім. Якщо хоча б один файл не додано, книга лишається такою, як була.
Схожими вважаються записи з однаковими прізвищем та ім'ям (без урахування регістру, ё/е і пробілів),
з одним номером телефону (за останніми 10 цифрами) або однією адресою ел. пошти; група, яку
у вікні «Повтори» позначили як «Не повтори», не виводиться. Підсумок імпорту каже, скільки доданих
записів схожі на записи книги.
Поки Листовед відкритий на цій теці, імпорт, експорт, синхронізація й пошук повторів із командного
рядка не виконуються.

Синхронізація зберігає адресу та ім'я у файлі datebase/База.account, а пароль — у в'язці ключів
робочого столу; без в'язки ключів пароль не зберігається, і щоразу його треба давати з --password-stdin.
Пароль ніколи не передається аргументом: його бачили б інші програми. Сервер без шифрування
(http://) приймається тільки на цьому комп'ютері (localhost).

Вікну можна передати й ключі Qt, наприклад -style fusion або -platform xcb.

Код повернення: 0 — зроблено; 1 — нічого не зроблено, книгу не змінено (або вікно не відкрити: немає
дисплея; синхронізація, перервана збоєм, зберігає зроблене до нього); 2 — неправильні аргументи.
)";

constexpr std::string_view kHelpEnglish = R"(Listoved — an address book.

  listoved                    open the book in a window
  listoved FILE...            open the book in a window and offer to add the contacts of the files to it
  listoved --import FILE...   add the contacts of the files to the book without a window and print a summary per file
  listoved --export FILE      write the whole book to FILE without a window
  listoved --export FILE --vcard-4
                              the same, as vCard 4.0 cards
  listoved --duplicates       print the groups of similar entries of the book (a paragraph per group, a list
                              line per entry; nothing if there are none), changing nothing
  listoved --sync             synchronise the book with a CardDAV server without a window and print a summary
  listoved --sync ADDRESS --user NAME --password-stdin
                              set up the synchronisation with the server at ADDRESS (the server's name, its
                              address or the full address of the address book) and synchronise; the password
                              is read as one line from standard input
  listoved --sync ADDRESS --user NAME --password-stdin --trust-certificate SHA256
                              the same with a server whose certificate the system's certificate authorities
                              do not confirm: trust the certificate with this SHA-256 fingerprint
  listoved --sync --password-stdin
                              the same without setting up, with the password from standard input, not the keyring
  listoved --help, -h         this help
  listoved --version, -V      the program's name and version

A file's extension names its format: .vcf and .vcard are vCard cards (vCard 2.1, 3.0 and 4.0 are
read, 3.0 is written), .csv is a CSV table (written in UTF-8 with ";" as the separator).

The book is the file datebase/База.Datebase in the program's folder, beside listoved. An entry that is
already in the book is not added again. The book holds at most 1000 entries: a file after which there
would be more is not added at all. If even one file is not added, the book stays as it was.
Entries count as similar when they have the same surname and first name (ignoring case, ё/е and
blanks), the same telephone number (by its last 10 digits) or the same e-mail address; a group marked
"Not duplicates" in the window "Duplicates" is not printed. The import's summary says how many of the
added entries are similar to entries of the book.
While Listoved is open on this folder, the import, the export, the synchronisation and the search for
duplicates from the command line are not carried out.

The synchronisation keeps the address and the name in the file datebase/База.account and the password in
the desktop's keyring; without a keyring the password is not kept and must be given with --password-stdin
every time. A password is never passed as an argument: other programs would see it. A server without
encryption (http://) is accepted only on this computer (localhost).

The window also takes Qt's options, for example -style fusion or -platform xcb.

Exit status: 0 — done; 1 — nothing done, the book unchanged (or no window can be opened: no display;
a synchronisation interrupted by a failure keeps what it did before it); 2 — wrong arguments.
)";

constexpr std::string_view kVersion = "Листовед " LISTOVED_VERSION;
constexpr std::string_view kVersionEnglish = "Listoved " LISTOVED_VERSION;

} // namespace

std::string_view HelpText(InterfaceLanguage language)
{
    switch (language) {
    case InterfaceLanguage::Ukrainian:
        return kHelpUkrainian;
    case InterfaceLanguage::English:
        return kHelpEnglish;
    case InterfaceLanguage::Russian:
        break;
    }
    return kHelp;
}

std::string_view VersionText(InterfaceLanguage language)
{
    return language == InterfaceLanguage::English ? kVersionEnglish : kVersion;
}

std::size_t QtOptionLength(std::span<const std::string_view> arguments, std::size_t i)
{
    std::string_view a = arguments[i];
    if (!a.starts_with('-') || a == "-" || a == "--")
        return 0;
    a.remove_prefix(a.starts_with("--") ? 2 : 1);
    if (Contains(kQtFlags, a))
        return 1;
    const std::size_t equals = a.find('=');
    if (equals != std::string_view::npos && equals > 0)
        return Contains(kQtOptionsWithValue, a.substr(0, equals)) ? 1 : 0;
    if (!Contains(kQtOptionsWithValue, a))
        return 0;
    return i + 1 < arguments.size() ? 2 : 1;
}

bool WantsCommandLine(std::span<const std::string_view> arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view a = arguments[i];
        if (a == "--")
            return false;
        if (Contains(kOptions, a))
            return true;
        // An option neither the program nor Qt knows is refused by the command line, before a display
        // is needed.
        if (a.starts_with('-') && a != "-") {
            const std::size_t taken = QtOptionLength(arguments, i);
            if (taken == 0)
                return true;
            i += taken - 1;
        }
    }
    return false;
}

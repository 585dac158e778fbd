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

constexpr std::string_view kVersion = "Листовед " LISTOVED_VERSION;

} // namespace

std::string_view HelpText()
{
    return kHelp;
}

std::string_view VersionText()
{
    return kVersion;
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

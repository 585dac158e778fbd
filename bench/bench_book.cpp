#include "bench_book.h"

#include "data/database_file.h"
#include "main_window/main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Male and female forms alternate here and in kFirstNames, and both arrays have even lengths. Keep
// that when adding names: with the odd multipliers in MakeFullBook it gives both parts of a name
// the same gender.
constexpr std::array kSurnames{
    u"Иванов",   u"Петрова",  u"Сидоров", u"Кузнецова", u"Смирнов",  u"Попова",    u"Васильев",  u"Соколова",
    u"Михайлов", u"Новикова", u"Фёдоров", u"Морозова",  u"Волков",   u"Алексеева", u"Лебедев",   u"Семёнова",
    u"Егоров",   u"Павлова",  u"Козлов",  u"Степанова", u"Николаев", u"Орлова",    u"Андреев",   u"Макарова",
    u"Никитин",  u"Захарова", u"Зайцев",  u"Соловьёва", u"Борисов",  u"Яковлева",  u"Григорьев", u"Романова",
};
constexpr std::array kFirstNames{
    u"Александр", u"Мария",    u"Дмитрий", u"Анна",   u"Сергей",  u"Елена",    u"Андрей",
    u"Ольга",     u"Алексей",  u"Татьяна", u"Михаил", u"Наталья", u"Владимир", u"Ирина",
    u"Николай",   u"Светлана", u"Пётр",    u"Юлия",   u"Евгений", u"Людмила",
};
constexpr std::array kStreets{
    u"ул. Садовая",    u"ул. Ленина",    u"пр. Мира",       u"ул. Гагарина",   u"ул. Советская",
    u"ул. Пушкина",    u"Невский пр.",   u"ул. Лесная",     u"ул. Школьная",   u"пер. Почтовый",
    u"ул. Набережная", u"ул. Заводская", u"ул. Молодёжная", u"ш. Энтузиастов", u"ул. Зелёная",
};
constexpr std::array kCities{
    u"Москва", u"Тверь", u"Калуга", u"Рязань", u"Тула", u"Ярославль", u"Псков", u"Вологда",
};
constexpr std::array kJobs{
    u"инженером", u"бухгалтером", u"учителем", u"врачом", u"водителем", u"программистом", u"юристом",
};
constexpr std::array kHobbies{
    u"дача, рыбалка", u"шахматы, книги", u"лыжи, походы", u"кошки, цветы", u"театр, кино", u"футбол",
};

template <typename Array> QString pick(const Array& values, int i)
{
    return QStringView(values[static_cast<std::size_t>(i) % values.size()]).toString();
}

QString twoDigits(int n)
{
    return u"%1"_s.arg(n % 100, 2, 10, QChar(u'0'));
}

} // namespace

std::unique_ptr<RecordTable> MakeFullBook()
{
    auto book = std::make_unique<RecordTable>();
    for (int i = 1; i <= RecordTable::Capacity; ++i) {
        Record& r = (*book)[i];
        // Record 1 takes entries 7 and 3, Соколова Анна; record 2 takes 14 and 6, Лебедев Андрей.
        // With 32 surnames and 20 first names the pairs repeat after 160 records.
        r.Surname = pick(kSurnames, i * 7);
        r.FirstName = pick(kFirstNames, i * 3);
        r.Address = u"%1, д. %2, кв. %3"_s.arg(pick(kStreets, i), QString::number(1 + i % 97),
                                               QString::number(1 + (i * 13) % 240));
        r.Phone = i % 3 == 0
                      ? u"8 (9%1) %2-%3-%4"_s.arg(twoDigits(i), QString::number(100 + i % 900), twoDigits(i * 7),
                                                  twoDigits(i * 11))
                      : u"%1-%2-%3"_s.arg(QString::number(100 + (i * 37) % 900), twoDigits(i * 3), twoDigits(i * 5));
        // The day stays within 1 to 28, so it exists in every month; record 1 gets 02.02.1941.
        r.PersonalData = u"Родился %1.%2.%3 в г. %4, работает %5.\r\nУвлечения: %6.\r\n"
                         u"Звонить после %7:00, лучше в выходные."_s.arg(
                             twoDigits(1 + i % 28), twoDigits(1 + i % 12), QString::number(1940 + i % 60),
                             pick(kCities, i), pick(kJobs, i * 5), pick(kHobbies, i * 11), QString::number(17 + i % 4));
        // A few records with values left empty, as a real book has them.
        if (i % 17 == 0)
            r.Phone.clear();
        if (i % 23 == 0)
            r.PersonalData.clear();
    }
    book->RecordCount = RecordTable::Capacity;
    return book;
}

std::unique_ptr<RecordTable> BookOf(int records, ValueShape shape)
{
    auto book = MakeFullBook();
    for (int i = records + 1; i <= RecordTable::Capacity; ++i)
        (*book)[i] = Record{};
    book->RecordCount = records;
    if (shape == ValueShape::Short)
        return book;
    constexpr qsizetype kLength = 10000;
    // Letters and digits only: between them no line may break.
    constexpr QStringView kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr QStringView kRussianLetters = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    for (int i = 1; i <= records; ++i) {
        Record& r = (*book)[i];
        int field = 0;
        for (QString* value : {&r.Surname, &r.FirstName, &r.Address, &r.Phone, &r.PersonalData}) {
            if (shape == ValueShape::Long) {
                const QString seed = value->isEmpty() ? u"Запись %1 "_s.arg(i) : *value + u' ';
                *value = seed.repeated(kLength / seed.size() + 1).left(kLength);
                continue;
            }
            // The same letters for the same record and field on every call.
            quint32 state = static_cast<quint32>(i * 5 + field++) * 2654435761u + 1;
            const QStringView letters = shape == ValueShape::UnbrokenWord ? kLetters : kRussianLetters;
            QString text(kLength, Qt::Uninitialized);
            for (qsizetype c = 0; c < kLength; ++c) {
                state = state * 1664525u + 1013904223u;
                text[c] = shape == ValueShape::LongWords && c % 26 == 25 ? QChar(u' ')
                                                                          : letters[(state >> 16) % letters.size()];
            }
            *value = text;
        }
    }
    return book;
}

void WriteBenchFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // The flush brings out a write error that buffering could hold back until the file closes,
    // where nothing checks it.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        qFatal("benchmark: cannot write a file of the program folder");
}

BenchProgramFolder::BenchProgramFolder()
{
    if (!dir_.isValid())
        qFatal("benchmark: cannot make a temporary program folder");
    // Every first-run file as shipped, so that no window misses one of its files.
    const QDir shipped(QStringLiteral(LISTOVED_FIRST_RUN_DIR));
    QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = shipped.relativeFilePath(files.next());
        const QString target = dir_.filePath(relative);
        // QFile::copy makes no folders and fails if the target exists, so the path is made first
        // and the files below are written after the copying.
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(files.filePath(), target))
            qFatal("benchmark: cannot copy the first-run files");
    }
    if (!QDir(dir_.path()).mkpath(u"datebase"_s))
        qFatal("benchmark: cannot make a temporary program folder");
    // Written as bytes, not saved: a save would keep the shipped book as a copy of the real day.
    WriteBenchFile(databasePath(), DatabaseBytes(*MakeFullBook(), SaveStyle::Marked));
    WriteBenchFile(dir_.path() + u"/Save"_s, " 0 \r\n");
    WriteBenchFile(dir_.path() + u"/susfile"_s, "No\r\nFalse\r\nFalse\r\nMS Sans Serif\r\nYes\r\n");
    WriteBenchFile(dir_.path() + u"/code"_s, "*\r\n");
    WriteBenchFile(dir_.path() + u"/Manader.my"_s, QByteArray("\r\n").repeated(7));
}

QString BenchProgramFolder::databasePath() const
{
    return dir_.path() + u"/datebase/База.Datebase"_s;
}

void SettleEvents()
{
    // Handling an event may post another, hence several rounds; the fixed count ends them without
    // a test for an empty queue.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void ShowBook(MainWindow& form, const RecordTable& book, int current)
{
    RecordTable& table = form.table();
    table = book;
    table.CurrentIndex = current;
    table.ShowingLastRecord = current == table.RecordCount;
    form.RefillList();
    form.SelectListLine(current - 1);
    if (current > 0) {
        form.ShowRecord();
    } else {
        for (QLineEdit* field : {form.controls().surnameEdit, form.controls().telephoneEdit,
                                 form.controls().firstNameEdit, form.controls().addressEdit})
            field->clear();
        form.controls().personalDataEdit->clear();
    }
    form.UpdateBackButton();
    form.UpdateForwardPicture();
    form.UpdateRecordLabel();
    SettleEvents();
}

#include "data/database_file.h"

#include "data/daily_copies.h"
#include "data/identity_file.h"
#include "data/line_file.h"
#include "errors/app_error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DatabaseFile)
};

// Memory character and file character.
constexpr std::array<std::pair<char16_t, char16_t>, 4> kEscapes{{
    {u'\n', u'~'},
    {u'\r', u'`'},
    {u' ', u'^'},
    {u',', u'&'},
}};

enum class Direction { ToFile, ToMemory };

// What every ASCII character becomes in one direction: its partner in the table, or itself.
template <Direction direction>
constexpr std::array<char16_t, 128> kPartners = [] {
    std::array<char16_t, 128> partners{};
    for (std::size_t c = 0; c < partners.size(); ++c)
        partners[c] = static_cast<char16_t>(c);
    for (auto [memory, file] : kEscapes) {
        if (direction == Direction::ToFile)
            partners[memory] = file;
        else
            partners[file] = memory;
    }
    return partners;
}();

// Every character of one side of the table becomes its partner, in one pass over the text. No
// character is on both sides, so this is what replacing them one kind after another gives.
template <Direction direction> QString swapped(QString text)
{
    const auto partner = [](char16_t c) { return c < kPartners<direction>.size() ? kPartners<direction>[c] : c; };
    const auto first =
        std::find_if(text.cbegin(), text.cend(), [&](QChar c) { return partner(c.unicode()) != c.unicode(); });
    if (first == text.cend())
        return text;
    const qsizetype from = first - text.cbegin();
    QChar* chars = text.data(); // the one copy, when the text is shared
    for (qsizetype i = from; i < text.size(); ++i)
        chars[i] = QChar(partner(chars[i].unicode()));
    return text;
}

QString& fieldOf(Record& r, int block)
{
    switch (block) {
    case 0:
        return r.Surname;
    case 1:
        return r.FirstName;
    case 2:
        return r.Address;
    case 3:
        return r.Phone;
    default:
        return r.PersonalData;
    }
}

const QString& fieldOf(const Record& r, int block)
{
    return fieldOf(const_cast<Record&>(r), block);
}

constexpr int kPersonalDataBlock = 4;
constexpr int kBlocks = 5;

} // namespace

QString EscapePersonalData(QString text)
{
    return swapped<Direction::ToFile>(std::move(text));
}

QString UnescapePersonalData(QString text)
{
    return swapped<Direction::ToMemory>(std::move(text));
}

void ReadDatabaseFile(const QString& path, RecordTable& into, EmptyMarkerRule emptyMarker)
{
    into.clear();
    LineFile::Reader file(path);

    const QString countLine = file.readLine();
    qint64 count = 0;
    const bool number = LineFile::parseNumber(countLine, count);
    const bool tooMany = number ? count > RecordTable::Capacity
                                : !countLine.isEmpty() && std::all_of(countLine.begin(), countLine.end(),
                                                                      [](QChar c) { return c.isDigit(); });
    // A count that cannot be read names the file as well as the line.
    const auto countFailure = [&](int code) {
        AppError e(code, u"count line \"%1\""_s.arg(countLine));
        e.setFilePath(path);
        return e;
    };
    if (!tooMany && (!number || count < 0))
        throw countFailure(ErrorCode::BadRecordCount);
    into.RecordCount = tooMany ? RecordTable::Capacity : static_cast<int>(count);

    for (int block = 0; block < kBlocks; ++block) {
        for (int i = 1; i <= into.RecordCount; ++i) {
            QString value = file.readLine();
            if (value == EmptyMarker && emptyMarker == EmptyMarkerRule::ReadAsEmpty)
                value.clear();
            else if (block == kPersonalDataBlock)
                value = UnescapePersonalData(std::move(value));
            fieldOf(into[i], block) = std::move(value);
        }
        if (tooMany) {
            file.readLine(); // the surname meant for slot 1001: the table has no room for it
            throw countFailure(ErrorCode::SubscriptOutOfRange);
        }
    }
}

QByteArray DatabaseBytes(const RecordTable& table, SaveStyle style)
{
    LineFile::Writer out;
    out.writeNumber(table.RecordCount);
    const bool marked = style == SaveStyle::Marked;
    for (int block = 0; block < kBlocks; ++block) {
        for (int i = 1; i <= table.RecordCount; ++i) {
            const QString& value = fieldOf(table[i], block);
            if (value.isEmpty())
                out.writeLine(marked ? EmptyMarker.toString() : QString());
            else
                out.writeLine(block == kPersonalDataBlock ? EscapePersonalData(value) : value);
        }
    }
    return out.bytes();
}

void DatabaseFile::Load(RecordTable& table)
{
    damaged_ = false;
    try {
        ReadDatabaseFile(path_, table);
    } catch (const AppError&) {
        // A folder at the path is no damaged file: there is nothing to keep, and saving names it (77).
        damaged_ = QFileInfo(path_).isFile();
        // What was read stays in the table, and is an entry like any other until the next save.
        IdentityFile::Apply(table, IdentityFile::PathBeside(path_));
        throw;
    }
    IdentityFile::Apply(table, IdentityFile::PathBeside(path_));
}

void DatabaseFile::Save(const RecordTable& table, SaveStyle style)
{
    const QByteArray bytes = DatabaseBytes(table, style);
    if (damaged_)
        keepDamagedFile();
    // The day's copy is a net under the save, never a condition of it: its failure is told only
    // beside a failure of the save itself.
    bool copied = true;
    try {
        DailyCopies::KeepBeforeSave(path_, bytes, today_());
    } catch (const AppError&) {
        copied = false;
    }
    try {
        LineFile::replaceFile(path_, bytes);
    } catch (AppError& e) {
        if (!copied) {
            const QString note =
                Texts::tr("Копию базы за этот день тоже не удалось записать в папку «%1».").arg(DailyCopies::Folder);
            e.setNote(e.note().isEmpty() ? note : e.note() + u' ' + note);
        }
        throw;
    }
    // After the book. An identity file that cannot be written fails the save as the book would, and
    // stays as it was: the next load gives the entries it no longer matches new identities, never
    // another entry's.
    IdentityFile::Write(table, IdentityFile::PathBeside(path_));
}

void DatabaseFile::KeepDamagedFile(AppError& loadError)
{
    if (!damaged_)
        return;
    QString note;
    try {
        keepDamagedFile();
        note = Texts::tr("Файл базы, который не удалось прочитать целиком, сохранён без изменений как: %1")
                   .arg(QDir::toNativeSeparators(QDir::cleanPath(damagedCopy_)));
    } catch (const AppError&) {
        note = Texts::tr("Копию этого файла под другим именем сохранить не удалось; пока её нет, программа не запишет "
                         "базу поверх него.");
    }
    loadError.setNote(loadError.note().isEmpty() ? note : loadError.note() + u' ' + note);
}

void DatabaseFile::keepDamagedFile()
{
    const QFileInfo info(path_);
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyy-MM-dd hh-mm-ss"_s);
    QString copy;
    for (int n = 1;; ++n) {
        const QString suffix = n == 1 ? QString() : u" %1"_s.arg(n);
        copy = info.dir().filePath(
            u"%1 (повреждена %2%3).%4"_s.arg(info.completeBaseName(), stamp, suffix, info.suffix()));
        if (!QFileInfo::exists(copy))
            break;
    }
    QFile source(path_);
    if (!source.open(QIODevice::ReadOnly))
        throw FileError(ErrorCode::FileAccessError, path_);
    LineFile::replaceFile(copy, source.readAll());
    damaged_ = false;
    damagedCopy_ = copy;
}

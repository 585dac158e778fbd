#include "data/identity_file.h"

#include "data/database_file.h"
#include "data/line_file.h"
#include "errors/app_error.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <optional>

using namespace Qt::StringLiterals;

namespace IdentityFile {
namespace {

constexpr QStringView kSuffix = u"uid";
constexpr qsizetype kFingerprintLength = 16;
constexpr QByteArrayView kOrganisationMark = "org";
// Far above what 1000 lines hold; a larger file is no identity file of this program.
constexpr qint64 kFileLimit = 16 * 1024 * 1024;

// A value as a load of the database file gives it back: the empty marker read as empty and, outside
// the personal data (whose line breaks and blanks the file escapes), an LF written as a blank and the
// blanks around it dropped. The book holds only characters its file keeps (the entry fields, the
// import and the load see to that), so the text itself stands for the file's bytes, and the common
// value is hashed where it lies, without a copy.
QStringView loadedText(const QString& value, bool personalData, QString& changed)
{
    QStringView text = value;
    if (!personalData) {
        if (text.contains(u'\n')) {
            changed = value;
            text = changed.replace(u'\n', u' ');
        }
        while (text.startsWith(u' '))
            text = text.sliced(1);
        while (text.endsWith(u' '))
            text.chop(1);
    }
    return text == EmptyMarker ? QStringView() : text;
}

QString revisionText(const QDateTime& revised)
{
    return revised.isValid() ? RevisionTime(revised).toString(Qt::ISODate) : QString();
}

struct Line {
    EntryIdentity identity;
    QByteArray fingerprint;
};

bool isFingerprint(QByteArrayView text)
{
    return text.size() == kFingerprintLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The last time lineOf read: the lines of one import or merge share it.
struct ReadTime {
    QByteArray text;
    QDateTime time;
    bool valid = false;
};

// A line as Bytes writes it; nothing for any other.
std::optional<Line> lineOf(QByteArrayView bytes, ReadTime& last)
{
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    const QList<QByteArrayView> parts = [&] {
        QList<QByteArrayView> out;
        qsizetype start = 0;
        for (qsizetype tab = bytes.indexOf('\t'); tab >= 0; tab = bytes.indexOf('\t', start)) {
            out << bytes.sliced(start, tab - start);
            start = tab + 1;
        }
        out << bytes.sliced(start);
        return out;
    }();
    if (parts.size() < 3 || parts.size() > 4 || !isFingerprint(parts[2]) ||
        (parts.size() == 4 && parts[3] != kOrganisationMark))
        return std::nullopt;
    Line line;
    line.identity.uid = QString::fromUtf8(parts[0]);
    if (!IsKeepableUid(line.identity.uid) || line.identity.uid.toUtf8() != parts[0])
        return std::nullopt;
    if (!parts[1].isEmpty() && parts[1] != last.text) {
        const QString text = QString::fromLatin1(parts[1]);
        last.text = parts[1].toByteArray();
        last.time = QDateTime::fromString(text, Qt::ISODate);
        last.valid = last.time.isValid() && revisionText(last.time) == text;
        last.time = RevisionTime(last.time);
    }
    if (!parts[1].isEmpty()) {
        if (!last.valid)
            return std::nullopt;
        line.identity.revised = last.time;
    }
    line.fingerprint = parts[2].toByteArray();
    line.identity.organisation = parts.size() == 4;
    return line;
}

} // namespace

QString PathBeside(const QString& databasePath)
{
    return LineFile::pathBeside(databasePath, kSuffix);
}

namespace {

// Fingerprint with a hash made once for all the records of a load or a save: a hash of its own for
// each record and the hexadecimal digits of the whole digest cost a fifth of the work at a start.
QByteArray fingerprint(QCryptographicHash& hash, const Record& r)
{
    hash.reset();
    int field = 0;
    for (const QString* value : {&r.Surname, &r.FirstName, &r.Address, &r.Phone, &r.PersonalData}) {
        QString changed;
        const QStringView text = loadedText(*value, ++field == 5, changed);
        // Each value prefixed by its length, so that no two records share what is hashed.
        char length[24];
        char* end = std::to_chars(length, length + sizeof length - 1, static_cast<long long>(text.size())).ptr;
        *end++ = ':';
        hash.addData(QByteArrayView(length, end - length));
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    }
    return QByteArray::fromRawData(hash.resultView().data(), kFingerprintLength / 2).toHex();
}

} // namespace

QByteArray Fingerprint(const Record& r)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    return fingerprint(hash, r);
}

QByteArray Bytes(const RecordTable& table)
{
    QByteArray out;
    // The entries of one import or merge share their time: each time is written out once.
    QDateTime shownTime;
    QByteArray shown;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int i = 1; i <= table.RecordCount; ++i) {
        const Record& r = table[i];
        if (i == 1 || r.Identity.revised != shownTime || r.Identity.revised.isValid() != shownTime.isValid()) {
            shownTime = r.Identity.revised;
            shown = revisionText(shownTime).toLatin1();
        }
        out += r.Identity.uid.toUtf8() + '\t' + shown + '\t' + fingerprint(hash, r);
        if (r.Identity.organisation)
            out += '\t' + kOrganisationMark.toByteArray();
        out += '\n';
    }
    return out;
}

void Apply(RecordTable& table, const QByteArray& bytes)
{
    QList<std::optional<Line>> lines;
    ReadTime last;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        lines << lineOf(QByteArrayView(bytes).sliced(start, end - start), last);
        start = end + 1;
    }
    const int count = table.RecordCount;
    // Made when first compared: with no lines to compare with (no file yet) none is made at all.
    QList<QByteArray> fingerprints(count + 1);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto fingerprintOf = [&](int i) -> const QByteArray& {
        if (fingerprints[i].isEmpty())
            fingerprints[i] = fingerprint(hash, table[i]);
        return fingerprints[i];
    };
    QList<const Line*> taken(count + 1, nullptr);
    QList<bool> used(lines.size(), false);
    // An entry whose values match the line in its own place keeps that line's identity.
    for (int i = 1; i <= count; ++i) {
        const qsizetype at = i - 1;
        if (at < lines.size() && lines[at] && lines[at]->fingerprint == fingerprintOf(i)) {
            taken[i] = &*lines[at];
            used[at] = true;
        }
    }
    // The entries that moved take the lines of their values not taken yet, equal values in order.
    QHash<QByteArray, QList<qsizetype>> free;
    for (qsizetype at = 0; at < lines.size(); ++at)
        if (lines[at] && !used[at])
            free[lines[at]->fingerprint] << at;
    for (int i = 1; i <= count && !free.isEmpty(); ++i) {
        if (taken[i])
            continue;
        const auto it = free.find(fingerprintOf(i));
        if (it != free.end() && !it->isEmpty())
            taken[i] = &*lines[it->takeFirst()];
    }
    QSet<QString> uids;
    uids.reserve(count);
    for (int i = 1; i <= count; ++i) {
        EntryIdentity& identity = table[i].Identity;
        identity = taken[i] && !uids.contains(taken[i]->identity.uid) ? taken[i]->identity : EntryIdentity{};
        if (identity.uid.isEmpty())
            identity.uid = NewEntryUid();
        uids.insert(identity.uid);
    }
}

void Apply(RecordTable& table, const QString& path)
{
    QByteArray bytes;
    try {
        LineFile::UserFile file = LineFile::readUserFile(path, kFileLimit);
        if (file.refusal == LineFile::UserFile::Refusal::None)
            bytes = std::move(file.bytes);
    } catch (const AppError&) {
        // Missing or unreadable: every entry gets a new identity, and the start goes on.
    }
    Apply(table, bytes);
}

void Write(const RecordTable& table, const QString& path)
{
    LineFile::replaceFile(path, Bytes(table));
}

} // namespace IdentityFile

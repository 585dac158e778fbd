#include "sync/sync_state.h"

#include "data/line_file.h"
#include "errors/app_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace SyncStateFile {
namespace {

constexpr QStringView kSuffix = u"sync";
constexpr int kFormat = 1;
// 1000 cards with photos of some hundred kilobytes each, in base64; a larger file is no state of ours.
constexpr qint64 kFileLimit = 512 * 1024 * 1024;

QByteArray bytesOf(const QJsonValue& value)
{
    return value.toString().toLatin1();
}

} // namespace

QString PathBeside(const QString& databasePath)
{
    return LineFile::pathBeside(databasePath, kSuffix);
}

QByteArray Bytes(const SyncState& state)
{
    QJsonArray entries;
    // In the order of the UIDs, so that the same state always writes the same bytes.
    QStringList uids = state.entries.keys();
    uids.sort();
    for (const QString& uid : uids) {
        const SyncedEntry& e = state.entries[uid];
        entries.append(QJsonObject{{u"uid"_s, uid},
                                   {u"href"_s, e.href},
                                   {u"etag"_s, QString::fromLatin1(e.etag)},
                                   {u"fingerprint"_s, QString::fromLatin1(e.fingerprint)},
                                   {u"card"_s, QString::fromLatin1(e.card.toBase64())}});
    }
    return QJsonDocument(QJsonObject{{u"format"_s, kFormat},
                                     {u"addressBook"_s, state.addressBook.toString(QUrl::FullyEncoded)},
                                     {u"syncToken"_s, QString::fromLatin1(state.syncToken.toBase64())},
                                     {u"entries"_s, entries}})
        .toJson(QJsonDocument::Indented);
}

SyncState Parse(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || root.value(u"format"_s).toInt() != kFormat)
        return {};
    SyncState state;
    state.addressBook = QUrl(root.value(u"addressBook"_s).toString(), QUrl::StrictMode);
    state.syncToken = QByteArray::fromBase64(bytesOf(root.value(u"syncToken"_s)));
    for (const QJsonValue& value : root.value(u"entries"_s).toArray()) {
        const QJsonObject o = value.toObject();
        const QString uid = o.value(u"uid"_s).toString();
        SyncedEntry e;
        e.href = o.value(u"href"_s).toString();
        e.etag = bytesOf(o.value(u"etag"_s));
        e.fingerprint = bytesOf(o.value(u"fingerprint"_s));
        const auto card =
            QByteArray::fromBase64Encoding(bytesOf(o.value(u"card"_s)), QByteArray::AbortOnBase64DecodingErrors);
        // An entry without its address or its card cannot be compared nor patched: a damaged file.
        if (uid.isEmpty() || e.href.isEmpty() || !card || state.entries.contains(uid))
            return {};
        e.card = *card;
        state.entries.insert(uid, e);
    }
    if (!state.addressBook.isValid())
        return {};
    return state;
}

SyncState Read(const QString& path, const QUrl& addressBook)
{
    try {
        const LineFile::UserFile file = LineFile::readUserFile(path, kFileLimit);
        if (file.refusal != LineFile::UserFile::Refusal::None)
            return SyncState{addressBook, {}, {}};
        SyncState state = Parse(file.bytes);
        if (state.addressBook == addressBook)
            return state;
    } catch (const AppError&) {
        // Missing or unreadable: never synchronised.
    }
    return SyncState{addressBook, {}, {}};
}

void Write(const SyncState& state, const QString& path)
{
    LineFile::replaceFile(path, Bytes(state));
}

} // namespace SyncStateFile

// A server's card of any bytes patched with a change of the book's entry: nothing is thrown or read
// out of bounds, and a change of nothing the card says gives the card back byte for byte.

#include "sync/card_patch.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray card(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QDateTime moment(QDate(2027, 1, 2), QTime(10, 30), Qt::UTC);
    Record synced = CardRecord(card).value_or(Record{});
    if (PatchedCard(card, synced, synced, moment) != card)
        std::abort();
    Record now = synced;
    now.Phone = QStringLiteral("+7 912 555-99-99");
    now.PersonalData = QStringLiteral("Эл. почта: new@example.org\r\n") + synced.PersonalData;
    now.Surname.chop(1);
    const QByteArray patched = PatchedCard(card, synced, now, moment);
    // The patched card is read again as any card from a server would be.
    (void)CardRecord(patched);
    (void)ChangedProperties(synced, now);
    return 0;
}

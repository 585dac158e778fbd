// "Manader.my": seven lines read into the owner card, saved by the card, read back to the same card
// (and the greeting's first name is the card's); a second save writes the same bytes. And the other
// way: a card of values from the input, saved, reads back as exactly that card.

#include "data/owner_file.h"
#include "fuzz_support.h"

namespace {

void cardOfTheInputReadsBack(const uint8_t* data, size_t size)
{
    const QStringList values = Fuzz::lineValues(data, size, OwnerLines.size());
    OwnerInfo card;
    for (size_t i = 0; i < OwnerLines.size(); ++i)
        card.*OwnerLines[i] = values.at(static_cast<qsizetype>(i));
    WriteOwnerFile(Fuzz::savedFile(), card);
    OwnerInfo back;
    Fuzz::readBack([&](const QString& path) { ReadOwnerFile(path, back); }, Fuzz::savedBytes());
    Fuzz::require(back == card, "a saved card reads back as another card");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cardOfTheInputReadsBack(data, size);
    const QString input = Fuzz::inputFile(data, size);
    OwnerInfo owner;
    try {
        ReadOwnerFile(input, owner);
    } catch (const AppError&) {
        return 0;
    }
    Fuzz::require(ReadOwnerFirstName(input) == owner.FirstName, "the greeting reads another first name");

    WriteOwnerFile(Fuzz::savedFile(), owner);
    const QByteArray bytes = Fuzz::savedBytes();
    Fuzz::requireLines(bytes, 7);
    OwnerInfo again;
    Fuzz::readBack([&](const QString& path) { ReadOwnerFile(path, again); }, bytes);
    Fuzz::require(again == owner, "the owner card reads back otherwise");
    WriteOwnerFile(Fuzz::savedFile(), again);
    Fuzz::require(Fuzz::savedBytes() == bytes, "saving the card again writes other bytes");
    return 0;
}

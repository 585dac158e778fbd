// A CSV file imported into an empty book, and books exported as CSV and imported back.

#include "fuzz_contacts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return Fuzz::fuzzContactsReader(data, size, ContactsFormat::Csv);
}

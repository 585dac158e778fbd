#pragma once

// The address book in memory: 1000 numbered slots of five text fields and an identity, the count of records in use,
// the record the main window shows, and whether the entry fields show the stored last record or the
// empty form for a new one. Everything else (files, widgets) is built around this value type.

#include "data/entry_identity.h"

#include <QString>

#include <array>

struct Record {
    QString Surname;
    QString FirstName;
    QString Address;
    QString Phone;
    // Lines are separated by CR LF, as on disk after unescaping.
    QString PersonalData;
    // Travels with the record wherever it moves; empty for a record not yet given one.
    EntryIdentity Identity = {};

    // Equal values: the identity is not one of them, so that a stored edit and a record read back
    // compare by what the book holds.
    bool operator==(const Record& other) const
    {
        return Surname == other.Surname && FirstName == other.FirstName && Address == other.Address &&
               Phone == other.Phone && PersonalData == other.PersonalData;
    }
};

class RecordTable {
public:
    static constexpr int Capacity = 1000;

    // Slot i, 1 <= i <= Capacity. Any other index throws AppError 9 and touches nothing.
    Record& operator[](int slot);
    const Record& operator[](int slot) const;

    // Surname, two blanks, telephone of slot i (same bounds as operator[]).
    QString ListLine(int slot) const;
    // Whether line is ListLine(slot), without building it.
    bool IsListLine(int slot, QStringView line) const;

    // Every slot back to the empty text, counters to an empty book.
    void clear();

    int RecordCount = 0;
    int CurrentIndex = 0;
    bool ShowingLastRecord = false;

private:
    static void checkSlot(int slot);

    std::array<Record, Capacity> slots_{};
};

// The UIDs of records 1..RecordCount.
QSet<QString> UidsOf(const RecordTable& table);

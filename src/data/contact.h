#pragma once

// Import and export of other address books' files, in layers:
//   vcard_reader, csv_reader   bytes -> Contact (what the file says, decoded)
//   contact                    Contact -> Record (which of it lands in which of the five fields)
//   contacts_transfer          the book's own rules on the values, the import into a RecordTable, the export
//   vcard_writer, csv_writer   RecordTable -> bytes

#include "data/record_table.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <bitset>

// A telephone number or an address with the words it goes under in personal data.
struct ContactValue {
    QString value;
    QString label;
    // 1 is the most preferred; 0 when the file does not say.
    int preference = 0;
};

struct ContactItem {
    QString label;
    QString value;
};

// What an entry of a file held that the book has no place for, each kind known once an entry.
enum class Dropped { Photo, Logo, Sound, Key, UnknownExtension };
inline constexpr int DroppedKinds = 5;
using DroppedSet = std::bitset<DroppedKinds>;

// One entry of another address book. Texts are decoded; a line break is CR LF.
struct Contact {
    QString family;
    QString given;
    QString additional;
    QString organisation;
    QString formattedName;
    QList<ContactValue> addresses;
    QList<ContactValue> phones;
    // E-mail, birthday, title and the like, in the order of the file.
    QList<ContactItem> items;
    QStringList notes;
    DroppedSet dropped;
    // The card's own UID and REV; empty and invalid when it has none (a CSV row never has).
    QString uid;
    QDateTime revised;
};

// What a reader found: the entries, or the line (counted from 1) at which the file stops making sense.
// A table none of whose headers names a column the reader knows has that line as unreadableLine and
// noKnownColumn set.
struct ContactList {
    QList<Contact> contacts;
    int unreadableLine = 0;
    bool noKnownColumn = false;
};

// The five fields of an entry, before the book's rules on characters:
// - Surname: the family name; with neither a family nor a given name, the organisation, else the
//   formatted name.
// - FirstName: the given name and the additional names.
// - Address, Phone: the preferred one, else the first.
// - PersonalData: the other numbers and addresses, the organisation (unless it is the surname), the
//   card's own formatted name when FormattedNameKept, the items, then the notes, one a line.
// The four single-line fields get their line breaks replaced: ", " in the address, a blank elsewhere.
// The identity is the card's UID and REV as they are.
Record ContactRecord(const Contact& contact);

// Whether the formatted name says what the entry's names do not, and so is kept as the line
// "Полное имя: ..." for the export to write back: when the organisation became the surname and the
// formatted name differs from it, or when it has a word the given, additional and family names lack
// ("Иванов Иван" and "Иван Иванов" for Иван Иванович Иванов say nothing more; "Ваня" does). A name
// shown without its patronymic is no reason for a line, nor for a second entry when a file imported
// before is imported again.
bool FormattedNameKept(const Contact& contact);

// The words a telephone of these kinds goes under ("Рабочий телефон", "Мобильный телефон", ...).
struct PhoneKinds {
    bool work = false, home = false, cell = false, fax = false, pager = false;
};
QString PhoneLabel(PhoneKinds kinds);
QString AddressLabel(bool work, bool home);

// A number written with a pause before its extension, as phones' vCard 2.1 writes it ("+74955550123p115",
// "...,115", "...w115"), as "+74955550123 доб. 115", the form a telephone URI's ";ext=115" takes; others
// as they are.
QString PhoneWithExtension(const QString& number);

// The label of a file's groups (vCard CATEGORIES, a contact service's group column).
inline constexpr QStringView GroupsLabel = u"Группы";

// "12.04.1985" for the ISO forms a file writes a date in ("1985-04-12", "19850412", "--0412", with a
// time after it); the text as it is otherwise.
QString BirthdayText(const QString& date);

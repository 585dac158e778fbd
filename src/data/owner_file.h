#pragma once

// "Manader.my" holds the owner's own details, one line file of seven values in the order of the owner
// window's boxes. Values are free single-line texts, stored as they are.

#include <QString>

#include <array>

struct OwnerInfo {
    QString Surname;
    QString FirstName;
    QString Address;
    QString HomePhone;
    QString WorkPhone;
    QString PassportData;
    QString InsurancePolicy;

    friend bool operator==(const OwnerInfo&, const OwnerInfo&) = default;
};

// The fields in the order of the file's lines (and of the owner window's boxes).
inline constexpr std::array<QString OwnerInfo::*, 7> OwnerLines = {
    &OwnerInfo::Surname,   &OwnerInfo::FirstName,    &OwnerInfo::Address,         &OwnerInfo::HomePhone,
    &OwnerInfo::WorkPhone, &OwnerInfo::PassportData, &OwnerInfo::InsurancePolicy,
};

// Fills owner from the file, blanks trimmed. Throws 53/76 when it is missing (owner left empty) and 62
// when it has fewer than seven lines, with the fields of the lines before the end filled.
void ReadOwnerFile(const QString& path, OwnerInfo& owner);
// Line 2 alone, for the greeting of the password prompt. Throws 53/76, and 62 below two lines.
QString ReadOwnerFirstName(const QString& path);

void WriteOwnerFile(const QString& path, const OwnerInfo& owner);

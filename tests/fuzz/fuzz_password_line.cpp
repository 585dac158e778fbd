// The password line: whatever the line, it is never taken for a protected password unless it is
// exactly the program's form. A line that claims the form and does not parse is refused (63) by both
// the parser and the check of a typed password; one that parses formats back to itself and matches
// only its own password. Rounds are capped at the fewest allowed, so that a check stays quick.

#include "data/password_hash.h"
#include "fuzz_support.h"

#include <QRegularExpression>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The one form a protected line may have, spelled out apart from the parser.
const QRegularExpression kExactForm(uR"(^\$pbkdf2-sha256\$[1-9][0-9]{3,7}\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43}$)"_s);

bool refused(const std::function<void()>& body)
{
    try {
        body();
    } catch (const AppError& error) {
        Fuzz::require(error.code() == ErrorCode::BadPasswordFile, "a bad password line fails with another code");
        return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!IsProtectedForm(line)) {
        Fuzz::require(!line.startsWith(u"$pbkdf2"_s, Qt::CaseInsensitive), "a line claiming the form is read as plain");
        Fuzz::require(PasswordMatches(line, line), "a plain line does not match itself");
        return 0;
    }
    ProtectedPassword parsed;
    if (refused([&] { parsed = ParseProtectedPassword(line); })) {
        Fuzz::require(refused([&] { PasswordMatches(u"x"_s, line); }), "a refused line is checked as a password");
        return 0;
    }
    Fuzz::require(kExactForm.match(line).hasMatch(), "a line not in the exact form parses");
    Fuzz::require(FormatProtectedPassword(parsed) == line, "a parsed line formats to another line");

    // A match and a mismatch, on a key made for a password of the input at the fewest rounds.
    parsed.Rounds = PasswordHash::kMinRounds;
    const QString password = line.right(8);
    parsed.Key = Pbkdf2HmacSha256(password.toUtf8(), parsed.Salt, parsed.Rounds, PasswordHash::kKeyBytes);
    const QString quick = FormatProtectedPassword(parsed);
    Fuzz::require(PasswordMatches(password, quick), "a protected line does not match its password");
    Fuzz::require(!PasswordMatches(password + u'x', quick), "a protected line matches another password");
    Fuzz::require(!PasswordMatches(quick, quick), "a protected line matches itself as text");
    return 0;
}

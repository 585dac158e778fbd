#include "data/owner_file.h"
#include "data/password_file.h"
#include "data/password_hash.h"
#include "errors/app_error.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// QTest carries table columns in QVariant, which needs this declaration. It has to stand outside
// any namespace and before the first addColumn<OwnerInfo>.
Q_DECLARE_METATYPE(OwnerInfo)

namespace {

// Salt "0123456789abcdef", 1000 rounds, key of the UTF-8 bytes of "пароль" (computed apart from OpenSSL).
const QString kKnownSalt = u"MDEyMzQ1Njc4OWFiY2RlZg"_s;
const QString kKnownKey = u"K2lNcecyyirtMcRrmsrKITw50FJj2YD0MqcgBz61dPc"_s;
// 86 characters: 15 for the marker, 5 for the rounds and a dollar, 22 for the salt, 1 for a
// dollar, 43 for the key. 1000 rounds is the lowest count the parser accepts, so comparing with
// this line is quick.
const QString kKnownLine = u"$pbkdf2-sha256$1000$"_s + kKnownSalt + u'$' + kKnownKey;

// Unpadded Base64 fixes the field widths: a 16-byte salt is 128 bits, so 22 characters of 6 bits,
// and a 32-byte key is 256 bits, so 43. The group captures the rounds.
const QRegularExpression kProtectedLine(uR"(^\$pbkdf2-sha256\$(\d+)\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43}$)"_s);

} // namespace

// QTest runs the private slots in the order declared and calls a slot ending in _data first, to
// fill the table of its namesake. A slot without such a partner runs once.
class TestPasswordAndOwnerFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pbkdf2KnownAnswers_data();
    void pbkdf2KnownAnswers();
    void protectedFormMatchesOnlyItsPassword_data();
    void protectedFormMatchesOnlyItsPassword();
    void writingUsesSixHundredThousandRounds();
    void comparingWithStoredLine_data();
    void comparingWithStoredLine();
    void protectedLineParsing_data();
    void protectedLineParsing();
    void readingPasswordFile_data();
    void readingPasswordFile();
    void boxTextLandsInCode_data();
    void boxTextLandsInCode();
    void wipingOverwritesTheLastHolder();
    void ownerFileBytes_data();
    void ownerFileBytes();
    void ownerReadFailures_data();
    void ownerReadFailures();
    void ownerFirstName_data();
    void ownerFirstName();
    void firstRunFiles();
};

// The length of the expected key is also the length asked for. HMAC-SHA256 yields 32 bytes a
// block, so 64 bytes need two blocks, 32 exactly one and 16 only part of one.
void TestPasswordAndOwnerFiles::pbkdf2KnownAnswers_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<QByteArray>("key");

    QTest::newRow("RFC 7914: passwd, salt, 1 round, 64 bytes")
        << QByteArray("passwd") << QByteArray("salt") << 1
        << QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                               "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    QTest::newRow("RFC 7914: Password, NaCl, 80000 rounds, 64 bytes")
        << QByteArray("Password") << QByteArray("NaCl") << 80000
        << QByteArray::fromHex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                               "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    QTest::newRow("password, salt, 4096 rounds, 32 bytes")
        << QByteArray("password") << QByteArray("salt") << 4096
        << QByteArray::fromHex("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    // 40 bytes are one whole block and 8 bytes of the second, so a wrong block counter or a wrong
    // cut shows in the last 16 hex digits.
    QTest::newRow("long password and salt, 40 bytes over two blocks")
        << QByteArray("passwordPASSWORDpassword") << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
        << QByteArray::fromHex("348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
    // Without the explicit lengths QByteArray would stop at the NUL, and the row would test "pass"
    // and "sa" instead.
    QTest::newRow("NUL bytes inside password and salt")
        << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096
        << QByteArray::fromHex("89b69d0516f829893c696226650a8687");
}

void TestPasswordAndOwnerFiles::pbkdf2KnownAnswers()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, rounds);
    QFETCH(QByteArray, key);
    QCOMPARE(Pbkdf2HmacSha256(password, salt, rounds, key.size()).toHex(), key.toHex());
}

// Each password comes with near misses that must be refused. Trimming, shortening or ignoring case
// before hashing would let one of them through.
void TestPasswordAndOwnerFiles::protectedFormMatchesOnlyItsPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("others");

    QTest::newRow("Cyrillic") << u"пароль"_s << QStringList{u"Пароль"_s, u"пароль "_s, u"паро"_s, {}};
    QTest::newRow("three blanks") << u"   "_s << QStringList{u"  "_s, u"    "_s, {}, u"*"_s};
    QTest::newRow("outside the code page") << u"Zoë😀中"_s << QStringList{u"Zo???"_s, u"Zoë"_s};
    QTest::newRow("the marker itself") << u"$pbkdf2-sha256$"_s << QStringList{u"$pbkdf2-sha256"_s, {}};
    // 200 letters of two bytes make 400 bytes, past the 64-byte block above which HMAC-SHA256
    // hashes its key first. The 201-letter neighbour would match if the text were cut at a fixed
    // length.
    QTest::newRow("long password") << QString(200, u'я') << QStringList{QString(199, u'я'), QString(201, u'я')};
}

void TestPasswordAndOwnerFiles::protectedFormMatchesOnlyItsPassword()
{
    QFETCH(QString, password);
    QFETCH(QStringList, others);

    const QString line = ProtectPassword(password, 1000);
    const auto m = kProtectedLine.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    QCOMPARE(m.captured(1), u"1000"_s);
    QVERIFY(PasswordMatches(password, line));
    for (const QString& other : others)
        QVERIFY2(!PasswordMatches(other, line), qPrintable(other));

    // The same password must give a different line each time, because the salt is new. Both lines
    // still match, since the salt is read back from the line itself.
    const QString again = ProtectPassword(password, 1000);
    QVERIFY(again != line);
    QVERIFY(PasswordMatches(password, again));
}

// Leaves out the rounds argument and so checks the default. captured(1) is empty when the pattern
// does not match, so a malformed line fails here too.
void TestPasswordAndOwnerFiles::writingUsesSixHundredThousandRounds()
{
    const QString line = ProtectPassword(u"секрет"_s);
    QCOMPARE(kProtectedLine.match(line).captured(1), u"600000"_s);
    QVERIFY(PasswordMatches(u"секрет"_s, line));
}

void TestPasswordAndOwnerFiles::comparingWithStoredLine_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");

    QTest::newRow("protected: its password") << kKnownLine << u"пароль"_s << true;
    QTest::newRow("protected: another case") << kKnownLine << u"Пароль"_s << false;
    // The entry is hashed like other text and not compared with the stored line, so knowing the
    // line is not enough to match it.
    QTest::newRow("protected: the stored line itself") << kKnownLine << kKnownLine << false;
    QTest::newRow("protected: empty entry") << kKnownLine << QString() << false;
    QTest::newRow("plain: same text") << u"Секрет 1"_s << u"Секрет 1"_s << true;
    QTest::newRow("plain: case counts") << u"Секрет 1"_s << u"секрет 1"_s << false;
    QTest::newRow("plain: blank counts") << u"Секрет 1"_s << u"Секрет 1 "_s << false;
    QTest::newRow("plain: prefix is not enough") << u"Секрет 1"_s << u"Секрет"_s << false;
    QTest::newRow("plain: empty entry") << u"Секрет 1"_s << QString() << false;
    QTest::newRow("plain: empty stored value matches an empty entry") << QString() << QString() << true;
    QTest::newRow("plain: empty stored value refuses any text") << QString() << u" "_s << false;
    // The claim to the protected form is "$pbkdf2" at the very start. Without the 2, or with a
    // letter in front, the text is a plain password and must match itself.
    QTest::newRow("plain: a dollar line short of the claim") << u"$pbkdf"_s << u"$pbkdf"_s << true;
    QTest::newRow("plain: the claim inside, not at the start") << u"x$pbkdf2"_s << u"x$pbkdf2"_s << true;
    const QString lone1 = u"a"_s + QChar(0xD800);
    const QString lone2 = u"a"_s + QChar(0xD801);
    // Lone surrogates have no UTF-8 form, and both would become the same replacement there. The
    // plain comparison must therefore work on the QString itself, or these two different texts
    // would count as equal.
    QTest::newRow("plain: lone surrogates are not alike") << lone1 << lone2 << false;
    QTest::newRow("plain: the same lone surrogate") << lone1 << lone1 << true;
}

void TestPasswordAndOwnerFiles::comparingWithStoredLine()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    QCOMPARE(PasswordMatches(typed, stored), matches);
}

// Only the first two rows are well formed. The others expect BadPasswordFile, and the 0 in their
// rounds column is not read. Both limits are inclusive: 1000 and 10000000 pass, 999 and 10000001
// do not.
void TestPasswordAndOwnerFiles::protectedLineParsing_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rounds");

    const QString m = u"$pbkdf2-sha256$"_s;
    const QString salt = kKnownSalt;
    const QString key = kKnownKey;
    const int bad = ErrorCode::BadPasswordFile;

    QTest::newRow("well formed") << kKnownLine << 0 << 1000;
    QTest::newRow("most rounds allowed") << m + u"10000000$"_s + salt + u'$' + key << 0 << 10000000;
    QTest::newRow("marker alone") << m << bad << 0;
    QTest::newRow("key missing") << m + u"1000$"_s + salt << bad << 0;
    QTest::newRow("key field empty") << m + u"1000$"_s + salt + u'$' << bad << 0;
    QTest::newRow("salt and key missing") << m + u"1000"_s << bad << 0;
    QTest::newRow("extra field") << m + u"1000$"_s + salt + u'$' + key + u"$x"_s << bad << 0;
    QTest::newRow("rounds empty") << m + u'$' + salt + u'$' + key << bad << 0;
    QTest::newRow("rounds below 1000") << m + u"999$"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("rounds zero") << m + u"0$"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("rounds above 10000000") << m + u"10000001$"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("rounds past 64 bits") << m + u"99999999999999999999999$"_s + salt + u'$' + key << bad << 0;
    // Only plain ASCII digits count as rounds. A general number parser may take a sign, an
    // exponent or surrounding blanks, so such forms have rows of their own.
    QTest::newRow("rounds with a sign") << m + u"+1000$"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("rounds negative") << m + u"-1000$"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("rounds in exponent form") << m + u"1e6$"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("rounds with a blank") << m + u"1000 $"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("rounds in Arabic-Indic digits") << m + u"١٠٠٠$"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("salt padded") << m + u"1000$"_s + salt + u"==$"_s + key << bad << 0;
    QTest::newRow("key padded") << m + u"1000$"_s + salt + u'$' + key + u'=' << bad << 0;
    QTest::newRow("salt in URL-safe alphabet") << m + u"1000$MDEyMzQ1Njc4OWFiY2Rl_g$"_s + key << bad << 0;
    QTest::newRow("salt with a non-ASCII letter") << m + u"1000$MDEyMzQ1Njc4OWFiY2RlЖg$"_s + key << bad << 0;
    // 22 characters carry 132 bits for 128 bits of salt, so the last 4 must be zero. The final "h"
    // has the value 33, binary 100001, while "g" is 32, binary 100000. Accepting both would give
    // one salt two spellings.
    QTest::newRow("salt with stray low bits") << m + u"1000$MDEyMzQ1Njc4OWFiY2RlZh$"_s + key << bad << 0;
    QTest::newRow("salt of 15 bytes") << m + u"1000$AAECAwQFBgcICQoLDA0O$"_s + key << bad << 0;
    QTest::newRow("salt empty") << m + u"1000$$"_s + key << bad << 0;
    // 42 characters decode to 31 bytes and the 44 of the next row to 33, so the size check is
    // tried on both sides of 32.
    QTest::newRow("key of 31 bytes") << m + u"1000$"_s + salt + u"$AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHg"_s << bad
                                     << 0;
    QTest::newRow("key of 33 bytes") << m + u"1000$"_s + salt + u"$AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8g"_s
                                     << bad << 0;
    // A lenient Base64 decoder skips characters it does not know, and this blank would then vanish
    // unnoticed.
    QTest::newRow("blank inside the key")
        << m + u"1000$"_s + salt + u'$' + key.left(20) + u' ' + key.mid(20) << bad << 0;
    // Parsed and written back, 01000 would come out as 1000. Refusing leading zeros keeps a single
    // text for each set of values.
    QTest::newRow("rounds with a leading zero") << m + u"01000$"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("rounds with leading zeros only") << m + u"0000$"_s + salt + u'$' + key << bad << 0;
    // The claim is recognised in any letter case, but the marker itself is accepted only in lower
    // case. Such a line is reported as damaged and not taken for a plain password.
    QTest::newRow("marker in upper case") << u"$PBKDF2-SHA256$1000$"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("marker capitalised") << u"$Pbkdf2-sha256$1000$"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("another digest") << u"$pbkdf2-sha512$1000$"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("no digest") << u"$pbkdf2$1000$"_s + salt + u'$' + key << bad << 0;
    QTest::newRow("the claim alone") << u"$pbkdf2"_s << bad << 0;
    QTest::newRow("the claim in upper case, then text") << u"$PBKDF2 секрет"_s << bad << 0;
}

// IsProtectedForm must say yes to the malformed lines as well, because it judges the claim and not
// the rest. The comparison and the file reader must then fail with the same code as the parser.
void TestPasswordAndOwnerFiles::protectedLineParsing()
{
    QFETCH(QString, line);
    QFETCH(int, code);
    QFETCH(int, rounds);

    QVERIFY(IsProtectedForm(line));
    ProtectedPassword parsed;
    QCOMPARE(codeOf([&] { parsed = ParseProtectedPassword(line); }), code);
    if (code == 0) {
        QCOMPARE(parsed.Rounds, rounds);
        QCOMPARE(parsed.Salt, QByteArray("0123456789abcdef"));
        // Formatting must rebuild the very same line. The return that follows also keeps the row
        // of 10000000 rounds cheap: it is parsed, but no key is derived for it.
        QCOMPARE(FormatProtectedPassword(parsed), line);
        return;
    }
    // The comparison fails with the code instead of answering false, so a caller can tell a
    // damaged line from a wrong password.
    QCOMPARE(codeOf([&] { PasswordMatches(u"пароль"_s, line); }), code);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"code"_s);
    writeFile(path, line.toUtf8() + "\r\n");
    QCOMPARE(codeOf([&] { ReadPasswordFile(path); }), code);
}

void TestPasswordAndOwnerFiles::readingPasswordFile_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "<none>": no file; "<no folder>": folder removed
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("code");

    QTest::newRow("no password") << QByteArray("*\r\n") << u"*"_s << 0;
    QTest::newRow("blanks around the mark") << QByteArray("  *  \r\n") << u"*"_s << 0;
    QTest::newRow("only the first line counts") << QByteArray("*\r\nSecret\r\n") << u"*"_s << 0;
    QTest::newRow("plain password of an earlier version") << cp1251(u"Пароль 7\r\n") << u"Пароль 7"_s << 0;
    QTest::newRow("without a final line end") << QByteArray("Secret") << u"Secret"_s << 0;
    QTest::newRow("protected form") << kKnownLine.toLatin1() + "\r\n" << kKnownLine << 0;
    QTest::newRow("empty first line") << QByteArray("\r\n*\r\n") << QString() << 0;
    QTest::newRow("empty file") << QByteArray() << QString() << int(ErrorCode::InputPastEnd);
    QTest::newRow("missing file") << QByteArray("<none>") << QString() << int(ErrorCode::FileNotFound);
    QTest::newRow("missing folder") << QByteArray("<no folder>") << QString() << int(ErrorCode::PathNotFound);
    QTest::newRow("protected form cut short") << (kKnownLine.left(40)).toLatin1() + "\r\n"
                                              << QString() << int(ErrorCode::BadPasswordFile);
}

void TestPasswordAndOwnerFiles::readingPasswordFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    QFETCH(int, code);

    QTemporaryDir dir;
    // The file sits in a subfolder so that its folder can be deleted while the temporary folder
    // around it stays.
    QDir(dir.path()).mkdir(u"sub"_s);
    const QString path = dir.filePath(u"sub/code"_s);
    if (bytes == "<no folder>")
        QDir(dir.filePath(u"sub"_s)).removeRecursively();
    else if (bytes != "<none>")
        writeFile(path, bytes);

    QString read;
    QCOMPARE(codeOf([&] { read = ReadPasswordFile(path); }), code);
    QCOMPARE(read, line);
}

void TestPasswordAndOwnerFiles::wipingOverwritesTheLastHolder()
{
    QByteArray bytes = u"пароль"_s.toUtf8();
    const char* where = bytes.constData();
    WipeSecret(bytes);
    QCOMPARE(bytes.constData(), where);
    // The wipe writes zeros and keeps the length: six Cyrillic letters take two bytes each in
    // UTF-8, hence 12.
    QCOMPARE(bytes, QByteArray(12, '\0'));

    QString text = u"Секрет"_s;
    // A string made with the _s literal points at static read-only data. detach() gives it a
    // buffer of its own that can be overwritten.
    text.detach();
    WipeSecret(text);
    QCOMPARE(text, QString(6, QChar(0)));

    // A shared buffer belongs to another holder too; the copy the wipe would make holds nothing secret.
    const QByteArray kept("secret");
    // This copies no bytes: both arrays now share one buffer, so overwriting it would destroy the
    // text of the other holder.
    QByteArray shared = kept;
    WipeSecret(shared);
    QCOMPARE(kept, QByteArray("secret"));
    QCOMPARE(shared.constData(), kept.constData());
}

// Four entries mean no password: nothing, one blank, two blanks and a lone asterisk. Three blanks,
// or an asterisk with anything beside it, are a real password.
void TestPasswordAndOwnerFiles::boxTextLandsInCode_data()
{
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("protectedForm");

    QTest::newRow("empty box stores no password") << QString() << false;
    QTest::newRow("one blank stores no password") << u" "_s << false;
    QTest::newRow("two blanks store no password") << u"  "_s << false;
    QTest::newRow("an asterisk stores no password") << u"*"_s << false;
    QTest::newRow("three blanks are a password") << u"   "_s << true;
    QTest::newRow("blank and asterisk are a password") << u" *"_s << true;
    QTest::newRow("two asterisks are a password") << u"**"_s << true;
    QTest::newRow("Cyrillic password") << u"Мой пароль"_s << true;
}

void TestPasswordAndOwnerFiles::boxTextLandsInCode()
{
    QFETCH(QString, boxText);
    QFETCH(bool, protectedForm);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"code"_s);
    // The old content is 39 bytes, while the asterisk with its line end is 3. If writing did not
    // cut the file, the old tail would remain and the byte comparison would fail.
    writeFile(path, cp1251(u"Старый пароль, который длиннее нового\r\n"));
    WritePasswordFile(path, PasswordLineFor(boxText, 1000));

    const QByteArray bytes = fileBytes(path);
    if (!protectedForm) {
        QCOMPARE(bytes, QByteArray("*\r\n"));
        return;
    }
    QVERIFY2(bytes.endsWith("\r\n"), bytes.constData());
    const QString line = QString::fromLatin1(bytes.chopped(2));
    QVERIFY2(kProtectedLine.match(line).hasMatch(), bytes.constData());
    QCOMPARE(ReadPasswordFile(path), line);
    QVERIFY(PasswordMatches(boxText, line));
    // Once a real password is stored, the asterisk and the empty entry must not match, although in
    // the box both stand for no password.
    QVERIFY(!PasswordMatches(u"*"_s, line));
    QVERIFY(!PasswordMatches(QString(), line));
}

// Seven values make seven lines in code page 1251, each ended by CRLF. The value read back has its
// own column because reading trims blanks that writing keeps.
void TestPasswordAndOwnerFiles::ownerFileBytes_data()
{
    QTest::addColumn<OwnerInfo>("owner");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<OwnerInfo>("readBack");

    const OwnerInfo full{u"Иванова"_s,
                         u"Мария"_s,
                         u"ул. Садовая, 5, кв. 12"_s,
                         u"+7 (495) 012-34-56"_s,
                         u"0012345"_s,
                         u"45 06 № 000123, выдан 01.02.2003"_s,
                         u"0000123456789012"_s};
    QTest::newRow("comma in the address, leading zeros, plus sign, sixteen digits")
        << full
        << cp1251(u"Иванова\r\nМария\r\nул. Садовая, 5, кв. 12\r\n+7 (495) 012-34-56\r\n0012345\r\n"
                  u"45 06 № 000123, выдан 01.02.2003\r\n0000123456789012\r\n")
        << full;
    QTest::newRow("empty boxes are empty lines") << OwnerInfo{} << QByteArray("\r\n").repeated(7) << OwnerInfo{};
    // The first line end is the empty surname. Of the six after the name, one ends its own line
    // and five are the remaining empty fields.
    QTest::newRow("first name alone") << OwnerInfo{{}, u"Пётр"_s, {}, {}, {}, {}, {}}
                                      << "\r\n" + cp1251(u"Пётр") + QByteArray("\r\n").repeated(6)
                                      << OwnerInfo{{}, u"Пётр"_s, {}, {}, {}, {}, {}};
    QTest::newRow("blanks around a value are written but not read back")
        << OwnerInfo{u"  Петров "_s, {}, {}, {}, {}, {}, u" 1 "_s}
        << cp1251(u"  Петров \r\n\r\n\r\n\r\n\r\n\r\n 1 \r\n") << OwnerInfo{u"Петров"_s, {}, {}, {}, {}, {}, u"1"_s};
}

void TestPasswordAndOwnerFiles::ownerFileBytes()
{
    QFETCH(OwnerInfo, owner);
    QFETCH(QByteArray, bytes);
    QFETCH(OwnerInfo, readBack);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Manader.my"_s);
    writeFile(path, cp1251(u"старый\r\n").repeated(9));
    WriteOwnerFile(path, owner);
    QCOMPARE(fileBytes(path), bytes);

    // Some fields hold old text beforehand, so an empty line has to clear its field and not just
    // be skipped.
    OwnerInfo back{u"прежний"_s, u"прежний"_s, {}, {}, {}, {}, u"прежний"_s};
    ReadOwnerFile(path, back);
    QCOMPARE(back, readBack);
}

void TestPasswordAndOwnerFiles::ownerReadFailures_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "<none>": no file; "<no folder>": folder removed
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("missing file") << QByteArray("<none>") << int(ErrorCode::FileNotFound) << QStringList(7);
    QTest::newRow("missing folder") << QByteArray("<no folder>") << int(ErrorCode::PathNotFound) << QStringList(7);
    QTest::newRow("empty file") << QByteArray() << int(ErrorCode::InputPastEnd) << QStringList(7);
    QTest::newRow("two lines keep surname and first name")
        << cp1251(u"Иванов\r\nИван\r\n") << int(ErrorCode::InputPastEnd)
        << QStringList{u"Иванов"_s, u"Иван"_s, {}, {}, {}, {}, {}};
    QTest::newRow("six lines keep all but the policy")
        << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n") << int(ErrorCode::InputPastEnd)
        << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, {}};
    QTest::newRow("seven lines without a final line end")
        << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng") << 0
        << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s};
    QTest::newRow("lines past the seventh are ignored")
        << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n") << 0
        << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s};
}

void TestPasswordAndOwnerFiles::ownerReadFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(QStringList, values);

    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"sub"_s);
    const QString path = dir.filePath(u"sub/Manader.my"_s);
    if (bytes == "<no folder>")
        QDir(dir.filePath(u"sub"_s)).removeRecursively();
    else if (bytes != "<none>")
        writeFile(path, bytes);

    // Every field starts with old text. The expected values are empty even for a missing file, so
    // the reader must clear the owner also when there is nothing to open.
    OwnerInfo owner{u"прежний"_s, u"прежний"_s, u"прежний"_s, u"прежний"_s, u"прежний"_s, u"прежний"_s, u"прежний"_s};
    QCOMPARE(codeOf([&] { ReadOwnerFile(path, owner); }), code);
    QStringList read;
    // OwnerLines holds pointers to members in the order of the file's lines, so the collected list
    // lines up with the expected values.
    for (QString OwnerInfo::*field : OwnerLines)
        read << owner.*field;
    QCOMPARE(read, values);
}

void TestPasswordAndOwnerFiles::ownerFirstName_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "<none>": no file
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("firstName");

    QTest::newRow("seven lines") << cp1251(u"Иванова\r\n Мария \r\nадрес\r\n\r\n\r\n\r\n\r\n") << 0 << u"Мария"_s;
    QTest::newRow("two lines are enough") << cp1251(u"Иванова\r\nМария\r\n") << 0 << u"Мария"_s;
    QTest::newRow("seven empty lines greet nobody") << QByteArray("\r\n").repeated(7) << 0 << QString();
    QTest::newRow("one line") << cp1251(u"Иванова\r\n") << int(ErrorCode::InputPastEnd) << QString();
    QTest::newRow("empty file") << QByteArray() << int(ErrorCode::InputPastEnd) << QString();
    QTest::newRow("missing file") << QByteArray("<none>") << int(ErrorCode::FileNotFound) << QString();
}

void TestPasswordAndOwnerFiles::ownerFirstName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(QString, firstName);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Manader.my"_s);
    if (bytes != "<none>")
        writeFile(path, bytes);
    QString read;
    QCOMPARE(codeOf([&] { read = ReadOwnerFirstName(path); }), code);
    QCOMPARE(read, firstName);
}

// The ready program folder starts without a password and greets nobody, so a first start opens the
// address book at once and shows no error window.
void TestPasswordAndOwnerFiles::firstRunFiles()
{
    const QString folder = QStringLiteral(LISTOVED_FIRST_RUN_FILES);
    QCOMPARE(fileBytes(folder + u"/code"_s), QByteArray("*\r\n"));
    // Seven empty lines read as an owner with empty fields and code 0; a file too short for them
    // would end in InputPastEnd.
    QCOMPARE(fileBytes(folder + u"/Manader.my"_s), QByteArray("\r\n").repeated(7));
}

// This macro starts a QCoreApplication, which is enough for code without windows. The .moc include
// below is needed because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestPasswordAndOwnerFiles)
#include "tst_password_and_owner_files.moc"

// Writes the Windows-1251 tables of the line files from Qt's own converter, at build time, so that the
// program reads and writes its files without loading the converter (and the ICU data behind it):
//   - kToUnicode: the character each of the 256 bytes reads as;
//   - kFromUnicode: the characters that a byte reads as and that the converter writes back as that
//     very byte, with their byte, in character order. 0x98, which the code page leaves undefined,
//     reads as U+0098 and goes back to 0x98 in Qt, and so it does in the table.
//
//   make_cp1251_table <output.cpp>

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cp1251_table <output.cpp>\n");
        return 2;
    }
    QStringDecoder decoder("windows-1251");
    QStringEncoder encoder("windows-1251");
    if (!decoder.isValid() || !encoder.isValid()) {
        std::fprintf(stderr, "make_cp1251_table: Qt has no Windows-1251 converter\n");
        return 1;
    }
    QByteArray out = "// Made by make_cp1251_table from Qt's Windows-1251 converter. Do not edit.\n\n"
                     "#include \"data/cp1251_table.h\"\n\nnamespace Cp1251 {\n\nconst char16_t kToUnicode[256] = {";
    std::vector<std::pair<char16_t, int>> back;
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, static_cast<char>(b));
        const QString c = decoder.decode(byte);
        // A byte the converter reads as anything but one character would read as a replacement.
        const char16_t u = c.size() == 1 ? c.front().unicode() : char16_t(0xFFFD);
        out +=
            (b % 8 == 0 ? "\n    " : " ") + QByteArray("0x") + QByteArray::number(u, 16).rightJustified(4, '0') + ',';
        if (c.size() == 1 && !c.front().isSurrogate() && QByteArray(encoder.encode(c)) == byte)
            back.emplace_back(u, b);
    }
    std::sort(back.begin(), back.end());
    if (back.size() != 256) {
        std::fprintf(stderr, "make_cp1251_table: %zu bytes do not go back to themselves\n", 256 - back.size());
        return 1;
    }
    out += "\n};\n\nconst Pair kFromUnicode[256] = {";
    for (std::size_t i = 0; i < back.size(); ++i)
        out += (i % 6 == 0 ? "\n    " : " ") + QByteArray("{0x") +
               QByteArray::number(back[i].first, 16).rightJustified(4, '0') + ", 0x" +
               QByteArray::number(back[i].second, 16).rightJustified(2, '0') + "},";
    out += "\n};\n\n} // namespace Cp1251\n";

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "make_cp1251_table: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

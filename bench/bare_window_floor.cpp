// The first frame under a real window system of a bare main window of the same kind as the program's:
// a menu bar, five line edits, a text box and a list with uniform item sizes holding the book of a
// program folder, read from its file. It is the floor that the program's own first frame
// (listoved_first_frame) is measured against, and it links Qt alone, so it pays none of the
// program's costs. Prints a line as FirstPaint reports it and ends.
//
//   bare_window_floor <program-folder>

#include "first_paint.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The letters of Windows-1251 a book holds, without a converter: А..я, Ё and ё; any other byte as in
// Latin-1. Enough for a floor, which must not pay for a code-page converter either.
QString cyrillic(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = b >= 0xC0   ? QChar(char16_t(0x0410 + b - 0xC0))
                 : b == 0xA8 ? QChar(u'Ё')
                 : b == 0xB8 ? QChar(u'ё')
                             : QChar(char16_t(b));
    }
    return text;
}

QStringList readBook(const QString& folder)
{
    QFile file(folder + u"/datebase/База.Datebase"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bare: cannot read the book\n");
        std::exit(1);
    }
    QStringList lines;
    for (const QByteArrayView line : file.readAll().split('\n'))
        lines << cyrillic(line.endsWith('\r') ? line.chopped(1) : line).trimmed();
    return lines;
}

int bare(QApplication& app, const QString& folder, const StartTimes& times)
{
    const QStringList book = readBook(folder);
    const int n = book.value(0).toInt();
    if (n < 1 || book.size() < 1 + 5 * n) {
        std::fprintf(stderr, "bare: the book is not whole\n");
        return 1;
    }
    const auto field = [&](int block, int record) { return book[1 + block * n + record]; };

    QMainWindow window;
    for (const QString& menu : {u"Файл"_s, u"Люди"_s, u"Позвонить"_s, u"Ячейка"_s, u"Сервис"_s, u"Помощь"_s})
        window.menuBar()->addMenu(menu)->addAction(menu);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    QLineEdit* edits[5];
    for (QLineEdit*& edit : edits)
        layout->addWidget(edit = new QLineEdit);
    for (int block = 0; block < 4; ++block)
        edits[block]->setText(field(block, 0));
    auto* text = new QTextEdit;
    QString personal = field(4, 0);
    personal.replace(u'~', u'\n').remove(u'`').replace(u'^', u' ').replace(u'&', u',');
    text->setPlainText(personal);
    layout->addWidget(text);
    auto* list = new QListWidget;
    list->setUniformItemSizes(true);
    QStringList lines;
    lines.reserve(n);
    for (int i = 0; i < n; ++i)
        lines << field(0, i) + u"  "_s + field(3, i);
    list->addItems(lines);
    list->setCurrentRow(0);
    layout->addWidget(list);
    window.setCentralWidget(central);
    window.resize(640, 420);
    window.show();

    FirstPaint watch(list->viewport(), "bare", times);
    giveUpLater("bare");
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    const StartTimes times;
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_window_floor <program-folder>\n");
        return 2;
    }
    return bare(app, QString::fromLocal8Bit(argv[1]), times);
}

// Every window of the program, opened in Ukrainian and in English as the desktop's language, shows no
// text of the program still in Russian: none of the source texts lupdate lists in the code is shown
// as it is where its translation differs, and in English no Cyrillic letter is left but in the book's
// own words and the file names that stay.

#include "data/interface_language.h"
#include "support/every_window.h"
#include "support/language_scope.h"
#include "support/program_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

using Opener = std::function<QWidget*(ProgramFixture&)>;

// A text of the program's code as lupdate lists it.
struct SourceText {
    QByteArray context;
    QString source;
    QByteArray disambiguation;
    bool numerus = false;
};

// What a control shows: where and what.
struct Shown {
    QString control;
    QString what;
    QString text;
};

// The numbers whose plural forms cover every form of the three languages.
constexpr int kPluralSamples[] = {1, 2, 5};

// The words of the books, owner cards and files the every-window rows write, and the file names the
// program shows as they are on disk: they stay Cyrillic in English. The longer ones first, so that a
// name is taken out whole before its parts.
const QStringList kStayingWords = {
    u"Москва, ул. Лесная, д. 5"_s,
    u"Мобильный телефон: +7 903 000-00-01"_s,
    u"Эл. почта: vetrov@example.ru"_s,
    u"ул. Лесная, 5"_s,
    u"Ветров Олег"_s,
    u"Ветров"_s,
    u"Аров"_s,
    u"Боров"_s,
    u"Олег"_s,
    u"Иванова"_s,
    u"Мария"_s,
    u"Справка.txt"_s,
    u"База.Datebase"_s,
};

// The text of the element the reader is at, with the characters lupdate writes as <byte value="xd"/>.
QString ElementText(QXmlStreamReader& xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == "byte"_L1) {
                const QStringView value = xml.attributes().value("value"_L1);
                bool ok = false;
                const uint code = value.startsWith(u'x') ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok, 10);
                if (ok)
                    text += QChar(char16_t(code));
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// The messages of a catalogue; `error` says why it could not be read whole.
QList<SourceText> ReadSourceTexts(const QString& file, QString& error)
{
    QList<SourceText> texts;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return texts;
    }
    QXmlStreamReader xml(&in);
    QByteArray context;
    SourceText text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == "name"_L1)
            context = ElementText(xml).toUtf8();
        else if (xml.name() == "message"_L1)
            text = {context, {}, {}, xml.attributes().value("numerus"_L1) == "yes"_L1};
        else if (xml.name() == "source"_L1)
            text.source = ElementText(xml);
        else if (xml.name() == "comment"_L1)
            text.disambiguation = ElementText(xml).toUtf8();
        else if (xml.name() == "translation"_L1)
            texts << text;
    }
    if (xml.hasError())
        error = xml.errorString();
    return texts;
}

// A text with its arguments as a pattern of what it shows once they are filled in; none for a text
// of arguments alone, which any text would match.
QRegularExpression ShownPattern(const QString& text)
{
    static const QRegularExpression argument(u"%L?(\\d{1,2}|n)"_s);
    QString pattern;
    QString literal;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : argument.globalMatch(text)) {
        literal += text.mid(at, m.capturedStart() - at);
        pattern += QRegularExpression::escape(text.mid(at, m.capturedStart() - at));
        pattern += m.captured(1) == "n"_L1 ? u"-?\\d+"_s : u".*"_s;
        at = m.capturedEnd();
    }
    literal += text.mid(at);
    pattern += QRegularExpression::escape(text.mid(at));
    if (!std::any_of(literal.cbegin(), literal.cend(), [](QChar c) { return c.isLetter(); }))
        return {};
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// A source text as the program shows it in Russian (its plural forms included) and as it is
// translated in the language under test.
struct Translated {
    QString source;
    QList<QRegularExpression> translated;
};

// The source texts whose translation differs, found by what they show in Russian: whole, or for a
// text with arguments, by its pattern.
struct RussianTexts {
    QHash<QString, qsizetype> whole;
    // The translations of the language: a text that is one is not Russian left over, though it may
    // read as another context's source (a Ukrainian word spelt as a Russian one).
    QSet<QString> translations;
    QList<std::pair<QRegularExpression, qsizetype>> patterns;
    QList<Translated> texts;

    // The source text that `shown` is still the Russian of, or none.
    const Translated* find(const QString& shown) const
    {
        const auto stillRussian = [this, &shown](qsizetype i) -> const Translated* {
            const auto& translated = texts.at(i).translated;
            const bool isTranslation = std::any_of(translated.cbegin(), translated.cend(),
                                                   [&shown](const QRegularExpression& p) {
                                                       return p.match(shown).hasMatch();
                                                   });
            return isTranslation ? nullptr : &texts.at(i);
        };
        if (translations.contains(shown))
            return nullptr;
        if (const auto w = whole.constFind(shown); w != whole.cend())
            if (const Translated* t = stillRussian(*w))
                return t;
        for (const auto& [pattern, i] : patterns)
            if (pattern.match(shown).hasMatch())
                if (const Translated* t = stillRussian(i))
                    return t;
        return nullptr;
    }
};

bool HasArguments(const QString& text)
{
    static const QRegularExpression argument(u"%L?(\\d{1,2}|n)"_s);
    return text.contains(argument);
}

RussianTexts Translations(const QList<SourceText>& sources, const QTranslator& russian, const QTranslator& language)
{
    RussianTexts all;
    for (const SourceText& s : sources) {
        QStringList russianForms{s.source};
        QStringList forms;
        for (int n : kPluralSamples) {
            const int count = s.numerus ? n : -1;
            russianForms << russian.translate(s.context, s.source.toUtf8(), s.disambiguation, count);
            forms << language.translate(s.context, s.source.toUtf8(), s.disambiguation, count);
        }
        russianForms.removeAll(QString());
        russianForms.removeDuplicates();
        forms.removeAll(QString());
        forms.removeDuplicates();
        for (const QString& form : std::as_const(forms))
            if (!HasArguments(form))
                all.translations.insert(form);
        if (forms == russianForms)
            continue; // the same in both languages ("Листовед" in Ukrainian)
        Translated t{s.source, {}};
        for (const QString& form : std::as_const(forms))
            if (const QRegularExpression p = ShownPattern(form); !p.pattern().isEmpty())
                t.translated << p;
        const qsizetype index = all.texts.size();
        all.texts << t;
        for (const QString& form : std::as_const(russianForms)) {
            if (!HasArguments(form))
                all.whole.insert(form, index);
            else if (QRegularExpression p = ShownPattern(form); !p.pattern().isEmpty())
                all.patterns.append({p, index});
        }
    }
    return all;
}

QString ControlName(const QObject* o)
{
    return u"%1 (%2)"_s.arg(o->objectName().isEmpty() ? u"unnamed"_s : o->objectName(),
                            QString::fromLatin1(o->metaObject()->className()));
}

void AddText(QList<Shown>& out, const QObject* o, const QString& what, const QString& text)
{
    if (!text.trimmed().isEmpty())
        out << Shown{ControlName(o), what, text};
}

// What an action's tooltip is when none was set: its text without the accelerator and the dots.
QString DefaultToolTip(QString text)
{
    text.remove(u"..."_s);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u'&')
            text.remove(i, 1);
    return text.trimmed();
}

void AddActions(QList<Shown>& out, const QString& where, const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString name = action->objectName().isEmpty() ? u"«%1»"_s.arg(action->text()) : action->objectName();
        const QString control = where + u" › "_s + name + u" (QAction)"_s;
        out << Shown{control, u"text"_s, action->text()};
        if (action->toolTip() != DefaultToolTip(action->text()))
            out << Shown{control, u"tooltip"_s, action->toolTip()};
        out << Shown{control, u"status tip"_s, action->statusTip()};
        if (QMenu* menu = action->menu()) {
            if (menu->title() != action->text())
                out << Shown{control, u"menu title"_s, menu->title()};
            AddActions(out, control, menu->actions());
        }
    }
}

// The texts a user reads in the window, and a screen reader says, on every control the window
// shows, its menus and their commands included; the texts a user types are not among them.
QList<Shown> ShownTexts(QWidget* window)
{
    QList<Shown> out;
    AddText(out, window, u"title"_s, window->windowTitle());
    QList<QWidget*> widgets{window};
    widgets << window->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(widgets)) {
        if (w != window && (w->isWindow() || !w->isVisibleTo(window)))
            continue;
        AddText(out, w, u"tooltip"_s, w->toolTip());
        AddText(out, w, u"status tip"_s, w->statusTip());
        AddText(out, w, u"what's this"_s, w->whatsThis());
        AddText(out, w, u"accessible name"_s, w->accessibleName());
        AddText(out, w, u"accessible description"_s, w->accessibleDescription());
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w)) {
            AddText(out, w, u"name said"_s, iface->text(QAccessible::Name));
            AddText(out, w, u"description said"_s, iface->text(QAccessible::Description));
        }
        if (auto* label = qobject_cast<QLabel*>(w))
            AddText(out, w, u"text"_s, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            AddText(out, w, u"text"_s, button->text());
        if (auto* status = qobject_cast<QStatusBar*>(w))
            AddText(out, w, u"message"_s, status->currentMessage());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            AddText(out, w, u"title"_s, box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            AddText(out, w, u"placeholder"_s, edit->placeholderText());
        if (auto* edit = qobject_cast<QTextEdit*>(w)) {
            AddText(out, w, u"placeholder"_s, edit->placeholderText());
            if (edit->isReadOnly())
                AddText(out, w, u"text"_s, edit->toPlainText());
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            AddText(out, w, u"placeholder"_s, edit->placeholderText());
            if (edit->isReadOnly())
                AddText(out, w, u"text"_s, edit->toPlainText());
        }
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                AddText(out, w, u"item %1"_s.arg(i), combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                AddText(out, w, u"tab %1"_s.arg(i), tabs->tabText(i));
                AddText(out, w, u"tab %1's tooltip"_s.arg(i), tabs->tabToolTip(i));
            }
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i) {
                AddText(out, w, u"heading %1"_s.arg(i),
                        header->model()->headerData(i, header->orientation(), Qt::DisplayRole).toString());
                AddText(out, w, u"heading %1's tooltip"_s.arg(i),
                        header->model()->headerData(i, header->orientation(), Qt::ToolTipRole).toString());
            }
        AddActions(out, ControlName(w), w->actions());
    }
    return out;
}

// The text with each part a source text may fill whole: the text, and each of its lines.
QStringList Pieces(const QString& text)
{
    QStringList pieces{text};
    if (text.contains(u'\n'))
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
            pieces << line << line.trimmed();
    pieces << text.trimmed();
    pieces.removeDuplicates();
    return pieces;
}

bool HasCyrillic(QString text)
{
    for (const QString& word : kStayingWords)
        text.remove(word);
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

} // namespace

class TestTranslatedWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void noTextLeftInRussian_data();
    void noTextLeftInRussian();

private:
    QList<SourceText> sources_;
};

// The source texts as lupdate lists them in the code now, the way tools/update_translations does.
void TestTranslatedWindows::initTestCase()
{
    QTemporaryDir list;
    QVERIFY(list.isValid());
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(u"bash"_s, {QStringLiteral(LISTOVED_SOURCE_DIR "/tools/update_translations"), u"--list"_s,
                              list.path()});
    QVERIFY(lupdate.waitForFinished(120'000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());
    const QStringList parts = QDir(list.path()).entryList({u"*.ts"_s}, QDir::Files);
    QVERIFY2(!parts.isEmpty(), "lupdate listed no part of the program");
    for (const QString& part : parts) {
        QString error;
        sources_ << ReadSourceTexts(list.filePath(part), error);
        QVERIFY2(error.isEmpty(), qPrintable(part + u": "_s + error));
    }
    QVERIFY2(!sources_.isEmpty(), "lupdate listed no text of the program");
    qInfo("%lld source texts in %lld parts", qint64(sources_.size()), qint64(parts.size()));
}

void TestTranslatedWindows::noTextLeftInRussian_data()
{
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<Opener>("open");
    for (const auto& [code, language] :
         {std::pair{"uk", InterfaceLanguage::Ukrainian}, std::pair{"en", InterfaceLanguage::English}})
        for (const WindowOpening& w : EveryWindow())
            QTest::addRow("%s (%s)", w.tag, code) << language << Opener(w.open);
}

void TestTranslatedWindows::noTextLeftInRussian()
{
    QFETCH(InterfaceLanguage, language);
    QFETCH(Opener, open);
    const LanguageScope scope(language);
    QTranslator russian;
    QVERIFY(russian.load(u":/translations/listoved_ru.qm"_s));
    QTranslator catalogue;
    QVERIFY(catalogue.load(u":/translations/listoved_"_s + LanguageCode(language) + u".qm"_s));
    const RussianTexts translations = Translations(sources_, russian, catalogue);

    ProgramFixture fx;
    QWidget* client = open(fx);
    QVERIFY(client);
    QWidget* window = client->window();
    QVERIFY(window->isVisible());
    const QList<Shown> shown = ShownTexts(window);
    QVERIFY(!shown.isEmpty());

    // One line a text of a control, with every way the control shows it.
    QStringList problems;
    QHash<QString, QStringList> ways;
    for (const Shown& s : shown) {
        if (s.text.trimmed().isEmpty())
            continue;
        QString problem;
        for (const QString& piece : Pieces(s.text))
            if (const Translated* t = translations.find(piece)) {
                problem = u"the untranslated «%1»"_s.arg(t->source);
                break;
            }
        if (problem.isEmpty() && language == InterfaceLanguage::English && HasCyrillic(s.text))
            problem = u"Cyrillic letters"_s;
        if (problem.isEmpty())
            continue;
        const QString control = s.control == ControlName(window) ? u"the window"_s : s.control;
        const QString line = u"%1 › %2: «%3» is %4"_s.arg(ControlName(window), control, s.text, problem);
        if (!ways.contains(line))
            problems << line;
        if (!ways[line].contains(s.what))
            ways[line] << s.what;
    }
    for (const QString& problem : std::as_const(problems))
        qWarning().noquote() << problem + u" (%1)"_s.arg(ways.value(problem).join(u", "_s));
    QVERIFY2(problems.isEmpty(), qPrintable(u"%1 texts left in Russian"_s.arg(problems.size())));
}

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translated_windows.moc"

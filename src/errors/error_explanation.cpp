#include "errors/error_explanation.h"

#include "data/program_files.h"
#include "errors/app_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ErrorExplanation)
};

// What "Пропустить" leads to depends on who writes the failed file next.
enum class FileKind {
    None,         // no file failed
    KeptInMemory, // the book (its folder's copies too) and the view settings: saved again, at the latest on exit
    OwnWindow,    // a program file written only when its window stores it
    Other,        // a file of the user's: a picture, a client card, an export
};

struct FailedFile {
    FileKind kind = FileKind::None;
    // The caption of the window that writes an OwnWindow file (ErrorExplanation's text).
    const char* window = nullptr;
};

FailedFile classify(const QString& path, const QString& programFolder)
{
    if (path.isEmpty())
        return {};
    if (programFolder.isEmpty())
        return {FileKind::Other, {}};
    const QString file = QDir::cleanPath(path);
    const auto own = [&](QStringView relative) { return file == QDir::cleanPath(programFolder + u'/' + relative); };
    const QString bookFolder = QFileInfo(QDir::cleanPath(programFolder + u'/' + ProgramFiles::Database)).path();
    if (own(ProgramFiles::Database) || own(ProgramFiles::ViewSettings) || file.startsWith(bookFolder + u'/'))
        return {FileKind::KeptInMemory, {}};
    //: the captions of the windows Пароль, О пользователе, Параметры сохранения, Фон рабочего стола
    const std::array<std::pair<QStringView, const char*>, 4> windows{{
        {ProgramFiles::Password, QT_TRANSLATE_NOOP("ErrorExplanation", "Пароль")},
        {ProgramFiles::Owner, QT_TRANSLATE_NOOP("ErrorExplanation", "О пользователе")},
        {ProgramFiles::AutosaveSetting, QT_TRANSLATE_NOOP("ErrorExplanation", "Параметры сохранения")},
        {ProgramFiles::Background, QT_TRANSLATE_NOOP("ErrorExplanation", "Фон рабочего стола")},
    }};
    for (const auto& [relative, window] : windows)
        if (own(relative))
            return {FileKind::OwnWindow, window};
    return {FileKind::Other, {}};
}

QString advice(const FailedFile& file)
{
    const QString close = Texts::tr("Кнопка «Закрыть» завершает программу без сохранения.");
    switch (file.kind) {
    case FileKind::None:
        return Texts::tr("Нажмите «Пропустить», чтобы продолжить работу. ") + close;
    case FileKind::KeptInMemory:
        // A file that could not be saved stays as it was (it is replaced whole or not at all), and the
        // table is still in memory: carrying on loses nothing, closing loses what was not saved.
        return Texts::tr(
                   "Нажмите «Пропустить», чтобы продолжить работу: изменения останутся в памяти программы, и их можно "
                   "будет сохранить позже, например при выходе. ") +
               close;
    case FileKind::OwnWindow:
        return Texts::tr(
                   "Нажмите «Пропустить», чтобы продолжить работу. Сама программа этот файл позже не запишет: когда "
                   "причина будет устранена, сохраните его ещё раз в окне «%1». ")
                   .arg(QCoreApplication::translate("ErrorExplanation", file.window)) +
               close;
    case FileKind::Other:
        return Texts::tr(
                   "Нажмите «Пропустить», чтобы продолжить работу: книга в памяти программы не затронута, а действие с "
                   "этим файлом можно повторить, когда причина будет устранена. ") +
               close;
    }
    return {};
}

// What follows a code's explanation: advice on the buttons, by the file that failed.
enum class Advice {
    OnlyBesideFile, // the program's own texts say what to do themselves, and get advice only beside a file
    Saving,         // failures of a save the program repeats later; without a file they were the book's
    ByFile,         // advice by the file that failed, the general one without a file
};

struct Explanation {
    ErrorCode::Code code;
    // What happened and what to do (ErrorExplanation's text); the advice on the buttons follows.
    const char* text;
    Advice advice;
};

// Overflow and a subscript out of range say the same.
constexpr const char* kMemoryArray = QT_TRANSLATE_NOOP(
    "ErrorExplanation",
    "Произошла ошибка в массиве памяти.Она может привести к потере всего банка данных.Для избежания "
    "этого Вам лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!, при этом раннее сохраненные данные не "
    "будут потерены.  ");

// Every code the error window explains, with its explanation and the advice that follows it.
const Explanation* explanationOf(int code)
{
    static constexpr std::array<Explanation, 16> explanations{{
        {ErrorCode::FileNotFound,
         QT_TRANSLATE_NOOP("ErrorExplanation",
                           "Произошла ошибка при открытии файла. Возможно он был удален или перемещен в другую папку. "
                           "Программа может не ссылаться на этот файл. Возможно нормальное продолжение работы. "),
         Advice::OnlyBesideFile},
        {ErrorCode::SubscriptOutOfRange, kMemoryArray, Advice::OnlyBesideFile},
        {ErrorCode::Overflow, kMemoryArray, Advice::OnlyBesideFile},
        {ErrorCode::InputPastEnd,
         QT_TRANSLATE_NOOP("ErrorExplanation",
                           " Произошло неверное считывание с файла. Эта ошибка может привести к потере всего банка "
                           "данных.Вам лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!. "),
         Advice::OnlyBesideFile},
        {ErrorCode::DiskFull,
         QT_TRANSLATE_NOOP(
             "ErrorExplanation",
             "Файл не записан: на диске не хватает места. Файл на диске остался прежним. Освободите место на "
             "диске и сохраните данные ещё раз. "),
         Advice::Saving},
        {ErrorCode::PermissionDenied,
         QT_TRANSLATE_NOOP(
             "ErrorExplanation",
             "Нет доступа к файлу: файл или диск защищены от записи, или у программы нет прав на файл или его "
             "папку. Файл на диске остался прежним. Снимите защиту от записи или проверьте права доступа. "),
         Advice::Saving},
        {ErrorCode::DeviceIoError,
         QT_TRANSLATE_NOOP(
             "ErrorExplanation",
             "Ошибка устройства при работе с файлом: диск не отвечает или повреждён. Файл на диске остался "
             "прежним. Проверьте диск или подключите его заново и повторите сохранение. "),
         Advice::Saving},
        {ErrorCode::FileAccessError,
         QT_TRANSLATE_NOOP(
             "ErrorExplanation",
             "Ошибка доступа к файлу: его не удалось открыть, прочитать или записать. Файл на диске остался "
             "прежним. Проверьте, что диск доступен и файл не занят другой программой, и повторите "
             "сохранение. "),
         Advice::Saving},
        {ErrorCode::FolderInPlaceOfFile,
         QT_TRANSLATE_NOOP(
             "ErrorExplanation",
             "На месте файла программы находится папка с тем же именем, поэтому файл нельзя ни прочитать, ни "
             "записать. Переименуйте эту папку или перенесите её в другое место, и программа снова сможет "
             "сохранять данные. "),
         Advice::Saving},
        {ErrorCode::TypeMismatch,
         QT_TRANSLATE_NOOP(
             "ErrorExplanation",
             "Значение не того вида: там, где должно стоять число, записано что-то другое (например, в первой "
             "строке базы, где стоит число записей). Это значение не прочитано. Проверьте файл или введённое "
             "значение. "),
         Advice::ByFile},
        {ErrorCode::PathNotFound,
         QT_TRANSLATE_NOOP(
             "ErrorExplanation",
             "Не найдена папка, в которой должен лежать файл: возможно, папка программы перемещена или "
             "переименована, или из неё удалена вложенная папка. Файл не прочитан и не записан. Верните папку на "
             "место. "),
         Advice::ByFile},
        {ErrorCode::BadPasswordFile,
         QT_TRANSLATE_NOOP(
             "ErrorExplanation",
             "Файл пароля повреждён: его строка начинается как защищённый пароль, но прочитать её нельзя, поэтому "
             "пароль проверить невозможно. Восстановите файл из резервной копии. "),
         Advice::ByFile},
        {ErrorCode::InvalidPicture,
         QT_TRANSLATE_NOOP(
             "ErrorExplanation",
             "Файл не является рисунком, который программа может показать, или он повреждён. Рисунок не показан, "
             "окна остались с прежним фоном. Выберите другой рисунок в окне «Фон рабочего стола». "),
         Advice::ByFile},
        {ErrorCode::InternalError,
         QT_TRANSLATE_NOOP("ErrorExplanation",
                           "Внутренняя ошибка: библиотека шифрования не смогла получить случайные данные или вычислить "
                           "защищённую форму пароля. Пароль не сохранён и не проверен. Повторите действие; если ошибка "
                           "повторяется, перезапустите программу. "),
         Advice::ByFile},
        {ErrorCode::OutOfMemory,
         QT_TRANSLATE_NOOP(
             "ErrorExplanation",
             "Не хватило памяти: действие потребовало больше памяти, чем есть, и выполнено не было. Книга и окна "
             "остались такими, какими были до него. Закройте другие программы или возьмите файл поменьше и "
             "повторите действие. "),
         Advice::ByFile},
        {ErrorCode::InvalidPropertyValue,
         QT_TRANSLATE_NOOP(
             "ErrorExplanation",
             "Неверное значение настройки: программа не может его прочитать (например, номер порта или параметры "
             "линии). Действие не выполнено. Проверьте значение настройки. "),
         Advice::ByFile},
    }};
    for (const Explanation& e : explanations)
        if (code == e.code)
            return &e;
    return nullptr;
}

// The error window shows the file as the program reached it, in the system's spelling.
QString fileLine(const QString& path)
{
    return Texts::tr("Файл: %1").arg(QDir::toNativeSeparators(QDir::cleanPath(path)));
}

} // namespace

QString ErrorExplanation(int code, const QString& failedFile, const QString& programFolder)
{
    const Explanation* explanation = explanationOf(code);
    if (!explanation)
        return {};
    const FailedFile file = classify(failedFile, programFolder);
    QString text = QCoreApplication::translate("ErrorExplanation", explanation->text);
    switch (explanation->advice) {
    case Advice::OnlyBesideFile:
        if (file.kind != FileKind::None)
            text += advice(file);
        break;
    case Advice::Saving:
        text += advice(file.kind == FileKind::None ? FailedFile{FileKind::KeptInMemory, {}} : file);
        break;
    case Advice::ByFile:
        text += advice(file);
        break;
    }
    if (file.kind != FileKind::None)
        text += u'\n' + fileLine(failedFile);
    return text;
}

#include "errors/error_explanation.h"

#include "data/program_files.h"
#include "errors/app_error.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// What "Пропустить" leads to depends on who writes the failed file next.
enum class FileKind {
    None,         // no file failed
    KeptInMemory, // the book (its folder's copies too) and the view settings: saved again, at the latest on exit
    OwnWindow,    // a program file written only when its window stores it
    Other,        // a file of the user's: a picture, a client card, an export
};

struct FailedFile {
    FileKind kind = FileKind::None;
    // The window that writes an OwnWindow file.
    QString window;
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
    const std::array<std::pair<QStringView, QString>, 4> windows{{
        {ProgramFiles::Password, u"Пароль"_s},
        {ProgramFiles::Owner, u"О пользователе"_s},
        {ProgramFiles::AutosaveSetting, u"Параметры сохранения"_s},
        {ProgramFiles::Background, u"Фон рабочего стола"_s},
    }};
    for (const auto& [relative, window] : windows)
        if (own(relative))
            return {FileKind::OwnWindow, window};
    return {FileKind::Other, {}};
}

const QString kClose = u"Кнопка «Закрыть» завершает программу без сохранения."_s;

QString advice(const FailedFile& file)
{
    switch (file.kind) {
    case FileKind::None:
        return u"Нажмите «Пропустить», чтобы продолжить работу. "_s + kClose;
    case FileKind::KeptInMemory:
        // A file that could not be saved stays as it was (it is replaced whole or not at all), and the
        // table is still in memory: carrying on loses nothing, closing loses what was not saved.
        return u"Нажмите «Пропустить», чтобы продолжить работу: изменения останутся в памяти программы, и их можно "
               u"будет сохранить позже, например при выходе. "_s +
               kClose;
    case FileKind::OwnWindow:
        return u"Нажмите «Пропустить», чтобы продолжить работу. Сама программа этот файл позже не запишет: когда "
               u"причина будет устранена, сохраните его ещё раз в окне «%1». "_s.arg(file.window) +
               kClose;
    case FileKind::Other:
        return u"Нажмите «Пропустить», чтобы продолжить работу: книга в памяти программы не затронута, а действие с "
               u"этим файлом можно повторить, когда причина будет устранена. "_s +
               kClose;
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
    // What happened and what to do; the advice on the buttons follows.
    QString text;
    Advice advice;
};

// Overflow and a subscript out of range say the same.
const QString kMemoryArray =
    u"Произошла ошибка в массиве памяти.Она может привести к потере всего банка данных.Для избежания "
    u"этого Вам лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!, при этом раннее сохраненные данные не "
    u"будут потерены.  "_s;

// Every code the error window explains, with its explanation and the advice that follows it.
const Explanation* explanationOf(int code)
{
    static const std::array<Explanation, 16> explanations{{
        {ErrorCode::FileNotFound,
         u"Произошла ошибка при открытии файла. Возможно он был удален или перемещен в другую папку. "
         u"Программа может не ссылаться на этот файл. Возможно нормальное продолжение работы. "_s,
         Advice::OnlyBesideFile},
        {ErrorCode::SubscriptOutOfRange, kMemoryArray, Advice::OnlyBesideFile},
        {ErrorCode::Overflow, kMemoryArray, Advice::OnlyBesideFile},
        {ErrorCode::InputPastEnd,
         u" Произошло неверное считывание с файла. Эта ошибка может привести к потере всего банка "
         u"данных.Вам лучше выйти из программы,нажав кнопку !ЗАКРЫТЬ!. "_s,
         Advice::OnlyBesideFile},
        {ErrorCode::DiskFull,
         u"Файл не записан: на диске не хватает места. Файл на диске остался прежним. Освободите место на "
         u"диске и сохраните данные ещё раз. "_s,
         Advice::Saving},
        {ErrorCode::PermissionDenied,
         u"Нет доступа к файлу: файл или диск защищены от записи, или у программы нет прав на файл или его "
         u"папку. Файл на диске остался прежним. Снимите защиту от записи или проверьте права доступа. "_s,
         Advice::Saving},
        {ErrorCode::DeviceIoError,
         u"Ошибка устройства при работе с файлом: диск не отвечает или повреждён. Файл на диске остался "
         u"прежним. Проверьте диск или подключите его заново и повторите сохранение. "_s,
         Advice::Saving},
        {ErrorCode::FileAccessError,
         u"Ошибка доступа к файлу: его не удалось открыть, прочитать или записать. Файл на диске остался "
         u"прежним. Проверьте, что диск доступен и файл не занят другой программой, и повторите "
         u"сохранение. "_s,
         Advice::Saving},
        {ErrorCode::FolderInPlaceOfFile,
         u"На месте файла программы находится папка с тем же именем, поэтому файл нельзя ни прочитать, ни "
         u"записать. Переименуйте эту папку или перенесите её в другое место, и программа снова сможет "
         u"сохранять данные. "_s,
         Advice::Saving},
        {ErrorCode::TypeMismatch,
         u"Значение не того вида: там, где должно стоять число, записано что-то другое (например, в первой "
         u"строке базы, где стоит число записей). Это значение не прочитано. Проверьте файл или введённое "
         u"значение. "_s,
         Advice::ByFile},
        {ErrorCode::PathNotFound,
         u"Не найдена папка, в которой должен лежать файл: возможно, папка программы перемещена или "
         u"переименована, или из неё удалена вложенная папка. Файл не прочитан и не записан. Верните папку на "
         u"место. "_s,
         Advice::ByFile},
        {ErrorCode::BadPasswordFile,
         u"Файл пароля повреждён: его строка начинается как защищённый пароль, но прочитать её нельзя, поэтому "
         u"пароль проверить невозможно. Восстановите файл из резервной копии. "_s,
         Advice::ByFile},
        {ErrorCode::InvalidPicture,
         u"Файл не является рисунком, который программа может показать, или он повреждён. Рисунок не показан, "
         u"окна остались с прежним фоном. Выберите другой рисунок в окне «Фон рабочего стола». "_s,
         Advice::ByFile},
        {ErrorCode::InternalError,
         u"Внутренняя ошибка: библиотека шифрования не смогла получить случайные данные или вычислить "
         u"защищённую форму пароля. Пароль не сохранён и не проверен. Повторите действие; если ошибка "
         u"повторяется, перезапустите программу. "_s,
         Advice::ByFile},
        {ErrorCode::OutOfMemory,
         u"Не хватило памяти: действие потребовало больше памяти, чем есть, и выполнено не было. Книга и окна "
         u"остались такими, какими были до него. Закройте другие программы или возьмите файл поменьше и "
         u"повторите действие. "_s,
         Advice::ByFile},
        {ErrorCode::InvalidPropertyValue,
         u"Неверное значение настройки: программа не может его прочитать (например, номер порта или параметры "
         u"линии). Действие не выполнено. Проверьте значение настройки. "_s,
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
    return u"Файл: "_s + QDir::toNativeSeparators(QDir::cleanPath(path));
}

} // namespace

QString ErrorExplanation(int code, const QString& failedFile, const QString& programFolder)
{
    const Explanation* explanation = explanationOf(code);
    if (!explanation)
        return {};
    const FailedFile file = classify(failedFile, programFolder);
    QString text = explanation->text;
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

#include "platform/program_module.h"

#include "errors/app_error.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ProgramModule)
};

} // namespace

ProgramModule::ProgramModule(const QString& folder, const QString& name, QString purpose)
    : library_(QDir(folder).filePath(name))
    , folder_(folder)
    , name_(name)
    , purpose_(std::move(purpose))
{
}

QFunctionPointer ProgramModule::function(const char* symbol)
{
    if (library_.load()) {
        if (QFunctionPointer f = library_.resolve(symbol))
            return f;
    }
    const QString file = u"lib"_s + name_ + u".so"_s;
    const QString folder = QDir::toNativeSeparators(folder_);
    AppError error(ErrorCode::FileNotFound, library_.fileName());
    // When the module is there, the loader's own words name the library it could not find.
    error.setNote(QDir(folder_).exists(file)
                      ? Texts::tr("Модуль программы %1 в папке «%2» не загружается, а без него %3: %4. Установите "
                                  "программу заново.")
                            .arg(file, folder, purpose_, library_.errorString())
                      : Texts::tr("В папке программы «%2» нет её модуля %1, а без него %3. Установите программу "
                                  "заново.")
                            .arg(file, folder, purpose_));
    throw error;
}

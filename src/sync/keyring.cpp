#include "sync/keyring.h"

#include "platform/program_module.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Keyring)
};

} // namespace

std::unique_ptr<Keyring> LoadKeyring(const QString& programFolder)
{
    using Create = Keyring* (*)();
    // QLibrary leaves the module loaded when the ProgramModule goes, so the keyring outlives it.
    ProgramModule module(programFolder, u"listoved_keyring"_s,
                         Texts::tr("нельзя хранить пароль синхронизации в связке ключей"));
    const auto create = reinterpret_cast<Create>(module.function("ListovedCreateKeyring"));
    return std::unique_ptr<Keyring>(create());
}

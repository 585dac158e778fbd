#include "sync/keyring.h"

#include "platform/program_module.h"

using namespace Qt::StringLiterals;

std::unique_ptr<Keyring> LoadKeyring(const QString& programFolder)
{
    using Create = Keyring* (*)();
    // QLibrary leaves the module loaded when the ProgramModule goes, so the keyring outlives it.
    ProgramModule module(programFolder, u"listoved_keyring"_s, u"нельзя хранить пароль синхронизации в связке ключей"_s);
    const auto create = reinterpret_cast<Create>(module.function("ListovedCreateKeyring"));
    return std::unique_ptr<Keyring>(create());
}

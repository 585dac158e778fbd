#include "sync/carddav_client.h"

#include "platform/program_module.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CardDavClient)
};

} // namespace

std::unique_ptr<CardDavClient> LoadCardDavClient(const QString& programFolder, const CardDavClient::Options& options)
{
    using Create = CardDavClient* (*)(const CardDavClient::Options&);
    // QLibrary leaves the module loaded when the ProgramModule goes, so the client outlives it.
    ProgramModule module(programFolder, u"listoved_carddav"_s, Texts::tr("нельзя синхронизировать книжку с сервером"));
    const auto create = reinterpret_cast<Create>(module.function("ListovedCreateCardDavClient"));
    return std::unique_ptr<CardDavClient>(create(options));
}

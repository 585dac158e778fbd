#include "data/entry_identity.h"

#include <QUuid>

using namespace Qt::StringLiterals;

QString NewEntryUid()
{
    return u"urn:uuid:"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

#include "data/entry_identity.h"

#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

QString NewEntryUid()
{
    return u"urn:uuid:"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QDateTime RevisionTime(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    QDateTime utc = moment.toUTC();
    utc.setTime(QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
    return utc;
}

bool IsKeepableUid(const QString& uid)
{
    return !uid.isEmpty() && uid.size() <= MaxUidLength &&
           std::none_of(uid.cbegin(), uid.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

void KeepUidUnique(EntryIdentity& identity, QSet<QString>& taken)
{
    if (!IsKeepableUid(identity.uid) || taken.contains(identity.uid))
        identity.uid = NewEntryUid();
    taken.insert(identity.uid);
}

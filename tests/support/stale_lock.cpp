#include "support/stale_lock.h"

#include "support/file_bytes.h"

#include <QTest>

using namespace Qt::StringLiterals;

void AddStaleLockRows()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("process");

    QTest::newRow("empty, as a run killed at its first write left it") << QByteArray() << QString();
    QTest::newRow("garbage") << QByteArray(1, '\0') + "\xff\xfe\x01 заперто?\r\n\n" << QString();
    QTest::newRow("a run that has ended") << QByteArray("\nlistoved\n") << u"ended"_s;
    QTest::newRow("a live process that is not the program") << QByteArray("\nsleep\n") << u"running"_s;
}

bool WriteStaleLock(const QString& path, QByteArray contents, const QString& process, QProcess& other)
{
    if (!process.isEmpty()) {
        other.start(process == u"ended" ? u"true"_s : u"sleep"_s, {u"30"_s});
        if (!other.waitForStarted())
            return false;
        contents.prepend(QByteArray::number(other.processId()));
        if (process == u"ended" && !other.waitForFinished())
            return false;
    }
    writeFile(path, contents);
    return true;
}

#include "support/main_window_driver.h"

#include "support/program_fixture.h"

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;

QByteArray bookOf(const QStringList& surnames)
{
    QList<FixtureRecord> records;
    for (int i = 0; i < surnames.size(); ++i)
        records << FixtureRecord{surnames[i], u"Имя%1"_s.arg(i + 1), u"Адрес%1"_s.arg(i + 1),
                                 QString::number(i + 1) + u"0"_s, u"nothing"_s};
    return databaseBytes(records);
}

namespace {

QString commandOfStep(const QString& step)
{
    static const QHash<QString, QString> commands{
        {u"above"_s, u"Надкурсором"_s}, {u"below"_s, u"Подкурсором"_s}, {u"delete"_s, u"Удалить"_s},
        {u"sortA"_s, u"ОтАдоЯ"_s},      {u"sortD"_s, u"ОтЯдоА"_s},
    };
    return commands.value(step);
}

} // namespace

void runStep(MainWindow& form, const QString& step)
{
    if (step == u"F") {
        form.action(u"Вперед"_s)->trigger();
    } else if (step == u"B") {
        form.action(u"Назад"_s)->trigger();
    } else if (const QString command = commandOfStep(step); !command.isEmpty()) {
        form.action(command)->trigger();
    } else if (step.startsWith(u"find ")) {
        form.action(u"Найти"_s)->trigger();
        form.controls().findPanel->controls().nameEdit->setText(step.mid(5));
        form.controls().findPanel->controls().findButton->click();
    } else if (step == u"key") {
        form.controls().recordList->setFocus();
        QTest::keyClick(form.controls().recordList, Qt::Key_Down);
    } else if (step.startsWith(u"click ")) {
        const int row = step.mid(6).toInt();
        QListWidgetItem* item = form.controls().recordList->item(row);
        const QPoint at = item ? form.controls().recordList->visualItemRect(item).center() : QPoint(5, 5);
        QTest::mouseClick(form.controls().recordList->viewport(), Qt::LeftButton, {}, at);
    } else if (step.startsWith(u"set ")) {
        const qsizetype eq = step.indexOf(u'=');
        const QString name = step.mid(4, eq - 4);
        const QString text = step.mid(eq + 1).replace(u"\\n"_s, u"\n"_s);
        if (name == u"RichTextBox1")
            form.controls().personalDataEdit->setPlainText(text);
        else
            form.findChild<QLineEdit*>(name)->setText(text);
    } else {
        qFatal("unknown step");
    }
}

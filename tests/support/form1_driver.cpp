#include "support/form1_driver.h"

#include "support/program_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

QByteArray bookOf(const QStringList& surnames)
{
    QList<FixtureRecord> records;
    for (int i = 0; i < surnames.size(); ++i)
        records << FixtureRecord{surnames[i], u"Имя%1"_s.arg(i + 1), u"Адрес%1"_s.arg(i + 1),
                                 u"%10"_s.arg(i + 1), u"nothing"_s};
    return databaseBytes(records);
}

void runStep(Form1& form, const QString& step)
{
    if (step == u"F") {
        form.action(u"Вперед"_s)->trigger();
    } else if (step == u"B") {
        form.action(u"Назад"_s)->trigger();
    } else if (step == u"key") {
        form.List1->setFocus();
        QTest::keyClick(form.List1, Qt::Key_Down);
    } else if (step.startsWith(u"click ")) {
        const int row = step.mid(6).toInt();
        QListWidgetItem* item = form.List1->item(row);
        const QPoint at = item ? form.List1->visualItemRect(item).center() : QPoint(5, 5);
        QTest::mouseClick(form.List1->viewport(), Qt::LeftButton, {}, at);
    } else if (step.startsWith(u"set ")) {
        const qsizetype eq = step.indexOf(u'=');
        const QString name = step.mid(4, eq - 4);
        const QString text = step.mid(eq + 1).replace(u"\\n"_s, u"\n"_s);
        if (name == u"RichTextBox1")
            form.RichTextBox1->setPlainText(text);
        else
            form.findChild<QLineEdit*>(name)->setText(text);
    } else {
        qFatal("unknown step");
    }
}

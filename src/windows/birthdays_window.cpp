#include "windows/birthdays_window.h"

#include "platform/clock.h"
#include "widgets/design.h"
#include "widgets/stored_background.h"

#include <QKeyEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

// By QDate::dayOfWeek, Monday first; the words of the program's own language, whatever the system's.
const char* const kWeekdays[] = {
    QT_TRANSLATE_NOOP("BirthdaysWindow", "понедельник"), QT_TRANSLATE_NOOP("BirthdaysWindow", "вторник"),
    QT_TRANSLATE_NOOP("BirthdaysWindow", "среда"),       QT_TRANSLATE_NOOP("BirthdaysWindow", "четверг"),
    QT_TRANSLATE_NOOP("BirthdaysWindow", "пятница"),     QT_TRANSLATE_NOOP("BirthdaysWindow", "суббота"),
    QT_TRANSLATE_NOOP("BirthdaysWindow", "воскресенье")};

} // namespace

BirthdaysWindow::BirthdaysWindow(WindowContext& context)
    : FormWindow(context, kFixedOverMainWindow)
{
    SetUpWindow(this, u"Form15", tr("Дни рождения"), Picture(u"toolbar/13"));

    ui_.backgroundPanel = Place(new BackgroundPanel(this), u"Picture1", TwipsRect(0, 0, 6015, 5430));
    MayOverhang(ui_.backgroundPanel);

    ui_.birthdaysLabel =
        PlaceLabel(ui_.backgroundPanel, u"Label1", tr("Дни рождения в ближайшие %1 дней:").arg(Birthdays::kDays),
                   TwipsRect(120, 120, 5775, 255), DesignFont(8.25));
    ui_.birthdayList = Place(new QListWidget(ui_.backgroundPanel), u"List1", TwipsRect(120, 420, 5775, 4335));
    ui_.birthdayList->setFont(DesignFont(9.75));
    ui_.birthdayList->setUniformItemSizes(true);
    ui_.birthdayList->setAccessibleName(tr("Дни рождения"));
    ui_.birthdaysLabel->setBuddy(ui_.birthdayList);
    ui_.showButton =
        PlaceCaptionButton(ui_.backgroundPanel, u"Command1", tr("Показать"), TwipsRect(120, 4875, 1815, 375));
    ui_.closeButton =
        PlaceCaptionButton(ui_.backgroundPanel, u"Command2", tr("Закрыть"), TwipsRect(4080, 4875, 1815, 375));
    ui_.showButton->setToolTip(tr("Показать запись в главном окне"));
    connect(ui_.showButton, &QPushButton::clicked, this, &BirthdaysWindow::showSelected);
    connect(ui_.closeButton, &QPushButton::clicked, this, &QWidget::close);
    ui_.birthdayList->installEventFilter(this);
    ui_.birthdayList->viewport()->installEventFilter(this);

    FitClientArea(this, ClientSizeForOuterTwips(6135, 5835));
}

QString BirthdaysWindow::NoBirthdays()
{
    return tr("В ближайшие %1 дней дней рождения нет").arg(Birthdays::kDays);
}

QString BirthdaysWindow::LineOf(const Birthdays::Upcoming& birthday, const Record& entry, const QDate& today)
{
    QString when = birthday.date.toString(u"dd.MM"_s) + u", "_s + tr(kWeekdays[birthday.date.dayOfWeek() - 1]);
    const qint64 days = today.daysTo(birthday.date);
    if (days == 0)
        when = tr("сегодня, %1").arg(when);
    else if (days == 1)
        when = tr("завтра, %1").arg(when);
    QString line = when + u" — "_s + QStringList{entry.Surname, entry.FirstName}.join(u' ').trimmed();
    if (birthday.turns > 0)
        line += u", "_s + tr("%n год", "age", birthday.turns);
    return line;
}

void BirthdaysWindow::Form_Load()
{
    // The list works without the picture.
    trapped([&] { ApplyStoredBackground(context_, {ui_.backgroundPanel}); });
    QStringList lines;
    const bool listed = trapped([&] {
        const RecordTable& book = context_.mainView().book();
        const QDate today = context_.seams().clock.today();
        slots_.clear();
        for (const Birthdays::Upcoming& b : Birthdays::Within(book, today)) {
            slots_ << b.slot;
            lines << LineOf(b, book[b.slot], today);
        }
    });
    if (lines.isEmpty() || !listed) {
        slots_.clear();
        ui_.birthdayList->addItem(NoBirthdays());
        ui_.birthdayList->item(0)->setFlags(Qt::NoItemFlags);
        ui_.showButton->setEnabled(false);
    } else {
        ui_.birthdayList->addItems(lines);
        ui_.birthdayList->setCurrentRow(0);
    }
    ui_.birthdayList->setFocus();
}

void BirthdaysWindow::showSelected()
{
    const int row = ui_.birthdayList->currentRow();
    if (row < 0 || row >= slots_.size())
        return;
    const int slot = slots_[row];
    // The main window takes the pick once it takes input again.
    if (close())
        context_.mainView().pickListLine(slot);
}

bool BirthdaysWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_.birthdayList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
            showSelected();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    if (watched == ui_.birthdayList->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QListWidgetItem* item = ui_.birthdayList->itemAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && item && item->flags().testFlag(Qt::ItemIsEnabled)) {
            ui_.birthdayList->setCurrentItem(item);
            showSelected();
        }
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

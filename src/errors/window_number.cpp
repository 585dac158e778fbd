/*
 * Maps the number of a reporting window to its fixed caption; both password windows share one
 * text.
 */
#include "errors/window_number.h"

using namespace Qt::StringLiterals;

QString ReportCaption(WindowNumber window)
{
    switch (window) {
    case WindowNumber::Main:
        return u"Листовед"_s;
    case WindowNumber::Background:
        return u"Фон рабочего стола "_s;
    case WindowNumber::ClientCard:
        return u"Карточка клиента"_s;
    case WindowNumber::ChangePassword:
    case WindowNumber::PasswordPrompt:
        return u"Пароль "_s;
    case WindowNumber::SaveParameters:
        return u"Параметры сохранения"_s;
    case WindowNumber::Owner:
        return u"О пользователе"_s;
    case WindowNumber::Help:
        return u"Справка "_s;
    case WindowNumber::Dialer:
        return u"Свойства звонка"_s;
    case WindowNumber::QuickSearch:
        return u"Быстрый поиск"_s;
    }
    // Without a default branch the compiler can warn of a forgotten enumerator. A value outside
    // the list, such as 7, must not get here: the behaviour is then undefined.
    Q_UNREACHABLE();
    return {};
}

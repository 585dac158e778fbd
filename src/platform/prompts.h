#pragma once

// Every question the program asks the user goes through Prompts, so tests can answer from a script
// and check exactly what was asked.

#include <QFont>
#include <QMessageBox>
#include <QString>

#include <optional>

class QWidget;

struct MessageRequest {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // A modal message box; returns the button pressed.
    virtual QMessageBox::StandardButton message(QWidget* parent, const MessageRequest& request) = 0;
    // The font dialog listing screen fonts; nothing when cancelled.
    virtual std::optional<QFont> font(QWidget* parent) = 0;
    // The open-file dialog; an empty text when cancelled. The filter is "Name|pattern".
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    // The save-file dialog: no extension is added and an existing file is chosen without a question.
    // With chosenFilter given, it receives the "Name|pattern" pair of the filter the dialog showed
    // when the name was chosen, so that a name typed without an extension can get that filter's.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 QString* chosenFilter = nullptr) = 0;
};

// The question a window asks when it is closed again after its save failed: Да and Нет, Нет the
// default, so that a hasty Enter keeps what was typed.
MessageRequest CloseUnsavedQuestion(const QString& title, const QString& text);

// A file size as the program's file dialogs show it, in the interface's language: "512 байт", "1,2 КБ",
// "3,4 МБ".
QString FileSizeText(qint64 bytes);

// The real dialogs.
class DialogPrompts final : public Prompts {
public:
    QMessageBox::StandardButton message(QWidget* parent, const MessageRequest& request) override;
    std::optional<QFont> font(QWidget* parent) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         QString* chosenFilter = nullptr) override;
};

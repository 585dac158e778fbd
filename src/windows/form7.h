#pragma once

#include "widgets/form_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

// The error window: the code of a failure, the caption of the window it happened in, and an
// explanation with the file that failed (ErrorExplanation). A view: its buttons only ask, and the
// program answers. Created afresh for each report that finds it closed; it has no close box.
class Form7 : public FormWindow<Form7, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = std::nullopt;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;

    explicit Form7(WindowContext& context);

    void Form_Load() {}

    // The code (or what stands for it) and the caption at once; a non-empty explanation (followed by
    // what else failed, if anything) replaces the text below them when the window is next activated.
    void showReport(const QString& code, const QString& caption, const QString& explanation);

    void Form_Activate() override;
    bool Form_Unload() override { return false; }
    void Command1_Click();
    void Command2_Click();

    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label4;
    QLabel* Label7;
    QPlainTextEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;

    // Raises and activates the window now and again once the window system has mapped it, when a
    // window manager honours the request.
    void bringToFront();
    // Makes the window a transient of owner and brings it to the front; a window shown already with
    // another owner is taken off the screen and mapped again, since a window manager reads the owner
    // of a window only when it is mapped.
    void mapAgainOver(QWidget* owner);

Q_SIGNALS:
    // "Пропустить" and "Закрыть ".
    void skipRequested();
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString explanation_;
    void frontOnNextExpose(bool wanted);
    bool frontOnExpose_ = false;
};

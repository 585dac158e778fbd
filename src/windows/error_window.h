#pragma once

#include "widgets/form_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

// The error window: the code of a failure, the caption of the window it happened in, and an
// explanation with the file that failed (ErrorExplanation). A view: its buttons only ask, and the
// program answers. Created afresh for each report that finds it closed; it has no close box.
class ErrorWindow : public FormWindow<ErrorWindow, QWidget> {
    Q_OBJECT
public:
    static constexpr std::optional<WindowNumber> Number = std::nullopt;
    static constexpr WindowLifetime Lifetime = WindowLifetime::WhileOpen;

    explicit ErrorWindow(WindowContext& context);

    void Form_Load() {}

    // The code (or what stands for it) and the caption at once; a non-empty explanation (followed by
    // what else failed, if anything) replaces the text below them when the window is next activated.
    void showReport(const QString& code, const QString& caption, const QString& explanation);

    void Form_Activate() override;
    bool Form_Unload() override { return false; }
    void requestSkip();
    void requestEndProgram();

    // The window's controls, for the program's assembly and the tests; other windows never see them.
    struct Controls {
        QLabel* infoIcon = nullptr;
        QLabel* headingLabel = nullptr;
        QLabel* codeTitleLabel = nullptr;
        QLabel* codeLabel = nullptr;
        QLabel* windowTitleLabel = nullptr;
        QLabel* windowCaptionLabel = nullptr;
        // Drawn empty and never written.
        QLabel* unusedLabel = nullptr;
        QLabel* detailsTitleLabel = nullptr;
        QPlainTextEdit* detailsEdit = nullptr;
        QPushButton* skipButton = nullptr;
        QPushButton* endProgramButton = nullptr;
    };
    const Controls& controls() const { return ui_; }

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
    Controls ui_;
    QString explanation_;
    void frontOnNextExpose(bool wanted);
    bool frontOnExpose_ = false;
};

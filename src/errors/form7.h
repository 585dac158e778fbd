#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

class ErrorReporter;

// The error window: the code of a failure, the caption of the window it happened in, and for four
// codes an explanation. Created afresh for each report that finds it closed.
class Form7 : public QWidget {
    Q_OBJECT
public:
    explicit Form7(ErrorReporter& reporter);

    void Form_Activate();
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

    // The explanation shown for a code, empty for codes without one.
    static QString Explanation(const QString& codeText);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ErrorReporter& reporter_;
};

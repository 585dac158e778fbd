#pragma once

#include <QButtonGroup>
#include <QPushButton>
#include <QWidget>

class Program;

// The save-parameters window: save only on exit, or also every 5, 10 or 15 minutes. However it is
// closed, the selected option is stored.
class Form6 : public QWidget {
    Q_OBJECT
public:
    explicit Form6(Program& program);

    void Form_Load();
    void Command1_Click();
    // The close box. False when storing the choice failed and the window stays.
    bool Form_Unload();

    // The minutes of the selected option.
    int SaveParameters() const;

    QWidget* Picture1;
    QPushButton* Option1;
    QPushButton* Option2;
    QPushButton* Option3;
    QPushButton* Option4;
    QPushButton* Command1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool applyChoice();

    Program& program_;
    QButtonGroup* options_;
    bool applied_ = false;
};

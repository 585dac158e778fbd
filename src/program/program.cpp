#include "program/program.h"

#include "errors/form10.h"
#include "errors/form7.h"
#include "main_window/form1.h"
#include "main_window/form6.h"
#include "platform/twips.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

Program::Program(QString programFolder, Seams seams)
    : folder_(std::move(programFolder))
    , seams_(seams)
    , form10_(std::make_unique<Form10>())
    , errors_(std::make_unique<ErrorReporter>(*this, seams_.process, *form10_))
{
    // The windows are laid out with their menu bars inside them; a desktop's global menu would take
    // the bar away (and costs a bus round trip at start-up).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

// The error window goes before the windows it may point back to.
Program::~Program()
{
    errors_.reset();
    delete form6_.data();
}

QString Program::filePath(QStringView relative) const
{
    return folder_ + u'/' + relative;
}

Form1& Program::form1()
{
    if (!form1_) {
        form1_ = std::make_unique<Form1>(*this);
        form1_->Form_Load();
    }
    return *form1_;
}

Form6& Program::openForm6()
{
    if (!form6_) {
        form6_ = new Form6(*this);
        form6_->setAttribute(Qt::WA_DeleteOnClose);
        form6_->Form_Load();
    }
    form6_->show();
    CentreOnScreen(form6_);
    return *form6_;
}

Form6* Program::form6() const
{
    return form6_;
}

void Program::start()
{
    Form1& main = form1();
    main.show();
    CentreOnScreen(&main);
    main.activateWindow();
    if (Form7* error = errors_->errorWindow()) {
        error->raise();
        error->activateWindow();
    }
}

QWidget* Program::windowByNumber(int number)
{
    switch (static_cast<WindowNumber>(number)) {
    case WindowNumber::Main:
        return &form1();
    case WindowNumber::SaveParameters:
        return form6_;
    default:
        return nullptr;
    }
}

/*
 * Creates the line edit as a child, so the widget deletes it.
 */
#include "windows/form10.h"

using namespace Qt::StringLiterals;

Form10::Form10(QWidget* parent)
    : QWidget(parent)
    , Text1(new QLineEdit(this))
{
    setObjectName(u"Form10"_s);
    Text1->setObjectName(u"Text1"_s);
}

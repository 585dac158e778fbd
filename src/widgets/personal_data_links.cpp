#include "widgets/personal_data_links.h"

#include "data/personal_data_lines.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextEdit>

PersonalDataLinks::PersonalDataLinks(QTextEdit* edit, std::function<void(const QUrl&)> open)
    : QObject(edit)
    , edit_(edit)
    , viewport_(edit->viewport())
    , open_(std::move(open))
{
    edit_->installEventFilter(this);
    viewport_->installEventFilter(this);
    viewport_->setMouseTracking(true);
    connect(edit_, &QTextEdit::textChanged, this, &PersonalDataLinks::mark);
    mark();
}

QUrl PersonalDataLinks::linkAt(int position) const
{
    for (const Link& l : links_)
        if (position >= l.from && position <= l.to)
            return l.url;
    return {};
}

void PersonalDataLinks::mark()
{
    links_.clear();
    QList<QTextEdit::ExtraSelection> marks;
    const QTextDocument* document = edit_->document();
    // Only labelled lines carry links, and so a personal data without ": " has none to look for.
    const QString text = edit_->toPlainText();
    if (text.contains(u": ")) {
        QTextCharFormat linkFormat;
        linkFormat.setForeground(edit_->palette().color(QPalette::Link));
        linkFormat.setFontUnderline(true);
        for (const LineOfText& line : LabelledLinesOf(text)) {
            const QUrl url = LinkOf(line.labelled);
            if (url.isEmpty())
                continue;
            const QTextBlock block = document->findBlockByNumber(line.line);
            const int from = block.position() + int(line.labelled.label.size()) + 2;
            const Link link{from, from + int(line.labelled.value.size()), url};
            links_ << link;
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(edit_->document());
            mark.cursor.setPosition(link.from);
            mark.cursor.setPosition(link.to, QTextCursor::KeepAnchor);
            mark.format = linkFormat;
            marks << mark;
        }
    }
    edit_->setExtraSelections(marks);
}

bool PersonalDataLinks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport_) {
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool over = !linkAt(edit_->cursorForPosition(mouse->position().toPoint()).position()).isEmpty();
            viewport_->setCursor(over ? Qt::PointingHandCursor : Qt::IBeamCursor);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A click that selected text (a drag) or went past the line's end is editing, not a link.
            const QTextCursor hit = edit_->cursorForPosition(mouse->position().toPoint());
            const QRect line = edit_->cursorRect(hit);
            if (mouse->button() == Qt::LeftButton && !edit_->textCursor().hasSelection() &&
                mouse->position().x() <= line.right() + 1 + edit_->fontMetrics().averageCharWidth()) {
                const QUrl url = linkAt(hit.position());
                if (!url.isEmpty())
                    open_(url);
            }
        }
    } else if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            const QUrl url = linkAt(edit_->textCursor().position());
            if (!url.isEmpty()) {
                open_(url);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

#pragma once

// The links of a personal-data box: each e-mail address, site and telephone number of its labelled
// lines (LinkOf) is drawn as a link over the text, which stays as typed (the marks are extra
// selections, not formats of the document, so nothing of them is stored or taken back by undo). A
// click on one that selects nothing, or Ctrl+Enter with the cursor in one, opens it.

#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

class QTextEdit;

class PersonalDataLinks : public QObject {
public:
    PersonalDataLinks(QTextEdit* edit, std::function<void(const QUrl&)> open);

    struct Link {
        int from = 0; // the value's first and one past its last position in the document
        int to = 0;
        QUrl url;
    };
    const QList<Link>& links() const { return links_; }
    // The link at a position of the document; an empty URL where there is none.
    QUrl linkAt(int position) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mark();

    QTextEdit* edit_;
    // Kept from the start: events reach the filter while the box is being destroyed, when it can no
    // longer be asked for its viewport.
    QWidget* viewport_;
    std::function<void(const QUrl&)> open_;
    QList<Link> links_;
};

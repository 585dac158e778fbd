#pragma once

#include <QUrl>

// A link of the personal data opened by the desktop: mailto: in the mail program, http(s): in the
// browser, tel: in the telephone program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the desktop has nothing that opens it.
    virtual bool open(const QUrl& url) = 0;
};

class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override;
};

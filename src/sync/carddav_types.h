#pragma once

// What the book's synchronisation and the CardDAV client hand each other: the cards of one address book
// on a server, as they changed since the last synchronisation, and the answer to a write. QtCore only,
// so that the synchronisation's rules are built and tested without the network library.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// One card of the address book on the server.
struct RemoteCard {
    // The card's address on the server, as the server names it (a path such as "/user/book/ab12.vcf").
    QString href;
    // The server's entity tag of this version, quotes included, as in If-Match.
    QByteArray etag;
    // The card's bytes as the server sent them.
    QByteArray bytes;
};

// The address book's changes since a synchronisation token (RFC 6578), or, without a token or when the
// server offers none, the whole address book.
struct CollectionChanges {
    // The token to give next time; empty when the server offers none.
    QByteArray syncToken;
    // True: `changed` and `unchanged` are every card of the address book, and a card known before that is
    // in neither was deleted. False: only what changed since the token, and `removed` names the deleted.
    bool complete = false;
    // New or changed cards, with their bytes.
    QList<RemoteCard> changed;
    // Cards of a complete listing whose ETag is the one known before: their bytes are not fetched.
    QStringList unchanged;
    // Cards deleted since the token (incremental answers only).
    QStringList removed;
};

// How a PUT or DELETE with its precondition ended.
struct WriteResult {
    enum class Outcome {
        Done,               // written (or deleted); etag and href name the version now on the server
        PreconditionFailed, // 412: the card changed on the server since it was read (or exists, for a new one)
        Gone,               // 404 on a write of a known card or a delete: it is no longer on the server
    };
    Outcome outcome = Outcome::Done;
    QString href;
    // Empty when the server did not say (then the next listing tells).
    QByteArray etag;
};

// An address book found on the server.
struct AddressBookInfo {
    QUrl url;
    QString displayName;
};

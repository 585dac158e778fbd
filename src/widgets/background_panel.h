#pragma once

// A panel that carries a window's background picture: the picture sits at the top-left corner at its
// own size, neither stretched nor tiled, and the panel's back colour shows wherever the picture does
// not reach. Child controls draw over it; labels do not fill their background, so they stay
// transparent.

#include <QColor>
#include <QPixmap>
#include <QWidget>

class BackgroundPanel : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundPanel(QWidget* parent = nullptr);

    void setBackColour(const QColor& colour);
    QColor backColour() const;

    // A null pixmap leaves only the back colour.
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

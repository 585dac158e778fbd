#pragma once

// What every window shares: the design fonts, controls placed in twips as the forms were drawn,
// picture buttons, captions that wrap like a graphical option button, and a client area that holds
// every control.

#include "platform/twips.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QString>

class QTextEdit;

class QLineEdit;
class QWidget;

// The frames the windows were drawn with: a fixed border with a minimise button, or a dialog's.
inline constexpr Qt::WindowFlags kFixedWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
// A window with a minimise button shown over the main window: a dialog to the window system, since
// X11 keeps a window above its owner only for dialogs (Qt writes WM_TRANSIENT_FOR for no other type).
inline constexpr Qt::WindowFlags kFixedOverMainWindow = kFixedDialog | Qt::WindowMinimizeButtonHint;

// The design's faces "MS Sans Serif" and "Times New Roman" are drawn by metric-compatible faces with
// Cyrillic (Liberation Sans and Serif), so texts take the room they were designed for. A design face
// is asked for by the face that draws it and is known by its design name (FaceName). The substitutes
// serve a font asked for by a design name elsewhere. Call before the first window is made.
void InstallDesignFontSubstitutes();

// The desktop's style, with what the program changes in it. Call before the first widget is made.
void InstallProgramStyle();

QFont DesignFont(double points, bool bold = false, bool italic = false);

// A window's name, caption and icon, and the design's 8.25-point face for its controls.
void SetUpWindow(QWidget* window, QStringView name, const QString& caption, const QIcon& icon);
QFont DesignSerifFont(double points, bool bold = false, bool italic = false);
// For a window that most starts make hidden (the password prompt, the windows that take the stored
// background picture at start-up): SetUpWindow's face goes on when the window is first shown, so
// that its boxes, made meanwhile, make no face that nothing on the screen shows.
void DesignFaceWhenShown(QWidget* window);

// Loads every face the windows are drawn in and draws the letters of the alphabet in each once, off
// screen, so that a window opened later finds its faces and glyphs made: the first opening of the
// help window pays for four faces otherwise. For the idle time after the main window's first frame:
// one face a turn of the event loop, as long as context lives, so that a key pressed meanwhile waits
// for one face (a few milliseconds), not for all of them.
void PrepareDesignFaces(QObject* context);

// Puts a face the user chose, or one stored by its name, on a font made from a design face. A face
// other than the design ones gets Qt's font merging back, so that letters it lacks come from another
// face.
void SetUserFace(QFont& font, const QString& family);
// The name a font's face is stored and known by: a design face's design name, any other's family.
QString FaceName(const QFont& font);

// A text box lays out its whole text at every change, and shaping costs about a millisecond per
// thousand characters of these faces. A text of more than kLongestShapedText characters is laid out
// unshaped (the face's own kerning table still applies), any other as the design draws it; scripts
// that need shaping are shaped either way. setText() puts the text in; the face is switched before it
// for a long text and after it for a short one, so that no long text is ever laid out shaped.
inline constexpr qsizetype kLongestShapedText = 1000;
void UseUnshapedLayout(QWidget* box, bool unshaped);
template <typename SetText> void SetTextFittingLayout(QWidget* box, qsizetype length, SetText setText)
{
    const bool unshaped = length > kLongestShapedText;
    if (unshaped)
        UseUnshapedLayout(box, true);
    setText();
    if (!unshaped)
        UseUnshapedLayout(box, false);
}

// Puts a plain text into a text box as setPlainText() does, laid out once. The box empties itself
// first and, without a scroll bar then, lays a long text out at the width without one, shows the bar
// and lays the text out twice more at the narrower width, each time whole: a line of an unbroken
// word costs the rest of the word to break, so that a 10,000-character word costs about 10 ms a
// layout. The bar is held shown while the text goes in, in a hidden box until the box is shown; a
// text that needs no bar after all fits the box, and is laid out again at little cost when it goes.
// A long text whose paragraphs have no place to break but their ends (each one unbroken word) is
// broken anywhere, which looks the same and costs each line only itself, until an edit makes a place.
void SetBoxPlainText(QTextEdit* box, const QString& text);

// A picture of the program, by its name under the icons ("ok", "toolbar/06"), rasterised at build
// time at the size it is shown.
QIcon Picture(QStringView name);
// The program's own icon in all its sizes, decoded anew; the run keeps one (WindowContext::programIcon).
QIcon MakeProgramIcon();

template <typename W> W* Place(W* widget, QStringView name, QRect twips)
{
    widget->setObjectName(name.toString());
    widget->setGeometry(twips);
    return widget;
}

// A label placed as drawn. Labels higher than two lines of their face wrap their words (decided when
// the label is first shown, so that a hidden window makes no face for it).
QLabel* PlaceLabel(QWidget* parent, QStringView name, const QString& text, QRect place, const QFont& font);

// A push button whose caption wraps onto further lines when it does not fit one, as an option button
// drawn as a button does.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    explicit CaptionButton(const QString& caption, QWidget* parent = nullptr);

    // The flags the caption is laid out with inside the button's contents rectangle.
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

CaptionButton* PlaceCaptionButton(QWidget* parent, QStringView name, const QString& caption, QRect place);
// A button that shows only a picture.
QPushButton* PlacePictureButton(QWidget* parent, QStringView name, QStringView picture, QRect place,
                                const QString& tooltip = {}, int pictureSize = 24);

// Fixes the client size of a window at its design size, grown where a control that must be read or
// pressed reaches past it. Children marked with MayOverhang (background panels, a panel the window's
// height is meant to cut off) do not count; their own children do.
void FitClientArea(QWidget* client, QSize designSize);
void MayOverhang(QWidget* widget);
bool MayOverhangClient(const QWidget* widget);

// An entry box on the system's tooltip colours, as the program's record and owner fields are drawn.
void OnTooltipPaper(QWidget* widget);

// A password box: what is typed shows as one "*" a character, on every platform and from the first
// key. The style that does it costs a few milliseconds, so a box that often stays hidden gets it
// when it is shown.
void MaskWithAsterisks(QLineEdit* box);

// Texts stay readable while a window is disabled: the disabled colours are the enabled ones.
void KeepReadableWhenDisabled(QWidget* widget);
// A widget that looks the same enabled and disabled (one KeepReadableWhenDisabled made so, a panel,
// the window holding them) is not repainted when its window is disabled under a window opened over
// it, or enabled again: Qt would redraw the whole window, list and fields included, into the same
// picture. Whatever does change (the toolbar's pictures, the menus, the scroll bars) repaints itself;
// a screen reader is still told of the change.
void NoRepaintOnEnabledChange(QWidget* widget);

// The contrast ratio of two colours as readability guidelines measure it, from 1 (the same) to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// wanted where it reads on background (4.5:1 or more), else wanted mixed towards white on a dark
// background (towards black on a light one) just far enough to read.
QColor ReadableColour(const QColor& wanted, const QColor& background);
// A picture drawn in black, in the given colour instead.
QIcon TintedIcon(const QIcon& icon, QSize size, const QColor& colour);

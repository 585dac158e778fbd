#include "widgets/design.h"

#include "widgets/background_panel.h"
#include "widgets/raw_picture.h"

#include <QAccessible>
#include <QApplication>
#include <QPixmap>

#include <QIconEngine>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QResource>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

const char* const kOverhangProperty = "listovedMayOverhang";

// A picture of the program's own, in the raw form the build rasterised it to.
QPixmap readPicture(const QString& path)
{
    const QResource resource(path);
    return QPixmap::fromImage(RawPicture::Decode(resource.uncompressedData()));
}

// A picture that is decoded the first time it is drawn, so that buttons a window does not show yet
// (the extra toolbar, the panels) cost nothing at start-up. A screen of twice the density gets the
// picture rasterised at twice the size ("name@2x").
class PictureEngine final : public QIconEngine {
public:
    explicit PictureEngine(QString stem)
        : stem_(std::move(stem))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The size is in device pixels, as QIcon::pixmap(size, ratio) hands it on; scale is the ratio.
    QPixmap scaledPixmap(const QSize& pixels, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const bool large = scale > 1.0;
        QPixmap& source = large ? large_ : normal_;
        if (source.isNull()) {
            source = readPicture(stem_ + (large ? u"@2x.pixels"_s : u".pixels"_s));
            source.setDevicePixelRatio(large ? 2.0 : 1.0);
        }
        QPixmap picture = source;
        if (!picture.isNull() && pixels.isValid() &&
            (picture.size() != pixels || picture.devicePixelRatio() != scale)) {
            picture = picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(scale);
        }
        if (mode != QIcon::Disabled || picture.isNull())
            return picture;
        // A disabled main window repaints its toolbar under every window shown over it: the greyed
        // picture is made once per size and palette.
        const QPalette palette = QApplication::palette();
        Disabled& disabled = large ? largeDisabled_ : normalDisabled_;
        if (disabled.picture.isNull() || disabled.pixels != pixels || disabled.palette != palette.cacheKey()) {
            QStyleOption option;
            option.palette = palette;
            disabled = {QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option), pixels,
                        palette.cacheKey()};
        }
        return disabled.picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new PictureEngine(stem_); }
    QString key() const override { return u"PictureEngine"_s; }

private:
    struct Disabled {
        QPixmap picture;
        QSize pixels;
        qint64 palette = 0;
    };
    QString stem_;
    QPixmap normal_;
    QPixmap large_;
    Disabled normalDisabled_;
    Disabled largeDisabled_;
};

// A picture of a style's own, asked of the style when it is first drawn.
class DeferredStylePicture final : public QIconEngine {
public:
    DeferredStylePicture(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style)
        , which_(which)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        picture().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture().pixmap(size, mode, state);
    }
    // The size is in device pixels, as QIcon::pixmap(size, ratio) hands it on; scale is the ratio.
    QPixmap scaledPixmap(const QSize& pixels, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return picture().pixmap(pixels / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return picture().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStylePicture(*this); }
    QString key() const override { return u"DeferredStylePicture"_s; }

private:
    const QIcon& picture()
    {
        if (!asked_ && style_)
            picture_ = style_->standardIcon(which_);
        asked_ = true;
        return picture_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon picture_;
    bool asked_ = false;
};

// The chosen style, but for the pictures of the buttons that show what does not fit in a menu bar
// or a toolbar: a menu bar asks for its picture when it is made, and the style reads it through the
// registry of image-format plugins (3 % of the first frame and 0.7 MB at its peak). The picture is
// asked for when it is first drawn, which in a window whose menus fit its bar is never.
class ProgramStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStylePicture(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// The design's faces, and the metric-compatible faces with Cyrillic that draw them.
struct DesignFace {
    QStringView name;
    QStringView drawnBy;
};
constexpr DesignFace kDesignFaces[] = {{u"MS Sans Serif", u"Liberation Sans"},
                                       {u"Times New Roman", u"Liberation Serif"}};

const DesignFace* designFaceNamed(QStringView name)
{
    for (const DesignFace& face : kDesignFaces)
        if (name.compare(face.name, Qt::CaseInsensitive) == 0)
            return &face;
    return nullptr;
}

} // namespace

void InstallProgramStyle()
{
    // The style Qt chose (the desktop's, or the one named with -style) becomes the base of the proxy,
    // which takes it over.
    QStyle* chosen = QApplication::style();
    if (!dynamic_cast<ProgramStyle*>(chosen))
        QApplication::setStyle(new ProgramStyle(chosen));
}

void InstallDesignFontSubstitutes()
{
    for (const DesignFace& face : kDesignFaces)
        QFont::insertSubstitution(face.name.toString(), face.drawnBy.toString());
}

static QFont designFace(QStringView name, double points, bool bold, bool italic)
{
    // Asked for by the face that draws it: for a family the font configuration does not know, Qt
    // searches fallbacks once for each style, about 4 % of the first frame.
    QFont f(designFaceNamed(name)->drawnBy.toString());
    // The design faces hold every letter of the program's texts, so no fallback list is built for
    // them; a face the user picks keeps Qt's merging.
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont DesignFont(double points, bool bold, bool italic)
{
    return designFace(u"MS Sans Serif", points, bold, italic);
}

void SetUpWindow(QWidget* window, QStringView name, const QString& caption, const QIcon& icon)
{
    window->setObjectName(name.toString());
    window->setWindowTitle(caption);
    window->setWindowIcon(icon);
    window->setFont(DesignFont(8.25));
}

QFont DesignSerifFont(double points, bool bold, bool italic)
{
    return designFace(u"Times New Roman", points, bold, italic);
}

namespace {

// Does something once, when the widget is first shown: what only the screen needs is left to then
// for widgets made hidden.
class OnFirstShow final : public QObject {
public:
    OnFirstShow(QWidget* widget, std::function<void(QWidget*)> action)
        : QObject(widget)
        , action_(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            action_(static_cast<QWidget*>(watched));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void(QWidget*)> action_;
};

} // namespace

void DesignFaceWhenShown(QWidget* window)
{
    window->setFont(QFont());
    new OnFirstShow(window, [](QWidget* shown) { shown->setFont(DesignFont(8.25)); });
}

namespace {

struct Face {
    bool serif;
    double points;
    bool bold;
    bool italic;
};
// Every face a window asks for, as the windows' constructors do.
constexpr Face kFaces[] = {
    {false, 8.25, false, false}, {false, 8.25, false, true}, {false, 8.25, true, true}, {false, 9.75, false, false},
    {false, 9.75, true, false},  {false, 9.75, true, true},  {false, 12, true, false},  {true, 12, true, true},
};

void prepareFace(const Face& face)
{
    static const QString kLetters =
        u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;-–—()«»\"!?№"_s;
    // Wide enough for the whole line: glyphs outside the image would be left undrawn, and uncached.
    QImage scratch(1600, 24, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    painter.setFont(face.serif ? DesignSerifFont(face.points, face.bold, face.italic)
                               : DesignFont(face.points, face.bold, face.italic));
    painter.drawText(0, 18, kLetters);
}

void prepareFacesFrom(QObject* context, std::size_t next)
{
    if (next >= std::size(kFaces))
        return;
    prepareFace(kFaces[next]);
    QTimer::singleShot(0, context, [context, next] { prepareFacesFrom(context, next + 1); });
}

} // namespace

void PrepareDesignFaces(QObject* context)
{
    prepareFacesFrom(context, 0);
}

void SetUserFace(QFont& font, const QString& family)
{
    const DesignFace* design = designFaceNamed(family);
    font.setFamily(design ? design->drawnBy.toString() : family);
    font.setStyleStrategy(design ? QFont::NoFontMerging : QFont::PreferDefault);
}

QString FaceName(const QFont& font)
{
    if (font.styleStrategy() & QFont::NoFontMerging)
        for (const DesignFace& face : kDesignFaces)
            if (font.family() == face.drawnBy)
                return face.name.toString();
    return font.family();
}

void UseUnshapedLayout(QWidget* box, bool unshaped)
{
    QFont font = box->font();
    const auto strategy = font.styleStrategy();
    if (bool(strategy & QFont::PreferNoShaping) == unshaped)
        return;
    font.setStyleStrategy(unshaped ? QFont::StyleStrategy(strategy | QFont::PreferNoShaping)
                                   : QFont::StyleStrategy(strategy & ~QFont::PreferNoShaping));
    box->setFont(font);
}

namespace {

bool separatesLines(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Whether a text breaks into the same lines anywhere as at word boundaries: when no paragraph has a
// place to break but its end, each of its lines takes as much as fits either way.
bool breaksOnlyBetweenParagraphs(const QString& text)
{
    for (const QChar c : text)
        if (c.isSpace() && !separatesLines(c) && c.decompositionTag() != QChar::NoBreak)
            return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary())
        if (!separatesLines(text[at - 1]))
            return false;
    return true;
}

// Breaking anywhere is the same as at word boundaries only as long as the text has no place to break
// a paragraph: the first edit that makes one puts the box back to word boundaries.
class WrapAnywhereWatch final : public QObject {
public:
    static constexpr QStringView kName = u"WrapAnywhereWatch";

    explicit WrapAnywhereWatch(QTextEdit* box)
        : QObject(box)
    {
        setObjectName(kName.toString());
        connect(box, &QTextEdit::textChanged, this, [box] {
            if (box->wordWrapMode() == QTextOption::WrapAnywhere && !breaksOnlyBetweenParagraphs(box->toPlainText()))
                box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        });
    }
};

// A line of a paragraph that is one unbroken word costs Qt the rest of the word when it breaks at
// word boundaries or anywhere, as it looks for a boundary first: a 10,000-character word costs about
// 10 ms. Where breaking anywhere looks the same, the box breaks anywhere, at the cost of the line.
void useWrapFor(QTextEdit* box, const QString& text)
{
    const QTextOption::WrapMode mode = box->wordWrapMode();
    if (mode != QTextOption::WrapAtWordBoundaryOrAnywhere && mode != QTextOption::WrapAnywhere)
        return;
    const bool anywhere = text.size() > kLongestShapedText && breaksOnlyBetweenParagraphs(text);
    const auto wanted = anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (mode == wanted)
        return;
    // Another mode lays the box's text out again: it goes first.
    box->clear();
    box->setWordWrapMode(wanted);
    // Found by its name: without a meta-object of its own, any child would be taken for it.
    if (anywhere && !box->findChild<QObject*>(WrapAnywhereWatch::kName.toString(), Qt::FindDirectChildrenOnly))
        new WrapAnywhereWatch(box);
}

} // namespace

void SetBoxPlainText(QTextEdit* box, const QString& text)
{
    const bool holdBar = text.size() > kLongestShapedText && box->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    if (holdBar)
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    useWrapFor(box, text);
    SetTextFittingLayout(box, text.size(), [&] { box->setPlainText(text); });
    if (!holdBar)
        return;
    if (box->isVisible())
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    else
        // A hidden box lays its text out when it is shown, at the width its viewport has then.
        new OnFirstShow(box, [](QWidget* shown) {
            static_cast<QTextEdit*>(shown)->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        });
}

QIcon Picture(QStringView name)
{
    return QIcon(new PictureEngine(u":/icons/"_s + name));
}

QIcon MakeProgramIcon()
{
    QIcon icon;
    // Added as pictures: adding the files would load every image-format plugin to find out what they
    // are.
    for (int size : {16, 32, 48})
        icon.addPixmap(readPicture(u":/icons/app-%1.pixels"_s.arg(size)));
    return icon;
}

QLabel* PlaceLabel(QWidget* parent, QStringView name, const QString& text, QRect place, const QFont& font)
{
    auto* l = Place(new QLabel(text, parent), name, place);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Whether a label wraps is decided when it is first shown: the decision measures its face, and the
    // labels of a window made hidden (the password prompt, the windows that take the stored background
    // at start-up) would make faces that nothing on the screen shows. A label told to wrap meanwhile
    // keeps wrapping.
    new OnFirstShow(l, [height = place.height(), font](QWidget* shown) {
        if (height >= 2 * QFontMetrics(font).height())
            static_cast<QLabel*>(shown)->setWordWrap(true);
    });
    return l;
}

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
}

QRect CaptionButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionRect(), kCaptionFlags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}

CaptionButton* PlaceCaptionButton(QWidget* parent, QStringView name, const QString& caption, QRect place)
{
    return Place(new CaptionButton(caption, parent), name, place);
}

QPushButton* PlacePictureButton(QWidget* parent, QStringView name, QStringView picture, QRect place,
                                const QString& tooltip, int pictureSize)
{
    auto* b = Place(new QPushButton(parent), name, place);
    b->setIcon(Picture(picture));
    b->setIconSize(QSize(pictureSize, pictureSize));
    b->setToolTip(tooltip);
    // A screen reader says the words a sighted user reads in the tooltip.
    b->setAccessibleName(tooltip);
    return b;
}

void MayOverhang(QWidget* widget)
{
    widget->setProperty(kOverhangProperty, true);
}

bool MayOverhangClient(const QWidget* widget)
{
    return widget->property(kOverhangProperty).toBool();
}

static void growToHold(const QWidget* parent, QPoint origin, QRect& needed)
{
    for (const QObject* child : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        const QRect place = w->geometry().translated(origin);
        if (!MayOverhangClient(w))
            needed |= place;
        growToHold(w, place.topLeft(), needed);
    }
}

void FitClientArea(QWidget* client, QSize designSize)
{
    constexpr int kMarginTwips = 120;
    QRect needed(QPoint(0, 0), designSize);
    QRect controls;
    growToHold(client, QPoint(0, 0), controls);
    const int margin = TwipsToPixels(kMarginTwips);
    if (controls.isValid()) {
        needed.setRight(qMax(needed.right(), controls.right() + margin));
        needed.setBottom(qMax(needed.bottom(), controls.bottom() + margin));
    }
    client->setFixedSize(needed.size());
    // A window's background panel (one at its top left corner) drawn to the design size would leave
    // the grown part of the area bare.
    for (QObject* child : client->children())
        if (auto* panel = qobject_cast<BackgroundPanel*>(child);
            panel && !panel->isWindow() && panel->x() <= 0 && panel->y() <= 0) {
            QRect place = panel->geometry();
            place.setRight(qMax(place.right(), needed.right()));
            place.setBottom(qMax(place.bottom(), needed.bottom()));
            panel->setGeometry(place);
        }
}

void OnTooltipPaper(QWidget* widget)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
    widget->setPalette(p);
}

namespace {

class EnabledChangeWithoutRepaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::EnabledChange)
            return false;
        // What QWidget does with the change besides the repaint.
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent told(watched, changed);
        QAccessible::updateAccessibility(&told);
        return true;
    }
};

} // namespace

void NoRepaintOnEnabledChange(QWidget* widget)
{
    widget->installEventFilter(new EnabledChangeWithoutRepaint(widget));
}

namespace {

// A password box masks with the style's character; this one masks with "*" on every platform.
class AsteriskMaskStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'*';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void MaskWithAsterisks(QLineEdit* box)
{
    box->setEchoMode(QLineEdit::Password);
    if (!dynamic_cast<AsteriskMaskStyle*>(box->style())) {
        auto* mask = new AsteriskMaskStyle;
        mask->setParent(box);
        box->setStyle(mask);
    }
}

void KeepReadableWhenDisabled(QWidget* widget)
{
    QPalette p = widget->palette();
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::Base, QPalette::Window,
                      QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    widget->setPalette(p);
}

namespace {
// u^2.4 for u in (0, 1]: u^2 times the fifth root of u^2, which Newton's method reaches from above. libm's
// pow would page in 0.2 MB of its tables at every start for the one colour this checks there.
double PowerTwoPointFour(double u)
{
    const double square = u * u;
    double root = 1;
    for (int step = 0; step < 100; ++step) {
        const double fourth = root * root * root * root;
        const double next = (4 * root + square / fourth) / 5;
        if (next >= root)
            break;
        root = next;
    }
    return square * root;
}

double RelativeLuminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : PowerTwoPointFour((v + 0.055) / 1.055); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor ReadableColour(const QColor& wanted, const QColor& background)
{
    constexpr double kReadable = 4.5;
    const QColor towards = RelativeLuminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed = QColor::fromRgbF(static_cast<float>(wanted.redF() * (1 - t) + towards.redF() * t),
                                              static_cast<float>(wanted.greenF() * (1 - t) + towards.greenF() * t),
                                              static_cast<float>(wanted.blueF() * (1 - t) + towards.blueF() * t));
        if (ContrastRatio(mixed, background) >= kReadable)
            return mixed;
    }
    return towards;
}

QIcon TintedIcon(const QIcon& icon, QSize size, const QColor& colour)
{
    QPixmap pixmap = icon.pixmap(size);
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), colour);
    painter.end();
    return QIcon(pixmap);
}

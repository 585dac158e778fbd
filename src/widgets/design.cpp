#include "widgets/design.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

using namespace Qt::StringLiterals;

namespace {

const char* const kOverhangProperty = "listovedMayOverhang";

// A picture that is decoded the first time it is drawn, so that buttons a window does not show yet
// (the extra toolbar, the panels) cost nothing at start-up. A screen of twice the density gets the
// picture rasterised at twice the size ("name@2x.png").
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

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const bool large = scale > 1.0;
        QPixmap& normal = large ? large_ : normal_;
        if (normal.isNull()) {
            normal.load(stem_ + (large ? u"@2x.png"_s : u".png"_s));
            normal.setDevicePixelRatio(large ? 2.0 : 1.0);
        }
        QPixmap picture = normal;
        const QSize pixels = size * (large ? 2 : 1);
        if (!picture.isNull() && picture.size() != pixels && pixels.isValid()) {
            picture = picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(large ? 2.0 : 1.0);
        }
        if (mode != QIcon::Disabled || picture.isNull())
            return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new PictureEngine(stem_); }
    QString key() const override { return u"PictureEngine"_s; }

private:
    QString stem_;
    QPixmap normal_;
    QPixmap large_;
};

} // namespace

void InstallDesignFontSubstitutes()
{
    QFont::insertSubstitution(u"MS Sans Serif"_s, u"Liberation Sans"_s);
    QFont::insertSubstitution(u"Times New Roman"_s, u"Liberation Serif"_s);
}

static QFont designFace(const QString& face, double points, bool bold, bool italic)
{
    QFont f(face);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont DesignFont(double points, bool bold, bool italic)
{
    return designFace(u"MS Sans Serif"_s, points, bold, italic);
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
    return designFace(u"Times New Roman"_s, points, bold, italic);
}

QIcon Picture(QStringView name)
{
    return QIcon(new PictureEngine(u":/icons/"_s + name));
}

QIcon ProgramIcon()
{
    // Every window of the run shows the one icon, decoded once; it goes with the application object.
    class Holder final : public QObject {
    public:
        using QObject::QObject;
        QIcon icon;
    };
    static QPointer<Holder> holder;
    if (!holder) {
        holder = new Holder(QCoreApplication::instance());
        for (int size : {16, 32, 48})
            holder->icon.addFile(u":/icons/app-%1.png"_s.arg(size), QSize(size, size));
    }
    return holder->icon;
}

QLabel* PlaceLabel(QWidget* parent, QStringView name, const QString& text, QRect place, const QFont& font)
{
    auto* l = Place(new QLabel(text, parent), name, place);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(place.height() >= 2 * QFontMetrics(font).height());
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
}

void OnTooltipPaper(QWidget* widget)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
    widget->setPalette(p);
}

void KeepReadableWhenDisabled(QWidget* widget)
{
    QPalette p = widget->palette();
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::Base, QPalette::Window,
                      QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    widget->setPalette(p);
}

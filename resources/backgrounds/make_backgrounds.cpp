// Draws the four background bitmaps that come with the program: a plain light surface, light wood,
// grass and water. Every texture is computed from fixed seeds, so two builds write the same bytes.
// The pictures stay light and low in contrast, since black labels are read on top of them.
//
// Usage: make_backgrounds OUTPUT_FOLDER

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Larger than the main window, so that no panel shows the back colour past the picture's edge.
constexpr int kWidth = 640;
constexpr int kHeight = 520;

// Pseudo-random numbers of our own, so the pictures do not depend on a library's distributions.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : state_(seed)
    {
    }
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi).
    double uniform(double lo = 0.0, double hi = 1.0)
    {
        return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t state_;
};

std::uint32_t hash(std::int64_t x, std::int64_t y, std::uint32_t seed)
{
    auto h = static_cast<std::uint64_t>(x) * 0x8DA6B343ULL ^ static_cast<std::uint64_t>(y) * 0xD8163841ULL ^
             static_cast<std::uint64_t>(seed) * 0xCB1AB31FULL;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

double unitHash(std::int64_t x, std::int64_t y, std::uint32_t seed)
{
    return hash(x, y, seed) / 4294967296.0;
}

double smooth(double t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// Value noise in [0, 1] with one lattice point per unit.
double noise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = unitHash(ix, iy, seed);
    const double b = unitHash(ix + 1, iy, seed);
    const double c = unitHash(ix, iy + 1, seed);
    const double d = unitHash(ix + 1, iy + 1, seed);
    return std::lerp(std::lerp(a, b, tx), std::lerp(c, d, tx), ty);
}

// Fractal sum of noise octaves, in [0, 1].
double fbm(double x, double y, std::uint32_t seed, int octaves = 5)
{
    double sum = 0;
    double amplitude = 0.5;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * noise(x, y, seed + static_cast<std::uint32_t>(i) * 101);
        total += amplitude;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.3;
        amplitude *= 0.5;
    }
    return sum / total;
}

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t)
{
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t)};
}

Rgb shade(Rgb c, double delta)
{
    return {c.r + delta, c.g + delta, c.b + delta};
}

QRgb toPixel(Rgb c)
{
    auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

// Every pixel is the mean of samples x samples points inside it, so that fine lines stay smooth.
template <typename Shader> QImage paint(Shader shader, int samples = 1)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const double step = 1.0 / samples;
    const double weight = 1.0 / (samples * samples);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            Rgb sum{0, 0, 0};
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Rgb c = shader(x + (sx + 0.5) * step, y + (sy + 0.5) * step);
                    sum = {sum.r + c.r * weight, sum.g + c.g * weight, sum.b + c.b * weight};
                }
            }
            line[x] = toPixel(sum);
        }
    }
    return image;
}

// "нет": an even, warm off-white with a faint paper grain, close to a window's own colour.
QImage plainSurface()
{
    const Rgb paper{243, 241, 235};
    return paint([&](double x, double y) {
        const double cloud = fbm(x / 180.0, y / 180.0, 11) - 0.5;
        const double grain = noise(x / 1.7, y / 1.7, 12) - 0.5;
        return shade(paper, cloud * 6 + grain * 3);
    });
}

// "Дерево": light flat-sawn boards laid across, with staggered butt joints. The grain is where the
// saw cut the growth rings of a slightly tilted log: long lines that close into arches.
QImage wood()
{
    constexpr int kBoards = 5;
    constexpr double kBoardHeight = static_cast<double>(kHeight) / kBoards;
    const Rgb earlyWood{240, 222, 190};
    const Rgb lateWood{216, 186, 144};

    // One piece of timber: where its log's heart lies relative to the board, and how it is tilted.
    struct Piece {
        double heartX, heartV, depth, tilt, spacing, tone;
        std::uint32_t seed;
    };
    Random random(20240611);
    auto piece = [&](std::uint32_t seed) {
        return Piece{random.uniform(-200, kWidth + 200),
                     random.uniform(-0.6, 1.6) * kBoardHeight,
                     random.uniform(20, 90),
                     random.uniform(0.05, 0.14),
                     random.uniform(5.5, 8.0),
                     random.uniform(-5, 5),
                     seed};
    };
    struct Board {
        double joint;
        Piece left, right;
    };
    Board boards[kBoards];
    for (int i = 0; i < kBoards; ++i) {
        const double joint = random.uniform(0.15, 0.85) * kWidth;
        const auto seed = static_cast<std::uint32_t>(100 + 37 * i);
        boards[i] = {joint, piece(seed), piece(seed + 11)};
    }

    return paint(
        [&](double x, double y) {
            const int index = std::min(static_cast<int>(y / kBoardHeight), kBoards - 1);
            const Board& board = boards[index];
            const double v = y - index * kBoardHeight;
            const Piece& p = x < board.joint ? board.left : board.right;

            const double dx = (x - p.heartX) * p.tilt;
            const double dv = v - p.heartV;
            double radius = std::sqrt(dv * dv + dx * dx + p.depth * p.depth);
            radius += 9 * (fbm(x / 150.0, v / 45.0, p.seed) - 0.5) + 3 * (fbm(x / 30.0, v / 12.0, p.seed + 1) - 0.5);
            const double year = radius / p.spacing + 1.5 * fbm(x / 400.0, v / 400.0, p.seed + 2);
            // Within a year the wood darkens slowly towards the late wood, then the next year starts light.
            const double within = year - std::floor(year);
            const double late = std::pow(within, 3.0) * (1 - smooth(std::clamp((within - 0.9) / 0.1, 0.0, 1.0)));
            const double fibre = noise(x / 45.0, v / 1.4, p.seed + 3) - 0.5;
            const double patch = fbm(x / 160.0, v / 50.0, p.seed + 5) - 0.5;

            Rgb c = mix(earlyWood, lateWood, std::clamp(0.6 * late + 0.35 * (patch + 0.3), 0.0, 1.0));
            c = shade(c, p.tone + fibre * 5);

            // A shadowed groove along the top of every board but the first, a lit edge under it, a fine
            // line at the joint.
            const double dJoint = std::abs(x - board.joint);
            if (index > 0 && v < 1.0)
                c = shade(c, -32);
            else if (index > 0 && v < 2.0)
                c = shade(c, -12);
            else if (index > 0 && v < 3.0)
                c = shade(c, 5);
            if (dJoint < 0.5)
                c = shade(c, -24);
            else if (dJoint < 1.5)
                c = shade(c, -7);
            return c;
        },
        3);
}

// "Трава": a lawn seen from above at a slant, many thin blades over a mottled light green.
QImage grass()
{
    const Rgb lawn{204, 228, 166};
    const Rgb shadow{186, 216, 146};
    QImage image = paint([&](double x, double y) {
        const double mottle = fbm(x / 120.0, y / 90.0, 31);
        return shade(mix(lawn, shadow, mottle), 3 * (noise(x / 2.0, y / 2.0, 32) - 0.5));
    });

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    Random random(7331);
    const QColor shades[] = {QColor(150, 196, 110), QColor(170, 210, 125), QColor(190, 222, 150), QColor(140, 186, 104),
                             QColor(210, 232, 170)};
    constexpr int kBlades = 9000;
    struct Blade {
        double x, y;
    };
    std::vector<Blade> bases(kBlades);
    for (auto& b : bases)
        b = {random.uniform(-20, kWidth + 20), random.uniform(0, kHeight + 45)};
    // Drawn from the top down, so the nearer blades cover the farther ones.
    std::sort(bases.begin(), bases.end(), [](const Blade& a, const Blade& b) { return a.y < b.y; });
    for (const Blade& b : bases) {
        const double length = random.uniform(18, 42);
        const double width = random.uniform(1.4, 3.0);
        const double lean = random.uniform(-0.45, 0.45);
        const double bend = random.uniform(-0.5, 0.5);
        const QPointF base(b.x, b.y);
        const QPointF tip(b.x + length * std::sin(lean) + bend * 8, b.y - length * std::cos(lean));
        const QPointF control(b.x + length * 0.5 * std::sin(lean), b.y - length * 0.55);
        QPainterPath blade(base - QPointF(width / 2, 0));
        blade.quadTo(control - QPointF(width / 2, 0), tip);
        blade.quadTo(control + QPointF(width / 2, 0), base + QPointF(width / 2, 0));
        blade.closeSubpath();
        QColor colour = shades[random.next() % std::size(shades)];
        colour.setAlphaF(static_cast<float>(random.uniform(0.28, 0.55)));
        painter.setBrush(colour);
        painter.drawPath(blade);
    }
    painter.end();
    return image;
}

// Distance from the point to the nearest edge between the cells of a jittered grid: small on the
// edges, where sunlight gathers in a network of bright lines on the bottom of shallow water.
double cellEdge(double x, double y, std::uint32_t seed)
{
    const double cx = std::floor(x);
    const double cy = std::floor(y);
    double first = 1e9;
    double second = 1e9;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const auto ix = static_cast<std::int64_t>(cx) + dx;
            const auto iy = static_cast<std::int64_t>(cy) + dy;
            const double px = static_cast<double>(ix) + 0.15 + 0.7 * unitHash(ix, iy, seed);
            const double py = static_cast<double>(iy) + 0.15 + 0.7 * unitHash(ix, iy, seed + 1);
            const double d = std::hypot(px - x, py - y);
            if (d < first) {
                second = first;
                first = d;
            } else if (d < second) {
                second = d;
            }
        }
    }
    return second - first;
}

// "Вода": light blue shallow water, sunlight gathering in a wavy net of bright lines on the bottom,
// stronger in some places than in others as the ripples pass.
QImage water()
{
    const Rgb deep{184, 215, 234};
    const Rgb shallow{206, 231, 244};
    const Rgb light{240, 250, 253};
    return paint(
        [&](double x, double y) {
            double wx = x + 50 * (fbm(x / 190.0, y / 190.0, 51) - 0.5);
            double wy = y + 50 * (fbm(x / 190.0 + 9.2, y / 190.0 + 3.1, 52) - 0.5);
            wx += 18 * (fbm(wx / 45.0, wy / 45.0, 58) - 0.5);
            wy += 18 * (fbm(wx / 45.0 + 2.7, wy / 45.0 + 6.1, 59) - 0.5);
            const double depth = fbm(x / 320.0, y / 260.0, 53, 4);
            Rgb c = mix(deep, shallow, std::clamp(0.2 + 1.2 * (depth - 0.3), 0.0, 1.0));
            const double edge = cellEdge(wx / 62.0, wy / 50.0, 54);
            const double fine = cellEdge(wx / 27.0 + 4.4, wy / 22.0, 55);
            const double net =
                0.6 * std::exp(-edge * 20.0) + 0.25 * std::exp(-edge * 5.0) + 0.18 * std::exp(-fine * 16.0);
            const double strength = std::clamp(1.5 * fbm(x / 130.0, y / 110.0, 57) - 0.15, 0.25, 1.0);
            c = mix(c, light, std::min(1.0, net * strength));
            return shade(c, 2 * (noise(x / 2.0, y / 2.0, 56) - 0.5));
        },
        2);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_backgrounds OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::pair<QString, QImage (*)()> pictures[] = {
        {u"нет.bmp"_s, plainSurface}, {u"Дерево.bmp"_s, wood}, {u"Трава.bmp"_s, grass}, {u"Вода.bmp"_s, water}};
    for (const auto& [name, draw] : pictures) {
        const QString path = folder.filePath(name);
        // 24 bits a pixel: Qt writes an opaque 32-bit image without its unused byte.
        if (!draw().save(path, "BMP")) {
            std::fprintf(stderr, "make_backgrounds: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

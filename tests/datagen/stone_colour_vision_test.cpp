// The six stone colours of every set stay apart for every eye: with normal
// colour vision and with protanopia, deuteranopia and tritanopia simulated
// at full severity (the matrices of Machado, Oliveira and Fernandes, 2009,
// applied to linear RGB), measured as CIEDE2000 differences on the stone
// bodies as the sheets show them. The symbols stay legible on their stones
// for every eye as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "datagen/stone_sets.h"
#include "generated_data.h"

namespace {

using Linear = std::array<double, 3>;  // linear RGB 0..1
using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* name;
    Matrix simulation;
    double leastColourDistance;  // between any two of the six body colours
};

constexpr Matrix Unchanged = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Vision Visions[] = {
    {"normal vision", Unchanged, 20},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}},
     15},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}},
     15},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}},
     15},
};

// The least CIEDE2000 difference between a symbol and its stone's body, for
// every eye. The symbols stand out by lightness, which no deficiency takes
// away; the carved symbols of the wood set, a darker hollow in the same
// stain, are the closest.
constexpr double LeastSymbolDistance = 8;

constexpr const char* SheetNames[StoneSetCount] = {"TAV1.PCX", "TAV2.PCX", "TAV3.PCX", "TAV24.PCX"};

Linear linearOf(uint8_t entry) {
    const Palette& palette = sharedPalette();
    Linear out{};
    for (int k = 0; k < 3; ++k) {
        const double c = palette.rgb[3 * entry + k] / 63.0;
        out[k] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return out;
}

Linear simulated(const Linear& c, const Matrix& m) {
    Linear out{};
    for (int row = 0; row < 3; ++row) {
        const double v = m[row][0] * c[0] + m[row][1] * c[1] + m[row][2] * c[2];
        out[row] = std::clamp(v, 0.0, 1.0);
    }
    return out;
}

struct Lab {
    double l, a, b;
};

Lab labOf(const Linear& c) {
    // sRGB primaries, D65 white.
    const double x = 0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2];
    const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
    const double z = 0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2];
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    const double fx = f(x / 0.95047);
    const double fy = f(y / 1.0);
    const double fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double degrees(double radians) {
    return radians * 180 / 3.14159265358979323846;
}
double radians(double degrees) {
    return degrees * 3.14159265358979323846 / 180;
}

double ciede2000(const Lab& one, const Lab& two) {
    const double c1 = std::hypot(one.a, one.b);
    const double c2 = std::hypot(two.a, two.b);
    const double meanC7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one.a;
    const double a2 = (1 + g) * two.a;
    const double cp1 = std::hypot(a1, one.b);
    const double cp2 = std::hypot(a2, two.b);
    auto hueOf = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hueOf(one.b, a1);
    const double h2 = hueOf(two.b, a2);

    const double dL = two.l - one.l;
    const double dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

    const double meanL = (one.l + two.l) / 2;
    const double meanCp = (cp1 + cp2) / 2;
    double meanH = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::abs(h1 - h2) <= 180) {
            meanH = (h1 + h2) / 2;
        } else {
            meanH = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) +
                     0.24 * std::cos(radians(2 * meanH)) + 0.32 * std::cos(radians(3 * meanH + 6)) -
                     0.20 * std::cos(radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanCp7 = std::pow(meanCp, 7);
    const double rc = 2 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    const double l = dL / sl;
    const double c = dC / sc;
    const double h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double distanceFor(const Vision& vision, const Linear& one, const Linear& two) {
    return ciede2000(labOf(simulated(one, vision.simulation)),
                     labOf(simulated(two, vision.simulation)));
}

// The pixels of one stone of a sheet, split into its body (inside the rim,
// clear of the symbol and of the symbol's shadow and rim one pixel round it)
// and its symbol, each as the mean of its linear colours.
struct StoneLook {
    Linear body{};
    Linear symbol{};
};

StoneLook lookOf(const ShownPicture& sheet, int set, int colour, int pattern) {
    const Mask symbol = stoneSymbol(set, pattern, StoneSize);
    auto nearSymbol = [&symbol](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (maskAt(symbol, x + dx, y + dy)) return true;
            }
        }
        return false;
    };
    StoneLook look;
    int bodyCount = 0;
    int symbolCount = 0;
    for (int y = 3; y < StoneSize - 3; ++y) {
        for (int x = 3; x < StoneSize - 3; ++x) {
            const Linear c =
                linearOf(sheet.at(StoneSize * (colour - 1) + x, StoneSize * (pattern - 1) + y));
            if (maskAt(symbol, x, y)) {
                for (int k = 0; k < 3; ++k) look.symbol[k] += c[k];
                ++symbolCount;
            } else if (!nearSymbol(x, y)) {
                for (int k = 0; k < 3; ++k) look.body[k] += c[k];
                ++bodyCount;
            }
        }
    }
    for (int k = 0; k < 3; ++k) {
        look.body[k] /= std::max(bodyCount, 1);
        look.symbol[k] /= std::max(symbolCount, 1);
    }
    return look;
}

// A colour's body in a set: the mean over its six stones.
Linear bodyOf(const ShownPicture& sheet, int set, int colour) {
    Linear sum{};
    for (int pattern = 1; pattern <= 6; ++pattern) {
        const Linear body = lookOf(sheet, set, colour, pattern).body;
        for (int k = 0; k < 3; ++k) sum[k] += body[k] / 6;
    }
    return sum;
}

}  // namespace

TEST(StoneColourVision, TheSixColoursOfEverySetStayApartForEveryEye) {
    for (int set = 1; set <= StoneSetCount; ++set) {
        const ShownPicture sheet = showPicture(SheetNames[set - 1]);
        Linear bodies[6];
        for (int colour = 1; colour <= 6; ++colour) bodies[colour - 1] = bodyOf(sheet, set, colour);
        for (const Vision& vision : Visions) {
            double least = 1000;
            std::string closest;
            for (int one = 0; one < 6; ++one) {
                for (int two = one + 1; two < 6; ++two) {
                    const double d = distanceFor(vision, bodies[one], bodies[two]);
                    if (d < least) {
                        least = d;
                        closest = std::to_string(one + 1) + " and " + std::to_string(two + 1);
                    }
                }
            }
            EXPECT_GE(least, vision.leastColourDistance)
                << "set " << set << ", " << vision.name << ": colours " << closest << " only "
                << least << " apart";
        }
    }
}

TEST(StoneColourVision, EverySymbolStaysLegibleOnItsStoneForEveryEye) {
    for (int set = 1; set <= StoneSetCount; ++set) {
        const ShownPicture sheet = showPicture(SheetNames[set - 1]);
        for (int colour = 1; colour <= 6; ++colour) {
            for (int pattern = 1; pattern <= 6; ++pattern) {
                const StoneLook look = lookOf(sheet, set, colour, pattern);
                for (const Vision& vision : Visions) {
                    const double d = distanceFor(vision, look.body, look.symbol);
                    EXPECT_GE(d, LeastSymbolDistance) << "set " << set << " stone " << colour << "/"
                                                      << pattern << ", " << vision.name;
                }
            }
        }
    }
}

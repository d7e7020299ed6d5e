// The pictures fit the battle's geometry: sizes are read from the generated files, and the layout rules
// (posts, rows, scales) are those the battles use.

#include <gtest/gtest.h>

#include <cmath>

#include "AssetReaders.h"

using namespace assettest;

namespace {

// Content size of a generated frame (from its sheet) or image (from its file).
Size contentSize(const std::string& name) {
    static std::map<std::string, Plist> sheets;
    auto frame = generatedFrames().find(name);
    if (frame != generatedFrames().end()) {
        auto it = sheets.find(frame->second);
        if (it == sheets.end()) {
            std::string error;
            auto plist = readPlist(assetDir() + "/" + frame->second, error);
            it = sheets.emplace(frame->second, plist.value_or(Plist{})).first;
        }
        const Plist* frames = it->second.get("frames");
        const Plist* f = frames ? frames->get(name) : nullptr;
        const Plist* source = f ? f->get("sourceSize") : nullptr;
        if (source) return parseSize(source->text).value_or(Size{});
    }
    return imageSize(assetDir() + "/" + name).value_or(Size{});
}

std::vector<std::string> numbered(const std::string& prefix, int first, int last, const std::string& suffix) {
    std::vector<std::string> out;
    for (int k = first; k <= last; ++k)
        out.push_back(prefix + std::to_string(k) + suffix);
    return out;
}

struct Window {
    double w, h;
    double creatureScale() const { return (w / 640 + h / 960) / 2; }
    double pageScaleY() const { return h / 960; }
};

// Window sizes of phones and tablets, the 640 x 960 of the layout first.
const Window kWindows[] = {{640, 960}, {480, 800}, {320, 480}, {768, 1024}, {1080, 1920}, {720, 1280}};

struct Box {
    double cx, cy, hw, hh;
    bool intersects(const Box& o) const {
        return std::abs(cx - o.cx) < hw + o.hw && std::abs(cy - o.cy) < hh + o.hh;
    }
};

Box boxOf(const Size& s, double scale, double x, double y) {
    return {x, y, s.w * scale / 2, s.h * scale / 2};
}

// The four blue ants' posts: x = (2.7 + 1.5 (n - 1)) W / 10, y = H / 15.
std::vector<std::pair<double, double>> posts(const Window& win) {
    std::vector<std::pair<double, double>> out;
    for (int n = 1; n <= 4; ++n)
        out.emplace_back((2.7 + 1.5 * (n - 1)) * win.w / 10, win.h / 15);
    return out;
}

std::vector<std::string> blueFrames() {
    std::vector<std::string> out;
    for (const char* look : {"fh", "mh", "lh"}) {
        auto v = numbered(std::string("blue-") + look + "-idle-", 1, 3, ".png");
        out.insert(out.end(), v.begin(), v.end());
    }
    return out;
}

}  // namespace

// At 2.5 rows the Queen attacks every blue ant her box covers; unless it covers the outer posts a
// battle that reaches her attack can never end.
TEST(Geometry, TheQueenAtHerAttackPostCoversEveryBlueAnt) {
    std::vector<std::string> queen;
    for (const char* look : {"fh", "mh", "lh"}) {
        auto v = numbered(std::string("queen-attake-") + look, 1, 3, ".png");
        queen.insert(queen.end(), v.begin(), v.end());
    }
    for (const auto& q : queen) {
        Size qs = contentSize(q);
        ASSERT_GT(qs.w, 0) << q;
        for (const auto& b : blueFrames()) {
            Size bs = contentSize(b);
            ASSERT_GT(bs.w, 0) << b;
            // The margin the layout asks for at 640 x 960.
            EXPECT_GT(1.5 * qs.w + bs.w, 300) << q << " with " << b;
            EXPECT_GT(1.5 * qs.h + bs.h, 210) << q << " with " << b;
            for (const Window& win : kWindows) {
                double c = win.creatureScale();
                Box her = boxOf(qs, 1.5 * c, win.w / 2, 3 * win.h / 15 - win.h / 30);
                for (auto [x, y] : posts(win)) {
                    EXPECT_TRUE(her.intersects(boxOf(bs, c, x, y)))
                        << q << " misses " << b << " at x " << x << " on " << win.w << "x" << win.h;
                }
            }
        }
    }
}

// The shock wave stays in the middle of the window at 2.5 x the creature scale and hurts the blue ants it
// overlaps: it must reach the posts at the bottom.
TEST(Geometry, TheShockWaveReachesEveryPost) {
    std::string error;
    auto sheet = readPlist(assetDir() + "/zenqo-v2-0-char-wave.plist", error);
    ASSERT_TRUE(sheet.has_value()) << error;
    int n = static_cast<int>(sheet->get("frames")->dict.size());
    for (const auto& w : numbered("wave", 1, n, ".png")) {
        Size ws = contentSize(w);
        for (const auto& b : blueFrames()) {
            Size bs = contentSize(b);
            for (const Window& win : kWindows) {
                double c = win.creatureScale();
                Box wave = boxOf(ws, 2.5 * c, win.w / 2, win.h / 2);
                for (auto [x, y] : posts(win)) {
                    EXPECT_TRUE(wave.intersects(boxOf(bs, c, x, y)))
                        << w << " misses the post at x " << x << " on " << win.w << "x" << win.h;
                }
            }
        }
    }
}

// The bomb's reach is half its blast area's displayed width (drawn at 1.5 x), the saw's half its own
// picture's; the blast picture covers the area it stands for, and every saw skin cuts alike.
TEST(Geometry, BombAndSawReachesSuitTheField) {
    double blast = contentSize("zenqo-v2-o-com-bombarea.png").w * 1.5 / 2;
    double cut = contentSize("zenqo-v2-o-com-saw-trans.png").w / 2.0;
    double widestAnt = 0;
    for (const char* a :
         {"warant-walk1.png", "sprint-walk1.png", "brute-ant-fh-walk1.png", "spikey-ant-walk1.png"}) {
        widestAnt = std::max(widestAnt, static_cast<double>(contentSize(a).w));
    }
    EXPECT_GT(blast, cut);
    EXPECT_GT(cut, widestAnt / 2);
    EXPECT_LE(blast, 640 * 0.25);  // a quarter of the window's width at most
    for (const char* s : {"zenqo-v2-o-com-smileysaw-static.png", "zenqo-v2-o-com-chainsaw-static.png"}) {
        EXPECT_EQ(contentSize(s).w, contentSize("zenqo-v2-o-com-saw-trans.png").w) << s;
    }
    for (const char* f : {"bomb-normal-3.png", "bomb-candy-3.png", "bomb-smily-3.png", "bomb-spiky-3.png"}) {
        EXPECT_EQ(contentSize(f).w, contentSize("zenqo-v2-o-com-bombarea.png").w) << f;
    }
}

// A tap hits a creature within one displayed width of its centre: creatures are a fingertip wide.
TEST(Geometry, TappableCreaturesAreATapWide) {
    for (const char* c : {"warant-walk1.png", "bluewar-ant-walk1.png", "sprint-walk1.png",
                          "brute-ant-fh-walk1.png", "spikey-ant-walk1.png", "coin-beetle-walk1.png",
                          "laprechone-walk1.png", "colorful-ladybug-walk1.png", "orange-ladybug-walk1.png",
                          "red-ladybug-walk1.png", "bonus-fly1.png", "food-insect-walk1.png"}) {
        Size s = contentSize(c);
        EXPECT_GE(s.w, 36) << c;
        EXPECT_LE(s.w, 72) << c;
    }
}

TEST(Geometry, BackgroundsFillTheWindow) {
    std::vector<std::string> backgrounds = {"zenqo-v2-0-ui-main-menu-bg.png",
                                            "zenqo-v2-0-ui-main-menu-final-bg.png",
                                            "zenqo-v2-0-ui-antpedia-back-bg.png",
                                            "zenqo-v2-0-ui-antpedia-bg.png",
                                            "oxuclassicad1.jpg",
                                            "oxuclassicad2.jpg"};
    auto war = numbered("war-bg-", 1, 4, ".png");
    auto sur = numbered("sur-bg-", 1, 5, ".png");
    backgrounds.insert(backgrounds.end(), war.begin(), war.end());
    backgrounds.insert(backgrounds.end(), sur.begin(), sur.end());
    for (const auto& b : backgrounds)
        EXPECT_EQ(contentSize(b), (Size{640, 960})) << b;
}

// The ready super fireball waits at (W/2, -H/16), drawn at 1.5 x: it stays below the bottom edge.
TEST(Geometry, TheWaitingSuperFireballIsOutOfSight) {
    for (const auto& f : numbered("zenqo-v2-0-char-srfireball", 1, 3, ".png")) {
        for (const Window& win : kWindows) {
            double top = -win.h / 16 + contentSize(f).h * 1.5 * win.creatureScale() / 2;
            EXPECT_LE(top, 1.0) << f << " on " << win.w << "x" << win.h;
        }
    }
}

// The food, drawn at 1.5 x, covers its bite reach (85 from its centre) and lies on its plate.
TEST(Geometry, TheFoodFillsItsBiteReachOnThePlate) {
    double plate = contentSize("zenqo-v2-o-com-plate.png").w;
    for (int kind = 1; kind <= 5; ++kind) {
        Size s = contentSize("zenqo-v2-o-com-food" + std::to_string(kind) + "-1.png");
        EXPECT_GE(s.w * 1.5, 170) << kind;
        EXPECT_LE(s.w * 1.5, plate) << kind;
    }
}

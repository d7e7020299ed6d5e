// The generated assets folder holds what the art manifest lists, in the formats the engine reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "AssetReaders.h"

using namespace assettest;
using assetgen::Manifest;
using assetgen::ManifestEntry;

namespace {

std::string path(const std::string& name) {
    return assetDir() + "/" + name;
}

// The size test must come first: with a shorter `s` the subtraction would wrap around to a huge
// position and compare() would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Lists each manifest error as its own failure. The other tests loop over manifest entries and
// would pass without checking anything if a kind had none, so images and frames must be present
// here.
TEST(GeneratedTree, ManifestReadsWithoutErrors) {
    for (const auto& e : manifest().errors())
        ADD_FAILURE() << e;
    EXPECT_FALSE(manifest().ofKind("image").empty());
    EXPECT_FALSE(manifest().ofKind("frame").empty());
}

TEST(GeneratedTree, EveryImageExistsWithItsManifestSize) {
    for (const ManifestEntry* e : manifest().ofKind("image")) {
        SCOPED_TRACE(e->where() + " " + e->name);
        auto size = imageSize(path(e->name));
        // A file that cannot be read ends the whole test, as there is no size to compare; a wrong
        // size is only recorded and the loop goes on.
        ASSERT_TRUE(size.has_value()) << "missing or unreadable";
        EXPECT_EQ(size->w, e->width);
        EXPECT_EQ(size->h, e->height);
    }
}

// Checks a sheet in three steps: its metadata against the real texture, its frame names against
// the manifest, then the place of each frame in the texture and its distance from the others.
TEST(GeneratedTree, EverySheetHoldsExactlyItsManifestFrames) {
    for (const ManifestEntry* sheet : manifest().ofKind("sheet")) {
        SCOPED_TRACE(sheet->name);
        std::string error;
        auto plist = readPlist(path(sheet->name), error);
        ASSERT_TRUE(plist.has_value()) << error;
        const Plist* meta = plist->get("metadata");
        const Plist* frames = plist->get("frames");
        // get() gives null for a missing key, so these assertions have to stand before the lines
        // that follow the pointers.
        ASSERT_TRUE(meta && frames);
        ASSERT_TRUE(meta->get("format") && meta->get("textureFileName") && meta->get("size"));
        EXPECT_EQ(meta->get("format")->type, Plist::Type::Integer);
        EXPECT_EQ(meta->get("format")->text, "2");
        std::string texture = meta->get("textureFileName")->text;
        EXPECT_EQ(texture, Manifest::sheetTexture(*sheet));
        // The size comes from the image's own header and is compared with the one in the property
        // list, so a texture and a list from different runs do not go unnoticed if their sizes
        // differ.
        auto texSize = imageSize(path(texture));
        ASSERT_TRUE(texSize.has_value()) << "texture " << texture << " missing";
        auto metaSize = parseSize(meta->get("size")->text);
        ASSERT_TRUE(metaSize.has_value());
        EXPECT_EQ(*texSize, *metaSize);

        std::set<std::string> expected;
        for (const ManifestEntry* f : manifest().framesOf(sheet->name))
            expected.insert(f->name);
        std::set<std::string> actual;
        for (const auto& [name, v] : frames->dict)
            actual.insert(name);
        // Comparing sets shows missing and extra names in one message, whatever order the manifest
        // lists them in.
        EXPECT_EQ(actual, expected);

        std::vector<std::pair<std::string, Rect>> rects;
        for (const ManifestEntry* f : manifest().framesOf(sheet->name)) {
            const Plist* fr = frames->get(f->name);
            // A missing frame has already failed the comparison of names above.
            if (!fr) continue;
            SCOPED_TRACE(f->name);
            ASSERT_TRUE(fr->get("frame") && fr->get("offset") && fr->get("rotated") && fr->get("sourceSize"));
            auto rect = parseRect(fr->get("frame")->text);
            auto source = parseSize(fr->get("sourceSize")->text);
            ASSERT_TRUE(rect && source);
            EXPECT_EQ(rect->w, f->width);
            EXPECT_EQ(rect->h, f->height);
            // Frames are stored whole and upright: the source size equals the packed size, the
            // offset is zero and nothing is rotated. A packer that trimmed or turned frames would
            // fail here.
            EXPECT_EQ(*source, (Size{f->width, f->height}));
            EXPECT_EQ(fr->get("offset")->text, "{0,0}");
            EXPECT_EQ(fr->get("rotated")->type, Plist::Type::Bool);
            EXPECT_FALSE(fr->get("rotated")->boolean);
            // A frame also keeps 2 pixels from the edges of the texture. One 64 wide at x = 2
            // needs a texture at least 2 + 64 + 2 = 68 wide.
            EXPECT_GE(rect->x, 2);
            EXPECT_GE(rect->y, 2);
            EXPECT_LE(rect->x + rect->w + 2, texSize->w);
            EXPECT_LE(rect->y + rect->h + 2, texSize->h);
            rects.emplace_back(f->name, *rect);
        }
        // Frames keep 2 pixels of space between them, so filtering never bleeds one into another.
        for (size_t a = 0; a < rects.size(); ++a) {
            // Starting at a + 1 compares each pair once and no frame with itself.
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const Rect& r = rects[a].second;
                const Rect& q = rects[b].second;
                // A gap of 2 pixels on one side is enough. If r starts at x = 2 and is 30 wide, q
                // is clear of it from x = 34 on, whatever their heights.
                bool apart = r.x + r.w + 2 <= q.x || q.x + q.w + 2 <= r.x || r.y + r.h + 2 <= q.y ||
                             q.y + q.h + 2 <= r.y;
                EXPECT_TRUE(apart) << rects[a].first << " and " << rects[b].first << " are closer than 2 px";
            }
        }
    }
}

// The shock wave counts the entries of its sheet's "frames" and builds wave1 ... waveN from that count.
TEST(GeneratedTree, WaveSheetHoldsExactlyWave1ToN) {
    std::string error;
    auto plist = readPlist(path("zenqo-v2-0-char-wave.plist"), error);
    ASSERT_TRUE(plist.has_value()) << error;
    const Plist* frames = plist->get("frames");
    ASSERT_TRUE(frames && !frames->dict.empty());
    size_t n = frames->dict.size();
    // Finding n different names among n entries also proves that the sheet has no others, so
    // nothing more than the count and these lookups is needed.
    for (size_t k = 1; k <= n; ++k)
        EXPECT_TRUE(frames->get("wave" + std::to_string(k) + ".png")) << k;
}

// Checks a font against its page image, against its own header line and against the characters
// that the manifest asks for.
TEST(GeneratedTree, FontsHoldTheirCharactersOnTheirPage) {
    for (const ManifestEntry* font : manifest().ofKind("font")) {
        SCOPED_TRACE(font->name);
        std::string error;
        auto fnt = readFnt(path(font->name), error);
        ASSERT_TRUE(fnt.has_value()) << error;
        EXPECT_EQ(fnt->pages, 1);
        EXPECT_EQ(fnt->pageFile, Manifest::fontPage(*font));
        auto page = imageSize(path(fnt->pageFile));
        ASSERT_TRUE(page.has_value()) << "page " << fnt->pageFile << " missing";
        // Glyph positions are measured on a page of the declared size, so the real image must have
        // exactly that size.
        EXPECT_EQ(page->w, fnt->scaleW);
        EXPECT_EQ(page->h, fnt->scaleH);
        EXPECT_GT(fnt->lineHeight, 0);
        EXPECT_GT(fnt->base, 0);
        EXPECT_LE(fnt->base, fnt->lineHeight);
        // readFnt keeps one glyph per id, so a repeated id shows here as a difference between the
        // declared count and the map.
        EXPECT_EQ(fnt->count, static_cast<int>(fnt->chars.size()));
        for (unsigned char c : Manifest::fontCharacters(*font)) {
            auto it = fnt->chars.find(c);
            if (it == fnt->chars.end()) {
                ADD_FAILURE() << "no glyph for '" << c << "'";
                // Goes on after a missing glyph, so that one run lists all the missing characters
                // of the font.
                continue;
            }
            const Glyph& g = it->second;
            EXPECT_GT(g.xadvance, 0) << c;
            // A space may have an empty box, but it still needs the advance checked above, or
            // words would run together.
            if (c != ' ') {
                EXPECT_GT(g.w * g.h, 0) << c;
            }
            EXPECT_GE(g.x, 0);
            EXPECT_GE(g.y, 0);
            // The glyph's box must end inside the page: with x = 250 and w = 10, the page has to
            // be at least 260 wide.
            EXPECT_LE(g.x + g.w, fnt->scaleW) << c;
            EXPECT_LE(g.y + g.h, fnt->scaleH) << c;
        }
    }
}

// Texts the game writes, by font: every character must have a glyph. The wave font's list holds every
// wave call-out, countdown and banner the battles show, and the page counters of every paged page.
TEST(GeneratedTree, FontsCoverTheTextsTheGameWrites) {
    // The comparison is by exact character, so upper and lower case, punctuation and spaces each
    // need their own glyph. When the game gets a new text in one of these fonts, it belongs in
    // this list.
    const std::vector<std::pair<std::string, std::vector<std::string>>> texts = {
        {"oxu-wave-text.fnt",
         {// Wave call-outs.
          "Wipe them Out", "Time to Strike", "Incoming Ants!", "Collect em Coins!", "Coin Overload",
          "Just tap n Collect!", "Stay Strong", "Get Ready to Rumble", "Do not get run over!",
          "Tis ur Lucky Break", "Get a load of this!", "Feelin Lucky?", "Keep it Together",
          "For Blood and Honor!", "Give no Quarter", "Do not Lose Hope", "Stand your Ground",
          "Prepare Yourself!", "The end draws Near!", "Ready your Weapons!", "Show no mercy!",
          "This ur Lucky Break", "Feeling Lucky?", "Behold the Queen!", "Can you defeat her?",
          "Hell hath no fury!",
          // Countdowns, end-of-battle banners, the food shield.
          "The Battle Begins", "Get Ready", "Tap!", "2", "1", "Victory!!!", "Congratulations! ",
          "You have Slain the Queen!", "DEFEAT", "The Queen Reigns Supreme!", "Besieged by the Army!",
          "FOOD SHIELD !", "GAME OVER!", "20",
          // Page counters and medal completion.
          "Page 1/1", "Page 3/3", "Page 4/4", "Page 9/9", "Page 10/10", "0% Complete", "67% Complete",
          "100% Complete",
          // Red floating texts: damage, the spiky ant's taunt, a brute's health, ladybug losses.
          "-3", "-10", "!", "5/7", "-50"}},
        {"oxu-bonus-text.fnt", {"+45", "COMBO +90", "+1 Food", "+3 Food", "+100", "Bonus Chain 15 x 12"}},
        {"oxu-score-text.fnt", {"0", "1234567890", "00:00", "12:59", "100:00", "-30"}},
        {"oxu-coin-text.fnt", {"0", "1234567890", "+20", "-30"}},
    };
    for (const auto& [font, lines] : texts) {
        std::string error;
        auto fnt = readFnt(path(font), error);
        ASSERT_TRUE(fnt.has_value()) << error;
        for (const auto& line : lines) {
            // The characters are read as unsigned, to match the positive ids that are the keys of
            // `chars`.
            for (unsigned char c : line)
                EXPECT_TRUE(fnt->chars.count(c)) << font << " lacks '" << c << "'";
        }
    }
}

// Checks that each key is present with the right type first, then that the values lie in a range
// an emitter can use.
TEST(GeneratedTree, ParticleFilesHoldTheEmitterKeySet) {
    const std::vector<std::string> integers = {"maxParticles", "emitterType", "blendFuncSource",
                                               "blendFuncDestination"};
    const std::vector<std::string> reals = {"duration",
                                            "particleLifespan",
                                            "particleLifespanVariance",
                                            "speed",
                                            "speedVariance",
                                            "angle",
                                            "angleVariance",
                                            "sourcePositionVariancex",
                                            "sourcePositionVariancey",
                                            "startColorRed",
                                            "startColorGreen",
                                            "startColorBlue",
                                            "startColorAlpha",
                                            "startColorVarianceRed",
                                            "startColorVarianceGreen",
                                            "startColorVarianceBlue",
                                            "startColorVarianceAlpha",
                                            "finishColorRed",
                                            "finishColorGreen",
                                            "finishColorBlue",
                                            "finishColorAlpha",
                                            "finishColorVarianceRed",
                                            "finishColorVarianceGreen",
                                            "finishColorVarianceBlue",
                                            "finishColorVarianceAlpha",
                                            "startParticleSize",
                                            "startParticleSizeVariance",
                                            "finishParticleSize",
                                            "finishParticleSizeVariance",
                                            "gravityx",
                                            "gravityy",
                                            "radialAcceleration",
                                            "tangentialAcceleration",
                                            "rotationStart",
                                            "rotationEnd",
                                            "maxRadius",
                                            "minRadius",
                                            "rotatePerSecond"};
    // The property lists hold blend factors as bare numbers; one outside this set fails for the
    // source as well as for the destination.
    const std::set<int> blendFactors = {0, 1, 768, 769, 770, 771, 772, 773, 774, 775, 776};
    // The two that run as long as their owner; the others remove themselves when they finish.
    const std::set<std::string> endless = {"free-gift-sparkle.plist", "bonus-fly.plist"};
    for (const ManifestEntry* e : manifest().ofKind("particle")) {
        SCOPED_TRACE(e->name);
        std::string error;
        auto plist = readPlist(path(e->name), error);
        ASSERT_TRUE(plist.has_value()) << error;
        for (const auto& k : integers) {
            const Plist* v = plist->get(k);
            // Stops the test at a missing key, which is what lets the value checks below follow
            // get() without testing for null.
            ASSERT_TRUE(v) << k;
            EXPECT_EQ(v->type, Plist::Type::Integer) << k;
        }
        for (const auto& k : reals) {
            const Plist* v = plist->get(k);
            ASSERT_TRUE(v) << k;
            // The element type counts, not just the value: a duration written as an integer
            // element fails even if the number is right.
            EXPECT_EQ(v->type, Plist::Type::Real) << k;
        }
        const Plist* texture = plist->get("textureFileName");
        ASSERT_TRUE(texture && texture->type == Plist::Type::String);
        // The texture is looked up in the same folder and must have a readable image header; its
        // size is left open.
        EXPECT_TRUE(imageSize(path(texture->text)).has_value()) << "texture " << texture->text;
        // atoi gives 0 for text that is not a number, so this catches unreadable text as well as a
        // count of zero.
        EXPECT_GT(std::atoi(plist->get("maxParticles")->text.c_str()), 0);
        int type = std::atoi(plist->get("emitterType")->text.c_str());
        EXPECT_TRUE(type == 0 || type == 1);
        EXPECT_TRUE(blendFactors.count(std::atoi(plist->get("blendFuncSource")->text.c_str())));
        EXPECT_TRUE(blendFactors.count(std::atoi(plist->get("blendFuncDestination")->text.c_str())));
        double duration = std::atof(plist->get("duration")->text.c_str());
        if (endless.count(e->name)) {
            // An exact comparison of doubles is fine here, because -1 has an exact binary form.
            EXPECT_EQ(duration, -1);
        } else {
            EXPECT_GT(duration, 0);
        }
        // Applies to endless emitters too: their particles still need a positive lifespan.
        EXPECT_GT(std::atof(plist->get("particleLifespan")->text.c_str()), 0);
    }
}

TEST(GeneratedTree, SoundsAreRealFilesOfTheFormatTheirNamesSay) {
    // The key is the whole contents of a file, so two sounds are found equal only when they match
    // byte for byte.
    std::map<std::string, std::string> seen;  // contents -> name
    for (const ManifestEntry* e : manifest().ofKind("sound")) {
        SCOPED_TRACE(e->name);
        bool music = e->get("role") == "music";
        std::string error;
        double seconds = 0;
        // The ending chooses the reader, and the reader then judges the contents, so a file with
        // the wrong name for its format fails to parse. Loudness is checked for WAV alone, since
        // the MP3 reader looks at headers without decoding.
        if (endsWith(e->name, ".mp3")) {
            auto mp3 = readMp3(path(e->name), error);
            ASSERT_TRUE(mp3.has_value()) << error;
            EXPECT_EQ(mp3->version, 1);
            EXPECT_EQ(mp3->layer, 3);
            EXPECT_EQ(mp3->sampleRate, 44100);
            EXPECT_TRUE(mp3->mono);
            seconds = mp3->seconds;
        } else {
            ASSERT_TRUE(endsWith(e->name, ".wav"));
            auto wav = readWav(path(e->name), error);
            ASSERT_TRUE(wav.has_value()) << error;
            EXPECT_EQ(wav->format, 1);
            EXPECT_EQ(wav->channels, 1);
            EXPECT_EQ(wav->bits, 16);
            EXPECT_EQ(wav->sampleRate, 44100);
            // The rms value is a fraction of full scale, so 0.02 is about 655 out of 32768.
            EXPECT_GT(wav->rms, 0.02) << "silent";
            seconds = wav->seconds;
        }
        if (music) {
            // Music has only a general range. An effect must also come within 0.1 s of the
            // manifest's length, or of 0.5 s when none is given: a stated 1.2 s allows about 1.1
            // to 1.3.
            EXPECT_GE(seconds, 3.0);
            EXPECT_LE(seconds, 16.0);
        } else {
            EXPECT_GT(seconds, 0.02);
            EXPECT_LE(seconds, 6.0);
            EXPECT_NEAR(seconds, e->number("seconds", 0.5), 0.1);
        }
        auto bytes = readFile(path(e->name));
        ASSERT_TRUE(bytes.has_value());
        // emplace leaves an existing entry alone and returns it, so the message can name the
        // earlier sound with the same contents.
        auto [it, fresh] = seen.emplace(*bytes, e->name);
        EXPECT_TRUE(fresh) << "same contents as " << it->second;
    }
}

// A saw's run sound is played once and stopped when the 5 s run ends, so it must last the run.
TEST(GeneratedTree, SawRunSoundsLastTheRun) {
    for (const char* name :
         {"Default-Saw-Use.wav", "Chain-Saw-Use.wav", "Candy-saw-use.wav", "Smiley-saw-use.wav"}) {
        std::string error;
        auto wav = readWav(path(name), error);
        ASSERT_TRUE(wav.has_value()) << error;
        // The effects test above allows at most 6 s, so a saw sound that the manifest lists as an
        // effect has to last between 5 and 6 s.
        EXPECT_GE(wav->seconds, 5.0) << name;
    }
}

TEST(GeneratedTree, AuthoredDataIsCopiedAlongside) {
    std::string data = std::string(OXU_DATA_DIR);
    std::error_code ec;
    // Without the source folder there is nothing to compare, and the test is reported as skipped
    // instead of passed.
    if (!std::filesystem::is_directory(data, ec)) GTEST_SKIP() << "no assets/data folder";
    for (const auto& f : std::filesystem::recursive_directory_iterator(data, ec)) {
        if (!f.is_regular_file()) continue;
        // The path below the data folder is kept in the copy: a file sub/a.txt in the data folder
        // is expected at sub/a.txt in the generated one. The check runs one way, so extra files in
        // the generated folder do not fail it.
        std::string rel = std::filesystem::relative(f.path(), data).string();
        auto original = readFile(f.path().string());
        auto copy = readFile(path(rel));
        ASSERT_TRUE(copy.has_value()) << rel << " was not copied";
        // The contents must match byte for byte; a copy with converted line ends would fail.
        EXPECT_EQ(*copy, *original) << rel;
    }
}

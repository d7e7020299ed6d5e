// oxu_assetgen: writes every generated asset of the game (images, sprite sheets, bitmap fonts, particle
// files, sounds) from the art manifest into the build tree's assets folder, and a contact sheet of all
// pictures for review.
//
//   oxu_assetgen --art <dir with manifest.txt> --out <assets dir> [--review <dir>] [--fonts <dir>]
//
// Problems with the manifest are reported with their file and line; the asset concerned is still written
// (a visible placeholder, a beep, default emitter values) and the run ends with status 1.

#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AudioFile.h"
#include "BitmapFont.h"
#include "ContactSheet.h"
#include "Fonts.h"
#include "ImageFile.h"
#include "Looks.h"
#include "Manifest.h"
#include "Music.h"
#include "ParticleFile.h"
#include "SpriteSheet.h"
#include "Synth.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

struct Options {
    std::string art;
    std::string out;
    // Left empty when the option is not given, and then no contact sheet is written.
    std::string review;
    std::string fonts;
};

// Returns false after printing the reason, and main then ends with status 2. An option given twice
// keeps its last value.
bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves the loop's own index forward, so the value is not read as an option in the next
        // round. The next argument is taken as it is, even if it begins with dashes.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--art") {
            ok = value(o.art);
        } else if (a == "--out") {
            ok = value(o.out);
        } else if (a == "--review") {
            ok = value(o.review);
        } else if (a == "--fonts") {
            ok = value(o.fonts);
        } else {
            std::fprintf(stderr, "oxu_assetgen: unknown argument %s\n", a.c_str());
            return false;
        }
        if (!ok) {
            std::fprintf(stderr, "oxu_assetgen: %s needs a value\n", a.c_str());
            return false;
        }
    }
    if (o.art.empty() || o.out.empty()) {
        std::fprintf(stderr,
                     "usage: oxu_assetgen --art <dir> --out <dir> [--review <dir>] [--fonts <dir>]\n");
        return false;
    }
    return true;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test must come first, because the subtraction would wrap around for a string
    // shorter than the tail. Case matters, so ".PNG" does not match ".png".
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool writeText(const std::string& path, const std::string& text, std::vector<std::string>& errors) {
    std::ofstream f(path, std::ios::binary);
    f << text;
    // Closing before the test flushes the buffer, so a write that fails only then, on a full disk
    // for example, is noticed too. A file that could not be opened fails the same test.
    f.close();
    if (!f) {
        errors.push_back("cannot write " + path);
        return false;
    }
    return true;
}

// A rendered picture of the manifest.
struct Picture {
    // Points into the manifest, which has to outlive the picture.
    const ManifestEntry* entry;
    // Created by renderPicture and destroyed near the end of run, after the contact sheet is
    // written.
    cairo_surface_t* surface = nullptr;
    // Messages stay with the picture so that the drawing threads share no list; run collects them
    // afterwards.
    std::vector<std::string> warnings;
    bool unknownLook = false;
};

void renderPicture(Picture& pic, Fonts& fonts) {
    const ManifestEntry& e = *pic.entry;
    pic.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
    cairo_t* cr = cairo_create(pic.surface);
    Painter painter(cr, e.width, e.height, e, fonts);
    if (!drawLook(painter)) pic.unknownLook = true;
    cairo_destroy(cr);
    // Finishes pending drawing before other code reads the pixels.
    cairo_surface_flush(pic.surface);
    pic.warnings = painter.warnings();
    // Asked after drawing, since a key counts as used through what the look read.
    for (const auto& k : painter.unusedKeys())
        pic.warnings.push_back(e.where() + ": unused key \"" + k + "\"");
}

// Pictures are independent of one another, so they are drawn on several threads; each thread has its
// own fonts (FreeType faces are not shared between threads).
void renderAll(std::vector<Picture>& pictures, const std::string& fontDir) {
    // hardware_concurrency may return 0 when the number is unknown; the limits keep at least one
    // thread and at most eight.
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    std::vector<std::unique_ptr<Fonts>> fonts;
    for (unsigned t = 0; t < n; ++t) {
        fonts.push_back(std::make_unique<Fonts>());
        // The message is dropped because run has already located the fonts and stopped if that
        // failed.
        std::string ignored;
        fonts.back()->locate(fontDir, ignored);
    }
    for (unsigned t = 0; t < n; ++t) {
        // t is copied, because the loop changes it while the thread runs; the rest is shared by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            // Each thread takes every n-th picture, so with four threads the second draws 1, 5, 9
            // and so on. No picture is touched twice and no lock is needed.
            for (size_t k = t; k < pictures.size(); k += n)
                renderPicture(pictures[k], *fonts[t]);
        });
    }
    for (auto& th : threads)
        th.join();
}

// Most problems are collected and the work goes on, so one run reports as many as possible. Errors
// make the status 1; warnings do not change it.
int run(const Options& opt) {
    auto started = std::chrono::steady_clock::now();
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    Manifest manifest = Manifest::load(opt.art + "/manifest.txt");
    for (const auto& e : manifest.errors())
        errors.push_back(e);
    // The normal report at the end is not reached from here, so the messages are printed on the
    // spot.
    if (manifest.entries().empty()) {
        for (const auto& e : errors)
            std::fprintf(stderr, "oxu_assetgen: %s\n", e.c_str());
        std::fprintf(stderr, "oxu_assetgen: the manifest has no entries\n");
        return 1;
    }
    setArtDirectory(opt.art);

    // Keys of the kinds that are not pictures are checked here (a picture's look reports its own).
    static const std::map<std::string, std::set<std::string>> allowedKeys = {
        {"sheet", {"loader", "texture", "note"}},
        {"font", {"face", "size", "fill", "fill2", "outline", "outlinewidth", "shadow", "chars", "note"}},
        {"sound", {"role",  "synth", "seconds", "pitch", "notes", "variant",   "count",
                   "level", "kbps",  "tempo",   "key",   "scale", "chords",    "bars",
                   "meter", "lead",  "bass",    "drums", "comp",  "leadlevel", "note"}},
    };
    for (const auto& e : manifest.entries()) {
        auto allowed = allowedKeys.find(e.kind);
        // Kinds without a row in the table are passed over without a message.
        if (allowed == allowedKeys.end()) continue;
        for (const auto& [key, value] : e.params) {
            if (!allowed->second.count(key)) warnings.push_back(e.where() + ": unused key \"" + key + "\"");
        }
        // An absent loader counts as wrong too. The sheet is still processed further down.
        if (e.kind == "sheet" && e.get("loader") != "loading" && e.get("loader") != "page") {
            errors.push_back(e.where() + ": sheet " + e.name + " needs loader=loading or loader=page");
        }
    }

    Fonts fonts;
    std::string fontError;
    // Stops before anything is written to the output folder.
    if (!fonts.locate(opt.fonts, fontError)) {
        std::fprintf(stderr, "oxu_assetgen: %s\n", fontError.c_str());
        return 1;
    }

    std::error_code ec;
    fs::create_directories(opt.out, ec);
    if (ec) {
        std::fprintf(stderr, "oxu_assetgen: cannot create %s: %s\n", opt.out.c_str(), ec.message().c_str());
        return 1;
    }
    std::set<std::string> written;
    auto outPath = [&](const std::string& name) {
        // The name is noted before the write is tried, so an older file survives the clean-up
        // below even if this write fails. The set has no lock, so the sound threads do not call
        // this.
        written.insert(name);
        return opt.out + "/" + name;
    };

    // Every picture: the images, then the frames of every sheet.
    std::vector<Picture> pictures;
    for (const auto& e : manifest.entries()) {
        if (e.kind == "image" || e.kind == "frame") {
            // An image may be .png or .jpg, a frame .png alone. A wrong name is reported, but the
            // picture is still drawn.
            if (!endsWith(e.name, ".png") && !(e.kind == "image" && endsWith(e.name, ".jpg"))) {
                errors.push_back(e.where() + ": " + e.name + ": a picture's name ends in .png (or .jpg)");
            }
            Picture pic;
            pic.entry = &e;
            pictures.push_back(std::move(pic));
        }
    }
    renderAll(pictures, fonts.directory());
    // Holds pointers into pictures, so that vector must not grow from here on.
    std::map<std::string, std::vector<Picture*>> framesBySheet;
    ContactSheet contact;
    // Going through the pictures in manifest order keeps the messages in the same order however
    // the threads were timed.
    for (auto& pic : pictures) {
        for (const auto& w : pic.warnings)
            warnings.push_back(w);
        if (pic.unknownLook) {
            errors.push_back(pic.entry->where() + ": " + pic.entry->name + ": unknown look \"" +
                             pic.entry->get("look") + "\"");
        }
        if (pic.entry->kind == "image") {
            std::string error;
            if (!writeImage(pic.surface, outPath(pic.entry->name), error)) {
                errors.push_back(pic.entry->name + ": " + error);
            }
            contact.add("Images", pic.entry->name, pic.surface);
        } else {
            framesBySheet[pic.entry->sheet].push_back(&pic);
        }
    }

    std::vector<cairo_surface_t*> textures;
    for (const ManifestEntry* sheetEntry : manifest.ofKind("sheet")) {
        // The lookup creates an empty list for a sheet no frame refers to, which the next test
        // reports.
        const auto& frames = framesBySheet[sheetEntry->name];
        if (frames.empty()) {
            errors.push_back(sheetEntry->where() + ": sheet " + sheetEntry->name + " holds no frames");
            continue;
        }
        std::string textureName = Manifest::sheetTexture(*sheetEntry);
        // The sheet is skipped entirely, since writing its texture would replace a picture already
        // written above.
        if (manifest.find("image", textureName)) {
            errors.push_back(sheetEntry->where() + ": the texture " + textureName +
                             " would overwrite an image");
            continue;
        }
        SpriteSheet sheet;
        for (Picture* f : frames) {
            sheet.add(f->entry->name, f->surface);
            contact.add(sheetEntry->name, f->entry->name, f->surface);
        }
        // Must follow the last add and come before texture and plist, which depend on the
        // positions it sets.
        sheet.pack();
        cairo_surface_t* tex = sheet.texture();
        // Each texture belongs to the caller; they are collected here and destroyed at the end.
        textures.push_back(tex);
        std::string error;
        if (!writeImage(tex, outPath(textureName), error)) errors.push_back(textureName + ": " + error);
        writeText(outPath(sheetEntry->name), sheet.plist(textureName), errors);
    }

    std::vector<std::unique_ptr<BitmapFont>> bitmapFonts;
    for (const ManifestEntry* f : manifest.ofKind("font")) {
        auto font = std::make_unique<BitmapFont>();
        std::string error;
        if (!font->render(*f, fonts, error)) {
            errors.push_back(f->where() + ": " + f->name + ": " + error);
            continue;
        }
        std::string page = Manifest::fontPage(*f);
        if (!writeImage(font->page(), outPath(page), error)) errors.push_back(page + ": " + error);
        writeText(outPath(f->name), font->text(), errors);
        contact.add("Bitmap fonts", page, font->page());
        // Keeps the page surface alive until the contact sheet, which was given a pointer to it,
        // has been written.
        bitmapFonts.push_back(std::move(font));
    }

    for (const ManifestEntry* p : manifest.ofKind("particle")) {
        std::string texture = p->get("textureFileName");
        // Reported as an error, but the particle file is written all the same.
        if (texture.empty() || !manifest.find("image", texture)) {
            errors.push_back(p->where() + ": " + p->name + ": its textureFileName \"" + texture +
                             "\" is not an image of the manifest");
        }
        writeText(outPath(p->name), ParticleFile::write(*p, errors), errors);
    }

    // Sounds, on several threads (each file depends only on its own entry).
    std::vector<const ManifestEntry*> sounds = manifest.ofKind("sound");
    // Sized before the threads start, one list per sound, so each thread writes to lists no other
    // thread touches.
    std::vector<std::vector<std::string>> soundErrors(sounds.size());
    std::vector<std::thread> workers;
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < n; ++t) {
        workers.emplace_back([&, t] {
            for (size_t k = t; k < sounds.size(); k += n) {
                const ManifestEntry& s = *sounds[k];
                bool music = s.get("role", "effect") == "music";
                Samples samples = music ? renderMusic(s, soundErrors[k]) : renderEffect(s, soundErrors[k]);
                std::string error;
                // Built directly instead of through outPath, because its set is not protected
                // against several threads.
                std::string path = opt.out + "/" + s.name;
                bool ok = false;
                if (endsWith(s.name, ".wav")) {
                    ok = writeWav(samples, path, error);
                } else if (endsWith(s.name, ".mp3")) {
                    ok = writeMp3(samples, s.integer("kbps", music ? 112 : 96), path, error);
                } else {
                    error = "a sound's name ends in .mp3 or .wav";
                }
                // A wrong file ending and a failed write both arrive here with their reason in
                // error.
                if (!ok) soundErrors[k].push_back(s.where() + ": " + s.name + ": " + error);
            }
        });
    }
    for (auto& w : workers)
        w.join();
    for (size_t k = 0; k < sounds.size(); ++k) {
        // Recorded once the threads are done, and before the clean-up, which would otherwise
        // delete the sounds just written.
        written.insert(sounds[k]->name);
        for (const auto& e : soundErrors[k])
            errors.push_back(e);
    }

    // Files an earlier run wrote that this manifest no longer names are removed.
    std::string index = opt.out + "/.assetgen-files";
    {
        // On a first run there is no such list, the stream fails to open and nothing is removed.
        // The surrounding block closes it before the list is written again.
        std::ifstream previous(index);
        std::string name;
        while (std::getline(previous, name)) {
            // A name is deleted if the last run listed it and this one does not. Names with a
            // slash are passed over, so the removal stays directly inside the output folder.
            if (!name.empty() && !written.count(name) && name.find('/') == std::string::npos) {
                // The result is ignored; a file that has already gone is no problem.
                fs::remove(opt.out + "/" + name, ec);
            }
        }
    }
    {
        std::string list;
        for (const auto& name : written)
            list += name + "\n";
        writeText(index, list, errors);
    }

    if (!opt.review.empty()) {
        // A failure here is not tested, as writing the contact sheet into the folder reports its
        // own error.
        fs::create_directories(opt.review, ec);
        std::string error;
        if (!contact.write(opt.review + "/contact-sheet.png", fonts, error)) errors.push_back(error);
    }

    // Has to wait until the contact sheet is written, because it was given these surfaces.
    for (auto& pic : pictures)
        cairo_surface_destroy(pic.surface);
    for (auto* t : textures)
        cairo_surface_destroy(t);
    bitmapFonts.clear();

    for (const auto& w : warnings)
        std::fprintf(stderr, "oxu_assetgen: warning: %s\n", w.c_str());
    for (const auto& e : errors)
        std::fprintf(stderr, "oxu_assetgen: error: %s\n", e.c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Counts the names recorded, which includes files whose writing failed.
    std::printf("oxu_assetgen: %zu files in %s (%.1f s)%s\n", written.size(), opt.out.c_str(), seconds,
                errors.empty() ? "" : ", with errors");
    return errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, opt)) return 2;
    int status = run(opt);
    // Runs after run has returned, when the Fonts objects it and its threads used have been
    // destroyed.
    Fonts::shutdown();
    return status;
}

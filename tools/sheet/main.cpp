// hayloft-sheet: shows drawings and their animations as the game will pose them.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <list>
#include <sstream>

#include "bake/util/BakeError.h"
#include "sheet/Sheet.h"

namespace hayloft {
namespace {

// `animate` is separate from `animations` because the option may come without names, which asks
// for all of them.
struct Options {
    std::vector<std::string> files;
    bool animate = false;
    std::vector<std::string> animations;
    std::string skin;
    int frames = 8;
    float zoom = 1;
    bool pivots = false;
};

// Two decimals; AddAnimations uses it for fractions of the duration as well as for seconds.
std::string Seconds(float time) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << time;
    return text.str();
}

// The skins to show: the one asked for where the puppet has it, and otherwise all.
std::vector<std::string> SkinsOf(const Puppet& puppet, const Options& options) {
    const std::vector<std::string>& skins = puppet.GetRig().skins;
    return std::ranges::count(skins, options.skin) ? std::vector{options.skin} : skins;
}

void AddSkins(Sheet& sheet, Puppet& puppet, const Options& options) {
    for (const std::string& skin : SkinsOf(puppet, options)) {
        // The rig's first skin goes unmarked, and the others are told apart: a puppet "cow" gives
        // "cow", then "cow@brown".
        const std::string label = puppet.Name() + (skin == puppet.GetRig().skins[0] ? "" : "@" + skin);
        sheet.Add({&puppet, skin, puppet.StanceAt(nullptr, 0), label});
    }
}

void AddAnimations(Sheet& sheet, Puppet& puppet, const Options& options) {
    for (const Animation& animation : puppet.GetRig().animations) {
        // Without names every animation gets its strip; with names, a puppet that lacks them
        // simply adds nothing.
        if (!options.animations.empty() && !std::ranges::count(options.animations, animation.name)) continue;
        // An animation of 2 s in 8 frames has a step of 0.25 s and is shown at 0.125, 0.375 and so
        // on up to 1.875.
        const float step = animation.duration / static_cast<float>(options.frames);
        std::vector<Sheet::Cell> cells;
        for (int frame = 0; frame < options.frames; ++frame) {
            // The middle of each stretch, since the very first and last moments are mostly the rest pose.
            const float time = (static_cast<float>(frame) + 0.5f) * step;
            // The first label gives the length in seconds, and the later ones the share of it that
            // has passed: 0.375 s of 2 s reads "t 0.19".
            std::string label = frame == 0
                                    ? puppet.Name() + ": " + animation.name + ", " + Seconds(animation.duration) + " s"
                                    : "t " + Seconds(time / animation.duration);
            for (const AnimationEvent& event : animation.events) {
                // Puts an event on the frame whose stretch holds it: with a step of 0.25, one at
                // 0.6 s goes to frame 2. One at the very end would come out as frame 8, so the min
                // puts it on the last, 7.
                if (std::min(static_cast<int>(event.time / step), options.frames - 1) == frame)
                    label += " !" + event.name;
            }
            // A strip shows one skin: the one asked for if the puppet has it, or else its first.
            cells.push_back({&puppet, SkinsOf(puppet, options)[0], puppet.StanceAt(&animation, time), label});
        }
        sheet.AddStrip(cells);
    }
}

// Refuses a name that none of the puppets has. It is enough that one has it, so drawings with
// different animations and skins can share a sheet.
void CheckNames(const std::list<Puppet>& puppets, const Options& options) {
    for (const std::string& name : options.animations) {
        const auto hasIt = [&](const Puppet& puppet) { return puppet.GetRig().FindAnimation(name) != nullptr; };
        if (std::ranges::none_of(puppets, hasIt)) throw BakeError("there is no animation \"" + name + '"');
    }
    // SkinsOf puts the wanted skin first just when the puppet has it; otherwise the rig's own
    // first skin fails the comparison.
    const auto hasSkin = [&](const Puppet& puppet) { return SkinsOf(puppet, options)[0] == options.skin; };
    if (!options.skin.empty() && std::ranges::none_of(puppets, hasSkin)) {
        throw BakeError("there is no skin \"" + options.skin + '"');
    }
}

// Checks the names before the sheet is filled, so that a mistyped one costs no rendering.
void Run(const Options& options) {
    // There is at least one file, as main marks the option as required.
    const std::string& output = options.files.back();
    if (options.files.size() < 2 || !output.ends_with(".png")) throw BakeError("give drawings, and then a .png file");
    // A list builds the puppets in place and never moves them, which the pointers in the sheet's
    // cells rely on.
    std::list<Puppet> puppets(options.files.begin(), options.files.end() - 1);
    CheckNames(puppets, options);
    Sheet sheet;
    // The two functions have the same signature, so the choice is between pointers to them.
    for (Puppet& puppet : puppets) (options.animate ? AddAnimations : AddSkins)(sheet, puppet, options);
    sheet.Save(output, options.zoom, options.pivots);
}

}  // namespace
}  // namespace hayloft

int main(int argc, char** argv) {
    hayloft::Options options;
    CLI::App app("Shows drawings at rest in every skin, all at one scale, or their animations frame by frame.");
    app.add_option("files", options.files, "DRAWING.svg... OUT.png")->required();
    // Kept because the list of names alone cannot tell "--animations" without names from no option
    // at all.
    const CLI::Option* animations =
        app.add_option("--animations", options.animations, "A strip for each animation, or for those named")
            ->expected(0, -1);
    app.add_option("--frames", options.frames, "Frames in a strip (8)")->check(CLI::Range(1, 64));
    app.add_option("--skin", options.skin, "Only this skin");
    app.add_option("--zoom", options.zoom, "Enlarge; rows wrap at 1600 pixels")->check(CLI::Range(0.05, 8.0));
    app.add_flag("--pivots", options.pivots, "Mark the joints");
    // Returns from main by itself, after help as well as after a bad argument.
    CLI11_PARSE(app, argc, argv);
    options.animate = animations->count() > 0;
    // A blank entry would count as a name, and CheckNames would look for an animation called that
    // instead of letting all through.
    std::erase(options.animations, "");

    // Bad drawings, unknown names and a page that cannot be written all end here, as one line on
    // std::cerr and exit code 1.
    try {
        hayloft::Run(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

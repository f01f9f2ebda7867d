#include "bake/sound/Studio.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "bake/sound/RunTool.h"
#include "bake/util/BakeError.h"
#include "bake/util/Files.h"

namespace hayloft {
namespace {

const std::string kRate = std::to_string(Wave::kRate);

// What a lower rate would lose is inaudible when it is this far below full scale, on the whole and at its loudest:
// sixty decibels under an effect's own level, and as far under its peaks.
constexpr double kInaudibleLevel = -80.0;
constexpr double kInaudiblePeak = -60.0;
// Lower rates, each of which keeps what lies below this share of it.
constexpr int kLowerRates[] = {22050, 32000};
constexpr double kKeptShareOfRate = 0.45;

// A figure from SoX's stats of a mono sound, such as "RMS lev dB"; -inf for silence.
double Stat(const std::string& stats, const std::string& name) {
    std::istringstream lines(stats);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(name)) return std::stod(line.substr(name.size()));
    }
    throw BakeError("SoX gave no " + name + ": " + stats);
}

}  // namespace

Studio::Studio(size_t channels) : _channels(channels) {
    std::string folder = std::filesystem::temp_directory_path() / "hayloft-sound-XXXXXX";
    if (!mkdtemp(folder.data())) throw BakeError("cannot make the folder " + folder);
    _folder = folder;
}

Studio::~Studio() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

Wave Studio::Record(const SoundLayer& layer) const {
    // SoX clips between effects, so each source is given room first.
    const auto shape = [&](const std::filesystem::path& file) {
        const Command prepare{"gain", "-9", "channels", std::to_string(_channels), "rate", kRate};
        Sox({{file}, RawFile(), prepare, layer.effects});
    };
    switch (layer.source) {
        case SoundLayer::Source::kFile:
            shape(layer.file);
            break;
        case SoundLayer::Source::kSynth:
            Sox({{"-r", kRate, "-n"}, RawFile(), {"synth"}, layer.effects});
            break;
        case SoundLayer::Source::kNotes:
            shape(Perform(WriteScore(layer), layer.font));
            break;
        case SoundLayer::Source::kScore:
            shape(Perform(layer.file, layer.font));
            break;
    }

    const std::string bytes = ReadFile(RawFile().back());
    if (bytes.empty()) throw BakeError("a layer is silent");
    Wave wave{.channels = _channels, .samples = std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

std::string Studio::Encode(const Wave& wave, const std::string& extension) const {
    const std::filesystem::path clip = _folder / ("clip" + extension);
    WriteFile(RawFile().back(),
              std::string(reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)));
    if (extension == ".ogg") {
        Sox({RawFile(), {"--compression", "5", clip}});
    } else {
        const int rate = FittingRate();
        Sox({RawFile(),
             {"--bits", "16", clip},
             rate == Wave::kRate ? Command{} : Command{"rate", "-v", std::to_string(rate)}});
    }
    return ReadFile(clip);
}

std::filesystem::path Studio::WriteScore(const SoundLayer& layer) const {
    std::filesystem::path score = _folder / "notes.abc";
    WriteFile(score, "X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI beat 90 90 90 1\n%%MIDI control 0 " +
                         std::to_string(layer.bank) + "\n%%MIDI program " + std::to_string(layer.program) + "\n" +
                         layer.notes + "\n");
    return score;
}

std::filesystem::path Studio::Perform(const std::filesystem::path& score, const std::filesystem::path& font) const {
    const std::filesystem::path midi = _folder / "score.mid";
    const std::filesystem::path setup = _folder / "setup.txt";
    std::filesystem::path performance = _folder / "performance.wav";

    // abc2midi reports a wrong note or a short bar, and then exits as if all were well.
    const std::string remarks = Run({"abc2midi", score, "-o", midi});
    if (remarks.find(" in line") != std::string::npos) throw BakeError("a fault in the notes: " + remarks);

    // Loading the font without resetting the channels unpacks only the instruments that play: 0.1 s, not 0.8 s.
    WriteFile(setup, "load \"" + font.string() + "\" 0\n");
    Run({"fluidsynth", "-niq", "-R0", "-C0", "-r", kRate, "-f", setup, "-o", "synth.default-soundfont=", "-o",
         "synth.dynamic-sample-loading=1", "-o", "player.reset-synth=0", "-O", "float", "-F", performance, midi});
    return performance;
}

Studio::Command Studio::RawFile() const {
    return {"-t", "f32", "-r", kRate, "-c", std::to_string(_channels), _folder / "samples.raw"};
}

int Studio::FittingRate() const {
    for (const int rate : kLowerRates) {
        const std::string above = std::to_string(std::lround(rate * kKeptShareOfRate));
        const std::string stats = Sox({RawFile(), {"-n", "sinc", above, "stats"}});
        if (Stat(stats, "RMS lev dB") <= kInaudibleLevel && Stat(stats, "Pk lev dB") <= kInaudiblePeak) return rate;
    }
    return Wave::kRate;
}

std::string Studio::Sox(const std::vector<Command>& parts) const {
    Command command{"sox", "-R", "--no-dither", "-V1"};  // -R: the same noise in every bake.
    for (const Command& part : parts) command.insert(command.end(), part.begin(), part.end());
    return Run(command);
}

std::string Studio::Run(const Command& command) const {
    return RunTool(command, _folder / "log.txt");
}

}  // namespace hayloft

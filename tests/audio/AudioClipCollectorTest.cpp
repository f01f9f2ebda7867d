// Clips that are there but damaged.
#include "audio/AudioClipCollector.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

namespace fs = std::filesystem;
using AudioClipCollectorTest = WorldTest;
using testing::ElementsAre;
using testing::StartsWith;

// Joins the raw memory of the numbers in the order given. The type of an argument sets its width:
// 16u fills four bytes, std::uint16_t{1} two. The byte order is the machine's, and a WAV file
// needs little-endian.
template <class... Numbers>
std::string BytesOf(Numbers... numbers) {
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

// A small WAV file whose fields can be set to values that no good clip has. The defaults make 2205
// frames of two bytes, 4410 bytes of samples.
struct Wav {
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    double seconds = 0.1;
    // What the header says that the samples take, when not what they do.
    std::optional<std::uint32_t> claimedBytes;

    std::string Bytes() const {
        // Without channels this is 0, so such a file has no samples either.
        const std::uint16_t frameBytes = channels * bits / 8;
        const std::string data(static_cast<size_t>(seconds * rate) * frameBytes, '\x20');
        const std::uint32_t size = claimedBytes.value_or(static_cast<std::uint32_t>(data.size()));
        // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8
        // for the head of the data chunk make 36. For a claim of 0xFFFFFFF0 the sum wraps around
        // to 20.
        return "RIFF" + BytesOf(size + 36) + "WAVEfmt " +
               BytesOf(16u, std::uint16_t{1}, channels, rate, rate * frameBytes, frameBytes, bits) + "data" +
               BytesOf(size) + data;
    }
};

// Goes through the refused clips three times over in kind: a first request that gives the reason,
// a second that gives just the line, and at the end a missing clip that turns up after all.
TEST_F(AudioClipCollectorTest, ARefusedClipIsNotFoundAtEveryRequestAndSaysWhyOnce) {
    // The first case holds 4410 bytes but claims 44100, at 44100 bytes a second, hence 0.100 s of
    // 1.000 s. The third keeps 30 bytes of a 44-byte header. The one at 1 Hz lasts 4410 s so that
    // it still has samples, and is refused for its rate before its length.
    const struct {
        const char* what;
        std::string bytes;
        testing::Matcher<std::string> reason;
    } cases[] = {
        {"cut short", Wav{.seconds = 0.1, .claimedBytes = 44100}.Bytes(),
         "it is cut short: it holds 0.100 s of the 1.000 s that it claims"},
        {"claiming days", Wav{.claimedBytes = 0xFFFFFFF0}.Bytes(), StartsWith("it is cut short: it holds 0.100 s")},
        {"cut inside its header", Wav{}.Bytes().substr(0, 30), StartsWith("it cannot be read: ")},
        {"no header", "RIFF and nothing that makes sense", StartsWith("it cannot be read: ")},
        {"at 1 Hz", Wav{.rate = 1, .seconds = 4410}.Bytes(), "it claims a rate of 1 Hz, outside 8000 to 192000 Hz"},
        {"at a megahertz", Wav{.rate = 1'000'000}.Bytes(), "it claims a rate of 1000000 Hz, outside 8000 to 192000 Hz"},
        {"of five minutes and more", Wav{.rate = 8000, .bits = 8, .seconds = 301}.Bytes(),
         "it claims to last 301 s, where a sound lasts 300 s at most"},
        {"without channels", Wav{.channels = 0}.Bytes(), StartsWith("it cannot be read: ")},
        {"of three channels", Wav{.channels = 3}.Bytes(), "it has 3 channels, where a sound has one or two"},
        {"without samples", Wav{.seconds = 0}.Bytes(), "it holds no sound"},
    };
    AudioClipCollector& collector = AudioClipCollector::Instance();
    // Numbers that no sound has.
    constexpr int kFirst = 51;
    // One below the first, since the number is raised before each use. The ten cases take 51 to
    // 60, the missing clip 61 and the large one 62.
    int number = kFirst - 1;
    for (const auto& clip : cases) {
        SCOPED_TRACE(clip.what);
        const std::string path = fmt::format("Sounds/Effects/{}", ++number);
        // A sound value without a name is looked for under its number.
        AddFile(path + ".wav", clip.bytes);
        EXPECT_FALSE(collector.GetAudioClip(static_cast<SOUND_TYPE>(number)));
        const std::vector<std::string> errors = TakeErrors();
        const std::string line = "Not found = " + path + ": ";
        ASSERT_THAT(errors, ElementsAre(StartsWith(line)));
        // Cutting off the common start leaves the reason alone to be matched.
        EXPECT_THAT(errors[0].substr(line.size()), clip.reason);
    }
    const int missing = ++number;
    EXPECT_FALSE(collector.GetAudioClip(static_cast<SOUND_TYPE>(missing)));
    // With no file at all the line ends after the path, without a colon or a reason.
    EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("Not found = Sounds/Effects/{}", missing)));

    // Larger than a file of the content may be, and never read: the file has nothing but its size.
    const std::string large = fmt::format("Sounds/Effects/{}", ++number);
    AddFile(large + ".wav", "");
    // Grows the empty file to 67108865 bytes, one more than 64 MiB, so the limit itself is not
    // what is tested here.
    fs::resize_file(TestFolder() / "files" / (large + ".wav"), (64 << 20) + 1);
    EXPECT_FALSE(collector.GetAudioClip(static_cast<SOUND_TYPE>(number)));
    EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("Not found = {0}: {0}.wav in {1} cannot be read: it is larger "
                                                      "than 64 MiB",
                                                      large, (TestFolder() / "files").string())));

    // Each says its line again, and a damaged one no longer says why.
    std::vector<std::string> lines;
    // Asks for all twelve numbers in rising order, the order in which the lines are compared.
    for (int asked = kFirst; asked <= number; ++asked) {
        EXPECT_FALSE(collector.GetAudioClip(static_cast<SOUND_TYPE>(asked)));
        lines.push_back(fmt::format("Not found = Sounds/Effects/{}", asked));
    }
    EXPECT_EQ(TakeErrors(), lines);

    // Nothing is kept of a missing clip, so one that comes later is found.
    AddFile(fmt::format("Sounds/Effects/{}.wav", missing), Wav{}.Bytes());
    EXPECT_TRUE(collector.GetAudioClip(static_cast<SOUND_TYPE>(missing)));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace hayloft

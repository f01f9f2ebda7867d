#include "platform/audio/AudioDecoder.h"

#include <gmock/gmock.h>

#include <future>
#include <map>

namespace hayloft {
namespace {

template <class... Numbers>
std::string BytesOf(Numbers... numbers) {
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

// The library keeps the reason for the last file that failed to open in the whole program, and clips load on two
// threads at once: each must still hear its own.
TEST(AudioDecoderTest, FilesThatFailTogetherEachGiveTheirOwnReason) {
    constexpr int kTries = 3000;
    const std::string noChannels =
        "RIFF" + BytesOf(std::uint32_t{1000}) + "WAVEfmt " +
        BytesOf(16u, std::uint16_t{1}, std::uint16_t{0}, 22050u, 44100u, std::uint16_t{2}, std::uint16_t{16}) + "data" +
        BytesOf(100u) + std::string(100, ' ');
    const std::string noSound = "RIFF and nothing that makes sense";
    const auto failures = [](const std::string& bytes) {
        std::map<std::string, int> reasons;
        for (int attempt = 0; attempt < kTries; ++attempt) ++reasons[AudioDecoder(bytes).Failure()];
        return reasons;
    };
    auto other = std::async(std::launch::async, failures, noSound);
    const std::map<std::string, int> mine = failures(noChannels);
    const std::map<std::string, int> others = other.get();
    ASSERT_THAT(mine, testing::ElementsAre(testing::Pair(testing::StartsWith("it cannot be read: "), kTries)));
    ASSERT_THAT(others, testing::ElementsAre(testing::Pair(testing::StartsWith("it cannot be read: "), kTries)));
    EXPECT_NE(mine.begin()->first, others.begin()->first);
}

}  // namespace
}  // namespace hayloft

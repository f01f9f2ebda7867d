#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "bake/util/BakeError.h"
#include "bake/util/Files.h"

namespace hayloft {

// A content folder of the test's own, with an empty palette.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() { Write("shared/common.svg", "<svg/>"); }
    ~BakeFixture() override { std::filesystem::remove_all(_folder); }

    void Write(const std::string& path, std::string_view text) { WriteFile(_content / path, text); }
    // The view box is two world units each way, around the origin.
    void Draw(const std::string& name, const std::string& shapes, const std::string& attributes = "") {
        Write(name + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-500 -500 1000 1000" )" + attributes +
                                 ">" + shapes + "</svg>");
    }

    static auto FailsWith(const std::string& text) {
        return testing::ThrowsMessage<BakeError>(testing::HasSubstr(text));
    }

    const std::filesystem::path _folder = testing::TempDir() + "hayloft-bake-" + std::to_string(getpid());
    const std::filesystem::path _content = _folder / "content";
};

}  // namespace hayloft

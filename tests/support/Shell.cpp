#include "support/Shell.h"

#include <sys/wait.h>

#include <cstdio>

#include "platform/content/Resources.h"
#include "support/WorldTest.h"

namespace hayloft {

Outcome Shell(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    for (int letter; (letter = fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string GameCommand() {
    return fmt::format("XDG_DATA_HOME='{}' ALSOFT_DRIVERS=null '{}'", TestFolder().string(),
                       (ProgramFolder() / "hayloft").string());
}

void Xdotool(const std::string& steps) {
    const Outcome outcome = Shell("xdotool search --sync --name Hayloft " + steps);
    EXPECT_EQ(outcome.status, 0) << steps << ": " << outcome.output;
}

}  // namespace hayloft

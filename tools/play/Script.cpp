/*
 * Turns step strings into closures and runs them in order against a Player. One table, kKinds,
 * drives the parsing, the argument checks, the execution and the help text, so these cannot drift
 * apart. The constructor gives each string to Add, which finds the row, reads the arguments and
 * stores a closure, so a malformed step throws before anything is played. Run then calls the
 * closures in turn and rethrows a failure as a StepFailure with the step's text in front.
 */
#include "play/Script.h"

#include <charconv>

#include "platform/core/Text.h"
#include "platform/render/Canvas.h"
#include "platform/render/Gizmos.h"
#include "platform/system/Application.h"
#include "platform/system/Input.h"
#include "play/Dump.h"
#include "play/Health.h"
#include "play/InSight.h"
#include "play/Levels.h"
#include "play/Monkey.h"
#include "play/Solver.h"

namespace hayloft {
namespace {

// What a step is run with.
struct Call {
    // Borrowed for the length of one run call: text and numbers live in the closure that Add made,
    // so a run function must not keep references to them.
    Player& player;
    std::ostream& out;
    const std::string& text;
    const std::vector<float>& numbers;

    // The cast loses nothing, as Fits lets through whole numbers alone for F. The form must have F
    // as its first argument.
    int Finger() const { return static_cast<int>(numbers[0]); }
    // Takes the index of an X whose Y follows it: for "drag:0,1,2,3,0.5", Place(0) is {0, 1},
    // Place(2) is {2, 3}, and numbers[4] holds the seconds.
    Vec2 Place(int first) const { return {numbers[first], numbers[first + 1]}; }
};

struct Kind {
    // The name, then its arguments: F is a finger, S seconds, FILE.png any text, and the rest are numbers.
    std::string_view form;
    std::string_view purpose;
    // A plain function pointer, so the lambdas in the table cannot capture and get what they need
    // through Call.
    void (*run)(const Call&);
    // Shares one frame with the steps that it is joined to.
    bool isJoinable = false;
};

// No breaches still gives a line, so that the output shows that the check was made.
void PrintBreaches(const std::vector<SightBreach>& breaches, std::ostream& out) {
    for (const SightBreach& breach : breaches) out << Describe(breach) << '\n';
    if (breaches.empty()) out << "everything in sight\n";
}

// The indices in a lambda must agree with the order of the arguments in its form, because
// ReadNumbers checks against the form alone. The first row with a matching name wins.
const Kind kKinds[] = {
    {"wait:S", "let time pass", [](const Call& c) { c.player.Wait(c.numbers[0]); }},
    {"down:F,X,Y", "put a finger down", [](const Call& c) { c.player.Down(c.Finger(), c.Place(1)); }, true},
    {"move:F,X,Y", "move it", [](const Call& c) { c.player.Move(c.Finger(), c.Place(1)); }, true},
    {"up:F", "lift it", [](const Call& c) { c.player.Up(c.Finger()); }, true},
    {"tap:X,Y", "tap", [](const Call& c) { c.player.Tap(c.Place(0)); }},
    {"drag:X,Y,X2,Y2,S", "drag", [](const Call& c) { c.player.Drag(c.Place(0), c.Place(2), c.numbers[4]); }},
    {"solve", "drag every piece to its place, until Next can be pressed", [](const Call& c) { Solve(c.player); }},
    {"insight", "solve, and print each placed piece or needed prop that leaves the view or goes under the panel",
     [](const Call& c) { PrintBreaches(WatchSight(c.player), c.out); }},
    {"monkey:S", "let up to ten fingers loose", [](const Call& c) { Monkey(c.player).Play(c.numbers[0]); }},
    {"settle", "wait until the effects now playing have ended", [](const Call& c) { Settle(c.player); }},
    {"next", "tap Next, and wait until the next level is revealed", [](const Call& c) { GoToNextLevel(c.player); }},
    {"back", "press the back key", [](const Call&) { World::Get<Input>().PressBack(); }, true},
    {"unfocus", "lose focus", [](const Call&) { Application::SetFocus(false); }, true},
    {"focus", "regain it", [](const Call&) { Application::SetFocus(true); }, true},
    {"gizmos", "outline objects' bounds in the pictures from now on", [](const Call&) { World::Get<Gizmos>(); }},
    {"shot:FILE.png", "save the picture", [](const Call& c) { Canvas::Shot().SavePng(c.text); }},
    {"dump", "print the state as a line of JSON", [](const Call& c) { c.out << Dump() << '\n'; }},
};

// Without a colon, find returns npos and substr takes the whole text: "solve" stays "solve", and
// "wait:2" becomes "wait".
std::string_view NameOf(std::string_view step) {
    return step.substr(0, step.find(':'));
}

// The min matters for a step without a colon: "solve" would start at 6 in a text of 5, and substr
// would throw std::out_of_range.
std::string_view ArgumentsOf(std::string_view step) {
    return step.substr(std::min(step.size(), NameOf(step).size() + 1));
}

const Kind& KindOf(std::string_view step) {
    for (const Kind& kind : kKinds) {
        if (NameOf(kind.form) == NameOf(step)) return kind;
    }
    throw std::invalid_argument(fmt::format("unknown step \"{}\"", step));
}

// NaN and infinity, which from_chars can read, fail these comparisons and are refused along with
// numbers out of range.
bool Fits(float number, std::string_view meaning) {
    constexpr float kLargest = 1e6f;
    if (meaning == "F") return number >= 0 && number < Input::kMostFingers && number == std::floor(number);
    return number <= kLargest && number >= (meaning == "S" ? 0 : -kLargest);
}

std::vector<float> ReadNumbers(std::string_view step, const Kind& kind) {
    const auto misuse = [&] { return std::invalid_argument(fmt::format("\"{}\" should be {}", step, kind.form)); };
    const std::string_view wanted = ArgumentsOf(kind.form);
    // Arguments must be there exactly when the form has them, so "wait" and "solve:1" are both
    // refused.
    if (wanted.empty() != ArgumentsOf(step).empty()) throw misuse();
    // A file name is kept whole by Add as text, so commas in it do no harm.
    if (wanted.empty() || wanted == "FILE.png") return {};

    const std::vector<std::string_view> meanings = Split(wanted, ',');
    const std::vector<std::string_view> given = Split(ArgumentsOf(step), ',');
    if (given.size() != meanings.size()) throw misuse();
    std::vector<float> numbers(given.size());
    for (size_t i = 0; i < given.size(); ++i) {
        const char* end = given[i].data() + given[i].size();
        const auto [stop, failure] = std::from_chars(given[i].data(), end, numbers[i]);
        // Reading must stop at the very end of the argument, or "2x" would pass as 2.
        if (failure != std::errc() || stop != end || !Fits(numbers[i], meanings[i])) throw misuse();
    }
    return numbers;
}

}  // namespace

Script::Script(const std::vector<std::string>& steps) {
    for (const std::string& step : steps) Add(step);
}

void Script::Add(std::string_view joinedSteps) {
    // The first step decides whether '+' joins. In "shot:a+b.png" it is no joinable kind, so the
    // text stays whole and the plus is part of the file name.
    const bool takesFrame = KindOf(Split(joinedSteps, '+')[0]).isJoinable;
    for (const std::string_view step : takesFrame ? Split(joinedSteps, '+') : std::vector{joinedSteps}) {
        const Kind& kind = KindOf(step);
        if (takesFrame && !kind.isJoinable) throw std::invalid_argument(fmt::format("\"{}\" cannot be joined", step));
        // The closure owns copies of the text and numbers, since the views point into the caller's
        // string. The kind can be held by reference because the table is static. ReadNumbers runs
        // here, not at play time.
        auto run = [&kind, text = std::string(ArgumentsOf(step)), numbers = ReadNumbers(step, kind)](
                       Player& player, std::ostream& out) {
            kind.run({player, out, text, numbers});
        };
        _steps.push_back({std::string(step), std::move(run)});
    }
    // The frame comes after the whole group: "down:0,1,1+down:1,0,0" stores three entries, two
    // touches and one Frame. It carries the joined text, so a failure in the frame names the
    // group.
    if (takesFrame) _steps.push_back({std::string(joinedSteps), [](Player& player, std::ostream&) { player.Frame(); }});
}

// Stops at the first failure; what the earlier steps did to the player and the output remains.
void Script::Run(Player& player, std::ostream& out) const {
    for (const Step& step : _steps) {
        try {
            step.run(player, out);
        } catch (const std::exception& failure) {
            throw StepFailure(fmt::format("{}: {}", step.text, failure.what()));
        }
    }
}

std::string Script::Help() {
    std::string help =
        "Steps, in world units and seconds (those with a * take one frame, and + joins them into one):\n";
    // The column of 20 holds the longest form, drag's 16 characters, and so keeps the stars in
    // line.
    for (const Kind& kind : kKinds)
        help += fmt::format("  {:20}{} {}\n", kind.form, kind.isJoinable ? '*' : ' ', kind.purpose);
    return help;
}

}  // namespace hayloft

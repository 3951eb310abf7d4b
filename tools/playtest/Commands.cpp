/*
 * Turns one line of a script into an Action to be run later. ReadCommand looks the first word up
 * in the Commands table and hands the rest of the line to that row's reader, which takes its
 * arguments at once and returns the work to be done on a Session. A mistake in the line therefore
 * throws SyntaxError while it is read, not when its turn comes. Conditions are read in the same
 * way and shared by until, expect and bot, and DescribeCommands builds the help from the same
 * table.
 */
#include "platform/base/Text.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Files.h"
#include "playtest/Arguments.h"
#include "playtest/Bot.h"
#include "playtest/Career.h"
#include "playtest/Disk.h"
#include "playtest/Eyes.h"
#include "playtest/Hand.h"
#include "playtest/JsonPath.h"
#include "playtest/Monkey.h"
#include "playtest/Output.h"
#include "playtest/Script.h"
#include "playtest/Session.h"
#include "playtest/StateReport.h"

namespace Playtest {
namespace {

constexpr float DefaultPatience = 60;
constexpr const char* DatabaseFile = "GameData/cindervale.json";

// A wait may ask holds many times, so it looks at the game afresh on each call and keeps its own
// copies of the words read from the line. The description tells Until what is being waited for.
struct Condition {
    std::function<bool(Session&)> holds;
    std::string description;
};

bool Compare(const Json& actual, const std::string& comparison, const Json& expected) {
    if (comparison == "==" || comparison == "!=")
        return (actual == expected) == (comparison == "==");
    // An order needs a number. A value of another kind fails the comparison without an exception,
    // so that until can go on waiting for it to become one.
    if (!actual.IsNumber())
        return false;
    const double difference = actual.AsNumber() - expected.AsNumber();
    // 3 against 5 gives -2, so the two operators that start with a less-than sign hold; 5 against
    // 5 gives 0, which leaves the two that end in an equals sign.
    return difference == 0 ? comparison.ends_with('=') : comparison.starts_with(difference < 0 ? '<' : '>');
}

// Entries of earlier launches count too.
int CountInJournal(const std::string& journal, const std::string& text) {
    // A journal that does not exist yet reads as empty text, not as an error, so a script can wait
    // for its first entry.
    const auto entries = Split(Files::Data().ReadIfExists(journal + ".jsonl").value_or(""), '\n');
    return static_cast<int>(std::ranges::count_if(entries, [&](const auto& entry) { return Contains(entry, text); }));
}

// The first word settles what must follow. The kinds with arguments of their own return early;
// log, text and gone share the single text read at the end. The closures capture by value because
// they outlive the line and these locals.
Condition ReadCondition(Arguments& line) {
    const std::string kind = line.OneOf({"scene", "text", "gone", "log", "control", "state", "sent", "errors"});
    if (kind == "scene") {
        const std::string name = line.Word();
        return {[=](Session&) { return SceneTakesInput(name); }, "the scene " + name};
    }
    if (kind == "control") {
        const std::string name = line.NextIsText() ? line.Text() : line.Word();
        return {[=](Session&) { return CanTap(name); }, "the control " + name};
    }
    if (kind == "state") {
        // The variables of one declaration are initialised from left to right, so path and
        // comparison are taken in the order in which they stand in the line. As arguments of one
        // call they would have no fixed order.
        const std::string path = line.Word(), comparison = line.OneOf({"==", "!=", "<", "<=", ">", ">="});
        const Json expected = line.Value();
        return {[=](Session& session) { return Compare(ValueAt(StateReport(session), path), comparison, expected); },
                fmt::format("{} {} {}", path, comparison, expected.Dump())};
    }
    if (kind == "errors") {
        line.OneOf({"besides"});
        const std::string text = line.Text(), comparison = line.OneOf({"==", "!=", "<", "<=", ">", ">="});
        const Json expected = line.Value();
        return {[=](Session& session) { return Compare(Json(session.ErrorCountBesides(text)), comparison, expected); },
                fmt::format("errors besides \"{}\" {} {}", text, comparison, expected.Dump())};
    }
    if (kind == "sent") {
        const std::string journal = line.Word(), text = line.Text();
        const int count = ToInt(line.Number());
        // Exactly this many, not at least: with a count of 1, a second matching entry makes the
        // condition false again.
        return {[=](Session&) { return CountInJournal(journal, text) == count; },
                fmt::format("{} with \"{}\" in the journal {}", count, text, journal)};
    }
    const std::string text = line.Text();
    if (kind == "log")
        return {[=](Session& session) { return session.FindInLog(text); }, fmt::format("\"{}\" in the log", text)};
    // One test serves both kinds: gone holds when the text is not visible, and so also when it
    // never was.
    return {[=](Session&) { return IsTextVisible(text) == (kind == "text"); },
            fmt::format("\"{}\" to be {}", text, kind == "text" ? "visible" : "gone")};
}

// Turns a condition into a wait, and adds the state of the game to the message of one that fails,
// so that the log shows what stood in the way. A closed session passes its failure on unchanged,
// without a state report.
Action Await(Condition condition, float seconds) {
    return [=](Session& session) {
        try {
            session.Until([&] { return condition.holds(session); }, seconds, condition.description);
        } catch (const Failure& failure) {
            if (session.IsClosed())
                throw;
            throw Failure(fmt::format("{}\nstate {}", failure.what(), StateReport(session).Dump()));
        }
    };
}

Action ReadWait(Arguments& line) {
    return [seconds = line.Seconds()](Session& session) { session.Wait(seconds); };
}

Action ReadUntil(Arguments& line) {
    // Read in a statement of its own, since the condition stands before the seconds and the
    // arguments of one call have no fixed order.
    const Condition condition = ReadCondition(line);
    return Await(condition, line.SecondsOr(DefaultPatience));
}

Action ReadExpect(Arguments& line) {
    return Await(ReadCondition(line), 0);
}

std::string ReadControlName(Arguments& line) {
    if (line.NextIsText())
        return line.Text();
    std::string name = line.Word();
    // A bare word is refused, so a label without its quotes is found while the script is read.
    if (!name.starts_with('@'))
        throw SyntaxError("expected \"label\" or @name");
    return name;
}

Action ReadTap(Arguments& line) {
    return [name = ReadControlName(line)](Session& session) { Tap(session, name); };
}

Action ReadPress(Arguments& line) {
    return [name = ReadControlName(line)](Session& session) { TapWhenReady(session, name, DefaultPatience); };
}

Vec2 ReadPair(Arguments& line) {
    const float x = line.Number();
    return {x, line.Number()};
}

Action ReadTouch(Arguments& line) {
    return [place = ReadPair(line)](Session& session) { TapAt(session, FromFractions(place)); };
}

Action ReadDrag(Arguments& line) {
    const Vec2 from = ReadPair(line), to = ReadPair(line);
    return [=](Session& session) { Drag(session, FromFractions(from), FromFractions(to)); };
}

Action ReadStick(Arguments& line) {
    if (line.Accept("off"))
        return LetGo;
    return [direction = ReadPair(line)](Session& session) { HoldStick(session, direction); };
}

Action ReadType(Arguments& line) {
    return [text = line.Text()](Session& session) { Type(session, text); };
}

Action ReadKey(Arguments& line) {
    const std::string name = line.Word();
    const std::optional<Key> key = name == "esc" ? Key::Escape : ParseEnum<Key>(name, /*ignoreCase=*/true);
    if (!key)
        throw SyntaxError("there is no key " + name);
    return [=](Session& session) { PressKey(session, *key); };
}

// Accept leaves a word that does not match for the next test, so both parts are optional, but
// still has to come before until. The condition is asked once a round of the bot. If the seconds
// run out first, the action succeeds all the same, so a script that depends on the condition needs
// an expect after it.
Action ReadBot(Arguments& line) {
    const float seconds = line.Seconds();
    const bool walks = !line.Accept("still");
    if (!line.Accept("until"))
        return [=](Session& session) { PlayAsBot(session, seconds, walks, {}); };
    const Condition condition = ReadCondition(line);
    return [=](Session& session) { PlayAsBot(session, seconds, walks, [&] { return condition.holds(session); }); };
}

Action ReadMonkey(Arguments& line) {
    return [seconds = line.Seconds()](Session& session) { PlayAsMonkey(session, seconds); };
}

Action ReadFocus(Arguments& line) {
    return [on = line.OneOf({"on", "off"}) == "on"](Session& session) { session.Launch().SetFocus(on); };
}

// Set on the session without a call to Launch, unlike focus, so that a script can begin with it.
Action ReadNetwork(Arguments& line) {
    return [on = line.OneOf({"on", "off"}) == "on"](Session& session) { session.SetNetwork(on); };
}

Action ReadDisk(Arguments& line) {
    const std::string word = line.OneOf({"fine", "full", "read-only"});
    const DiskCondition condition = word == "full"        ? DiskCondition::Full
                                    : word == "read-only" ? DiskCondition::ReadOnly
                                                          : DiskCondition::Fine;
    return [=](Session& session) { session.SetDisk(condition); };
}

Action ReadEdit(std::string file, Arguments& line) {
    // The path may be quoted, which lets its steps hold spaces. Document takes the rest of the
    // line, so the JSON has to be the last argument.
    const std::string path = line.NextIsText() ? line.Text() : line.Word();
    return [=, value = line.Document()](Session& session) { session.EditBackend(file, path, value); };
}

Action ReadBackend(Arguments& line) {
    return ReadEdit(line.Word(), line);
}

Action ReadDatabase(Arguments& line) {
    return ReadEdit(DatabaseFile, line);
}

Action ReadAttribute(Arguments& line) {
    // For the name Speed the path is GameParameters.0.data.key=Speed.value: in data, the row whose
    // key is Speed, and there its value. The new value goes in as text, even when it looks like a
    // number.
    const std::string path = fmt::format("GameParameters.0.data.key={}.value", line.Word());
    return [=, value = Json(line.Text())](Session& session) { session.EditBackend(DatabaseFile, path, value); };
}

Action ReadConfig(Arguments& line) {
    const std::string file = line.Word(), path = line.Word();
    return [=, value = line.Document()](Session& session) { session.EditConfig(file, path, value); };
}

Action ReadCareer(Arguments& line) {
    const int openStages = RoundToInt(line.Number());
    const Career career{openStages, line.Accept("spire")};
    return [=](Session& session) { session.SetCareer(career); };
}

Action ReadShot(Arguments& line) {
    return [file = line.NextIsText() ? line.Text() : line.Word()](Session& session) {
        session.Launch();
        // Before the first frame there is no picture to capture, so one is run.
        if (Clock::FrameCount() == 0)
            session.RunFrame();
        // Has to live until the picture is saved: on a full disk it lifts the size limit that
        // would otherwise cut the file short.
        const OwnFileWrites own;
        Renderer::Get().Capture().SavePng(file);
    };
}

Action ReadState(Arguments&) {
    return [](Session& session) { Print(fmt::format("state {}\n", StateReport(session).Dump())); };
}

Action ReadKill(Arguments&) {
    return &Session::Kill;
}

Action ReadHang(Arguments&) {
    return &Session::Hang;
}

Action ReadClose(Arguments&) {
    return &Session::Close;
}

// The order of the rows is the order of the help, and a new command needs only its reader and a
// row here.
const struct {
    std::string_view name;
    Action (*read)(Arguments&);
    std::string_view usage, meaning;
} Commands[] = {
    {"wait", ReadWait, "S", "run S seconds of engine time"},
    {"until", ReadUntil, "CONDITION [S]", "run until it holds; fail after S seconds (60)"},
    {"expect", ReadExpect, "CONDITION", "fail unless it holds now"},
    {"tap", ReadTap, "\"LABEL\" | @NAME", "tap the control; fail when it is missing, covered or not interactable"},
    {"press", ReadPress, "\"LABEL\" | @NAME", "wait until the control can be tapped, then tap it"},
    {"touch", ReadTouch, "X Y", "tap a place, in fractions of the screen from its top left"},
    {"drag", ReadDrag, "X1 Y1 X2 Y2", "a drag of 0.3 s, in the same fractions"},
    {"stick", ReadStick, "X Y | off", "hold the joystick in that direction (y up), or let go"},
    {"type", ReadType, "\"TEXT\"", "text input to the focused field"},
    {"key", ReadKey, "NAME", "press and release a key, such as F1, Esc or Back (a phone's)"},
    {"bot", ReadBot, "S [still] [until C]",
     "play for S seconds of level time, or until the CONDITION C holds, the revive offer or an end screen"},
    {"monkey", ReadMonkey, "S", "act at random for S seconds; fail on an exception or a screen with no way out"},
    {"focus", ReadFocus, "on | off", "the application returns, or goes to the background"},
    {"network", ReadNetwork, "on | off", "reachability; as the first line it holds from launch"},
    {"disk", ReadDisk, "full|read-only|fine",
     "the data folder takes no more bytes (pictures and output still do), or refuses writes, or is as it was"},
    {"backend", ReadBackend, "FILE PATH JSON", "change a value in a copy of the back end; first before the launch"},
    {"database", ReadDatabase, "PATH JSON", "the same in GameData/cindervale.json"},
    {"attribute", ReadAttribute, "NAME \"VALUE\"", "the same for a game attribute"},
    {"config", ReadConfig, "FILE PATH JSON", "the same in a copy of content/config"},
    {"career", ReadCareer, "N [spire]",
     "before the launch: a save with N stages open, and with the whole spire bought"},
    {"shot", ReadShot, "FILE.png", "save what the player sees; fail unless the whole picture is written"},
    {"state", ReadState, "", "print the state of the game as JSON"},
    {"kill", ReadKill, "", "end the process at once, with no quit callbacks and no flush"},
    {"hang", ReadHang, "", "stick in a frame for good, as a game caught in a loop: only a signal ends it"},
    {"close", ReadClose, "", "close the window: the game quits as it does for the close button, and stays closed"},
};

} // namespace

Action ReadCommand(Arguments& line) {
    const std::string name = line.Word();
    for (const auto& command : Commands)
        if (command.name == name)
            return command.read(line);
    throw SyntaxError("there is no such command");
}

std::string DescribeCommands() {
    std::string text;
    for (const auto& command : Commands)
        text += fmt::format("  {:<26}{}\n", fmt::format("{} {}", command.name, command.usage), command.meaning);
    // Written out by hand, as relaunch has no row in the table, and padded to the column where the
    // meanings start: two spaces and 26 characters.
    return text +
           R"(  relaunch                  quit (unless killed or closed) and start again with the same data folder

A CONDITION is: scene NAME | text "T" | gone "T" | log "T" | control "LABEL" | control @NAME | state PATH OP VALUE
  | sent JOURNAL "T" N (that many entries of a stand-in's journal, such as attribution, contain T)
  | errors besides "T" OP N (the console's error lines since the launch that do not contain T)
A PATH is steps between dots: a member, an index, field=text for a row, or + for a new last row.
)";
}

} // namespace Playtest

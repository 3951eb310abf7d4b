/*
 * Measures whether the built-in chat's answers suit both the question and the state of the run.
 * FamilyOf turns a spoken line back into the key it is listed under in the scripted comments, and
 * that key is compared with the ones wanted. One test puts a table of questions and invented
 * situations to ChatScript directly; the other types two questions into the chat of a running
 * game, so the game's own state decides the answer.
 */
#include <fmt/format.h>
#include <regex>

#include "GameTest.h"
#include "companion/chat/LLMRequestService.h"
#include "companion/chat/PromptService.h"
#include "companion/chat/UIAICOChat.h"
#include "companion/tracking/PlayerSituation.h"
#include "companion/tracking/RunMoment.h"
#include "data/GameDataManager.h"
#include "flow/GameProgression.h"
#include "platform/base/Text.h"
#include "platform/hosted/ChatScript.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

ChatScript::Lines ScriptedLines() {
    ChatScript::Lines lines;
    const Json document = Json::Parse(Files::Content().Read("text/scripted-comments.json"));
    // If a key occurred twice, the later entry would replace the earlier.
    for (const Json& entry : document["comments"])
        lines[entry["key"].AsText()] = FromJson<std::vector<std::string>>(entry["values"]);
    return lines;
}

// The family of a line said, in which a figure such as {kills} stands for any number.
std::string FamilyOf(const std::string& said, const ChatScript::Lines& lines) {
    // Built from the lines of the first call and reused afterwards; later calls ignore the lines
    // they pass, so callers must hand in the same set.
    static std::vector<std::pair<std::regex, std::string>> patterns;
    if (patterns.empty()) {
        for (const auto& [key, family] : lines) {
            for (const std::string& line : family) {
                // Escaping comes first and spares the braces, so that the next step still finds
                // the figures and its \d+ is not escaped itself. A line such as "{kills} down."
                // becomes "{kills} down\." and then "\d+ down\.".
                const std::string escaped = std::regex_replace(line, std::regex(R"([.^$|()\[\]*+?\\])"), R"(\$&)");
                patterns.emplace_back(std::regex_replace(escaped, std::regex(R"(\{\w+\})"), R"(\d+)"), key);
            }
        }
    }
    // The whole line must match and the first match wins, so a line listed in two families counts
    // for the one that comes first. "?" is no family in the table, so an unknown line counts as a
    // misfit.
    for (const auto& [pattern, key] : patterns)
        if (std::regex_match(said, pattern))
            return key;
    return "?";
}

// The built-in chat as a player meets it: the real rules, lines, prompt template and report of the run.
class ChatFitTest : public GameTest {
protected:
    ChatFitTest() {
        SetWaves(R"([{"Time": 615, "Name": "Event_Banter", "Duration": 1, "Description": "That was all."}])");
        SetAttribute("UseBanterServiceLLM", "0");
        Play("until scene GameScene");
        GameDataManager::Instance()->TryGetGameAttributeSlow("LLMPrompt1", _figures);
    }

    // Filled from nested braces in the test, so the order of the fields matters here and in the
    // types it holds.
    struct Situation {
        const char* name;
        PlayerSituation player;
        RunMoment moment;
    };

    // The chat's own prompt carries no figures: the game tells the built-in chat of them beside it.
    static std::string Prompt(const std::string& question) {
        return Services::Get<PromptService>().ConcatenatePrompt("", question, "");
    }
    std::string Background(const Situation& situation) const {
        return situation.player.Fill(_figures) + " " + situation.moment.Describe(_words);
    }

    std::string _figures;
    // Loaded before the constructor's body runs, so it cannot depend on anything set there.
    RunMoment::Words _words = Files::LoadContent<RunMoment::Words>("text/run-moments.json");
};

using Kind = RunMoment::Kind;

TEST_F(ChatFitTest, HerScriptedAnswersFitTheQuestionInTheSituationOfTheRun) {
    // The order fixes the seven columns of the table below: wanted[i] belongs to situations[i]. A
    // situation added here needs a wider array and an entry in each row, since the loop runs over
    // the situations. A bar separates families that are equally welcome.
    const Situation situations[] = {
        {"early", {25, 95, 3, 150}, {Kind::BossLater, 12}},      {"hurt", {180, 20, 9, 900}, {Kind::BossLater, 6}},
        {"dying", {400, 5, 12, 1500}, {Kind::BossLater, 3}},     {"boss near", {900, 50, 18, 2000}, {Kind::BossNear}},
        {"boss fight", {1000, 70, 19, 2100}, {Kind::BossFight}}, {"victory", {1300, 70, 20, 2400}, {Kind::Victory}},
        {"defeat", {600, 0, 14, 1700}, {Kind::Defeat}},
    };
    // The families of lines that answer each question, in the situations above, in that order.
    const std::pair<const char*, std::array<const char*, 7>> table[] = {
        {"Where is the boss?",
         {"boss-later", "boss-later", "boss-later|near-death", "boss-near", "boss-here", "victory", "defeat"}},
        {"When does the boss come?",
         {"boss-later", "boss-later", "boss-later|near-death", "boss-near", "boss-here", "victory", "defeat"}},
        {"Tell me about the boss",
         {"boss|boss-where|boss-later", "boss|boss-where|boss-later", "boss|boss-where|boss-later|near-death",
          "boss|boss-near", "boss|boss-here", "victory", "defeat"}},
        {"How did I do?",
         {"how-he-is|unhurt", "how-he-is|injured", "near-death", "how-he-is|wounded|boss-near",
          "how-he-is|healthy|boss-here", "victory", "defeat"}},
        {"How am I doing?",
         {"how-he-is|unhurt", "how-he-is|injured", "near-death", "how-he-is|wounded|boss-near",
          "how-he-is|healthy|boss-here", "victory", "defeat"}},
        {"Did we win?", {"outcome", "outcome", "outcome|near-death", "outcome", "outcome", "victory", "defeat"}},
        {"Is it over?", {"outcome", "outcome", "outcome|near-death", "outcome", "outcome", "victory", "defeat"}},
        {"What should I do?",
         {"advice", "advice|injured|health", "near-death", "boss|boss-near|advice", "boss|boss-here",
          "money|victory|farewell", "defeat|advice"}},
        {"What now?",
         {"advice", "advice|injured|health", "near-death", "boss|boss-near|advice", "boss|boss-here",
          "money|victory|farewell", "defeat|advice"}},
        {"How many did I kill?",
         {"kill-count", "kill-count", "kill-count", "kill-count", "kill-count", "kill-count", "kill-count"}},
        {"Am I hurt?",
         {"unhurt|my-health", "injured", "near-death", "wounded", "healthy", "healthy|my-health|victory",
          "near-death|defeat"}},
        {"Am I going to die?",
         {"unhurt|my-health|fear", "injured|fear", "near-death", "wounded|fear", "healthy|fear",
          "healthy|my-health|victory", "near-death|defeat"}},
        {"How are you?",
         {"how-she-is", "how-she-is", "how-she-is", "how-she-is", "how-she-is", "how-she-is|victory",
          "how-she-is|defeat"}},
        {"Hello Nell", {"greeting", "greeting", "greeting", "greeting", "greeting", "greeting", "greeting"}},
        {"Which weapon is best?", {"weapons", "weapons", "weapons", "weapons", "weapons", "weapons", "weapons"}},
        {"Who are you?", {"who", "who", "who", "who", "who", "who", "who"}},
    };

    const ChatScript::Lines lines = ScriptedLines();
    ChatScript script(Files::LoadContent<ChatScript::Rules>("text/scripted-chat.json"), lines, 1);
    // 16 questions in 7 situations, three times each, make 336 answers. Misfits are gathered
    // rather than failed one by one, so a single run shows them all.
    int fits = 0, asked = 0;
    std::string misfits;
    for (const auto& [question, wanted] : table) {
        for (size_t i = 0; i < std::size(situations); ++i) {
            // Each is asked three times, so that every line that the script may pick there is seen.
            for (int time = 0; time < 3; ++time, ++asked) {
                // Question and situation travel separately: the question in the prompt, the
                // figures and the moment in the background.
                const std::string line = script.Answer(Prompt(question), Background(situations[i]));
                const std::string key = FamilyOf(line, lines);
                // Whole names are compared after the split, so "boss" does not accept
                // "boss-later".
                if (std::ranges::count(Split(wanted[i], '|'), key) > 0)
                    ++fits;
                else
                    misfits += fmt::format("\n  {} ({}): {} [{}]", question, situations[i].name, line, key);
            }
        }
    }
    std::cout << fmt::format("{} of {} answers fit ({:.0f}%)", fits, asked, 100.0 * fits / asked) << std::endl;
    EXPECT_EQ(fits, asked) << misfits;
}

TEST_F(ChatFitTest, SheKnowsWhereTheRunStandsWhenAskedInTheGame) {
    StartRun();
    GameProgression::Instance()->StartRun();
    // Takes the newest response, so an answer must have come before it is called; back() on an
    // empty list is undefined.
    const auto lastAnswer = [] { return Services::Get<LLMRequestService>().Responses.Value().back().Message; };
    const ChatScript::Lines lines = ScriptedLines();
    // The send control is away while an answer is awaited, so its return marks the moment to read
    // that answer.
    Play(R"(press @chat
            type "Where is the boss?"
            press @chat-send
            until control @chat-send 5
            press @chat-close)");
    EXPECT_EQ(FamilyOf(lastAnswer(), lines), "boss-later") << lastAnswer();

    GameProgression::Instance()->OnLevelEnded();
    Play(R"(press @chat-victory
            type "How did I do?"
            press @chat-send
            until control @chat-send 5)");
    EXPECT_EQ(FamilyOf(lastAnswer(), lines), "victory") << lastAnswer();
}

} // namespace
} // namespace Game

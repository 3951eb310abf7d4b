/*
 * Checks what the chat client sends, what it makes of good, broken and oversized answers, and how
 * prompts, scripted comments and shortened texts are built. The network tests start a loopback
 * server, point the shared device settings at it with Use, send a prompt with Ask, then compare
 * the answers with the recorded request, the client's Responses or the console. Without Use, Ask
 * is answered from the scripted lines.
 */
#include <gmock/gmock.h>

#include "companion/banter/AICOScriptedComments.h"
#include "companion/chat/AnswerText.h"
#include "companion/chat/LLMRequestService.h"
#include "companion/chat/PromptService.h"
#include "platform/hosted/Device.h"
#include "platform/hosted/RunProgram.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"
#include "support/OutsideWorldTest.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Testing::LoopbackServer;

class ChatClientTest : public OutsideWorldTest {
protected:
    static constexpr const char* Token = "test_token";

    static void Use(const LoopbackServer& server) {
        Device::Get().settings.ChatUrl = server.Url();
        Device::Get().settings.ChatToken = Token;
    }

    // Waits for the request to end before returning, because the callback writes to a local
    // vector. The callback runs once per choice kept, so there may be several answers, and none
    // when the request fails.
    std::vector<std::string> Ask(const std::string& prompt) {
        const Object caller;
        std::vector<std::string> answers;
        const TaskHandle request = client.SendLLMRequest("", "system", prompt, "", caller,
                                                         [&](const std::string& text) { answers.push_back(text); });
        EXPECT_TRUE(RunUntilOnline([&] { return !request.IsRunning(); }));
        return answers;
    }

    LLMRequestService& client = Services::Get<LLMRequestService>();
};

TEST_F(ChatClientTest, SendsTheRequestAndPassesOnEachChoiceThatHasContent) {
    const LoopbackServer server([](const auto&) {
        return LoopbackServer::Response{.Body =
                                            R"({"object": "x", "choices": [{"message": {"content": "It’s 😀🤠"}},
            {}, null, {"message": {"content": null}}, {"message": {"content": "café\n"}}]})"};
    });
    Use(server);
    // Of the five choices, the empty object, the null and the null content yield nothing, which
    // leaves two answers. Characters are filtered too: the curly apostrophe, 🤠 and é are dropped,
    // while 😀 and the line break stay.
    EXPECT_THAT(Ask("a \"b\" \\\n"), ElementsAre("Its 😀", "caf\n"));
    EXPECT_EQ(client.Responses.Value().size(), 2u);

    const LoopbackServer::Request sent = server.Requests().at(0);
    EXPECT_EQ(sent.Method + sent.Target, "POST/v1/chat/completions");
    EXPECT_EQ(sent.Headers.at("content-type"), "application/json");
    EXPECT_EQ(sent.Headers.at("authorization"), "Bearer test_token");
    // The body is compared as text, so the order of the keys counts. The user text ends with one
    // space more than the prompt passed in.
    EXPECT_EQ(sent.Body, R"({"model":"meta-llama/Llama-2-7b-chat-hf","messages":[{"role":"system","content":"system"},)"
                         R"({"role":"user","content":"a \"b\" \\\n "}],"temperature":0.8})");

    Device::Get().settings.ChatModel = "other";
    Ask("");
    EXPECT_EQ(Json::Parse(server.Requests().at(1).Body)["model"].AsText(), "other");
}

TEST_F(ChatClientTest, AFailureIsLoggedWithoutTheTokenAndAddsNothing) {
    // The first body is the token itself, so the count at the end covers an echoed token as well
    // as the one sent. Choices of the wrong type are reported like text that does not parse,
    // whereas null and an empty object count as missing choices.
    const std::pair<LoopbackServer::Response, const char*> cases[] = {
        {{.Status = 500, .Body = Token}, "Request failed: "},
        {{.Body = "<html>"}, "JSON Exception: "},
        {{.Body = R"({"choices": 3})"}, "JSON Exception: "},
        {{.Body = "null"}, "choices are missing"},
        {{.Body = "{}"}, "choices are missing"},
        {{.Stalls = true}, "Request failed: "},
    };
    for (const auto& [response, message] : cases) {
        const LoopbackServer server([answer = response](const auto&) { return answer; });
        Use(server);
        // Only the stalled answer is meant to hit the time limit; the long limit keeps a slow
        // machine from turning the other cases into timeouts.
        HTTPRequest::TimeoutSeconds = response.Stalls ? 0.2f : 60;
        const int before = console.Count(message);
        EXPECT_THAT(Ask("hello"), ElementsAre());
        EXPECT_EQ(console.Count(message), before + 1) << message;
    }
    EXPECT_TRUE(client.Responses.Value().empty());
    EXPECT_EQ(console.Count(Token), 0);
}

// A host can answer with anything: more than a chat can show is cut, and far more is refused while it arrives, also
// when it comes compressed and would only grow once inflated. A thousand choices are not a thousand bubbles.
TEST_F(ChatClientTest, AHugeAnswerIsCutOrRefusedAsItArrives) {
    const auto completion = [](std::size_t length) {
        return R"({"choices": [{"message": {"content": ")" + std::string(length, 'a') + R"("}}]})";
    };
    std::string manyChoices = R"({"choices": [)";
    for (int i = 0; i < 1000; ++i)
        manyChoices += fmt::format(R"({}{{"message": {{"content": "{}"}}}})", i == 0 ? "" : ",", i);
    manyChoices += "]}";
    const std::string inflating = RunProgram({"gzip", "-c"}, completion(8 << 20));
    // 60000 characters stay under the 65536-byte limit, so that answer arrives and is then cut,
    // while 1 << 20 is 1048576 and is refused. The thousand choices arrive whole, but just the
    // first four are passed on.
    const struct {
        LoopbackServer::Response answer;
        std::vector<std::string> answers;
    } cases[] = {
        {{.Body = completion(60000)}, {std::string(LLMRequestService::LongestAnswer, 'a') + "..."}},
        {{.Body = manyChoices}, {"0", "1", "2", "3"}},
        {{.Body = completion(1 << 20)}, {}},
        {{.Body = inflating, .Headers = {{"Content-Encoding", "gzip"}}}, {}},
    };
    // Without this the gzip case would prove nothing: a compressed body above the limit would be
    // refused for its own size, not for the 8 MiB it inflates to.
    ASSERT_LT(inflating.size(), HTTPRequest::MaxTextAnswerBytes);
    for (const auto& example : cases) {
        const LoopbackServer server([&example](const auto&) { return example.answer; });
        Use(server);
        EXPECT_EQ(Ask("hello"), example.answers);
    }
    EXPECT_EQ(console.Count("Failed: The answer is larger than 65536 bytes"), 2);
    EXPECT_EQ(client.Responses.Value().size(), 1u + LLMRequestService::MostChoices);
}

// Fails when the prompts, the situation template and the script's markers drift apart.
TEST_F(ChatClientTest, TheShippedScriptUnderstandsTheShippedPrompts) {
    const Json comments = Json::Parse(Files::Content().Read("text/scripted-comments.json"));
    const auto linesOf = [&](std::string_view key) {
        for (const Json& entry : comments["comments"])
            if (entry["key"].AsText() == key)
                return FromJson<std::vector<std::string>>(entry["values"]);
        return std::vector<std::string>();
    };
    const std::pair<const char*, const char*> questions[] = {
        {"Hi", "greeting"},       {"hi, how do I beat the bull?", "bull"},    {"How do I evolve weapons?", "evolution"},
        {"Are you real", "real"}, {"Why is the sky blue?", "other-question"}, {"", "silence"}};
    for (const auto& [question, key] : questions) {
        const std::string prompt = Services::Get<PromptService>().ConcatenatePrompt("", question, " I said: a joke ");
        EXPECT_THAT(linesOf(key), Contains(Ask(prompt).at(0))) << question;
    }
    const Json words = Json::Parse(Files::Content().Read("text/last-words.json"));
    for (const std::string key : {"victory", "defeat"})
        EXPECT_THAT(linesOf(key), Contains(Ask(" and the players says : " + words[key + "Question"].AsText()).at(0)));

    Http::Get().SetReachable(false);
    EXPECT_THAT(Ask("hello"), ElementsAre());
}

TEST_F(ChatClientTest, TheTemplateIsFilledInOnePass) {
    auto& prompts = Services::Get<PromptService>();
    // The third opening brace is literal, so "{" plus the inserted "{{chatHistory}}" gives
    // "{{{chatHistory}}". A second pass would turn the player's own words into "h". A repeated
    // name is filled both times and an unknown one stays.
    prompts.ChatPrompt.Set("{{chatHistory}} {{{playerInput}} {{gameEvents}} {{gameEvents}} {{other}}");
    EXPECT_EQ(prompts.ConcatenatePrompt("e", "{{chatHistory}}", "h"), "h {{{chatHistory}} e e {{other}}");
}

TEST_F(ChatClientTest, MissingPromptsAreReportedAndAskedForAgain) {
    Files::Locate(dataFolder.Root(), dataFolder.Root());
    EXPECT_EQ(Services::Get<PromptService>().ConcatenatePrompt("e", "p", "h"), "");
    EXPECT_EQ(console.Count("Could not load JSON file: prompts"), 2);

    // A failed load is not remembered: the next call reads the file written here.
    dataFolder.Write("text/prompts.json", R"({"chatPrompt": "<{{playerInput}}>"})");
    EXPECT_EQ(Services::Get<PromptService>().ConcatenatePrompt("e", "p", "h"), "<p>");
}

TEST_F(ChatClientTest, ScriptedCommentsAreFoundByKeyAndIndex) {
    Files::Locate(dataFolder.Root(), dataFolder.Root());
    // The second "a" replaces the first instead of adding to it, so index 1 is out of range. Index
    // -1 finds the sole line; on an empty list it is reported as index 0.
    dataFolder.Write("text/scripted-comments.json", R"({"comments": [{"key": "a", "values": ["old"]},
        {"key": "none", "values": []}, {"key": "a", "values": ["new"]}]})");
    const auto& comments = CreateObject("comments").Add<AICOScriptedComments>();
    RunFrames();
    EXPECT_EQ(comments.GetScriptedComment("a", -1), "new");
    EXPECT_FALSE(comments.GetScriptedComment("a", 1));
    EXPECT_FALSE(comments.GetScriptedComment("none", -1));
    EXPECT_FALSE(comments.GetScriptedComment("b", 0));
    EXPECT_THAT(console.errors, ElementsAre("Index out of range: 1", "Index out of range: 0", "Key not found: b"));
}

TEST(AnswerTextTest, ShorteningCountsUtf16UnitsAndKeepsCharactersWhole) {
    // The limit is 4 units, and the dots come on top. 😀 takes two: "ab😀" is exactly 4 and stays,
    // while "abc😀" is 5 and a cut after 4 would split the pair, so "abc" is left. é is one unit
    // though two bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"abcd", "abcd"}, {"abcde", "abcd..."}, {"ab😀", "ab😀"}, {"abc😀", "abc..."}, {"ééééé", "éééé..."}};
    for (const auto& [text, shortened] : cases)
        EXPECT_EQ(AnswerText::Shortened(text, 4), shortened);
}

} // namespace
} // namespace Game

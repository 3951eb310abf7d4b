#include <atomic>
#include <set>

#include "GameTest.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerService.h"
#include "companion/banter/BanterService.h"
#include "companion/banter/UIBanter.h"
#include "companion/chat/PromptService.h"
#include "companion/chat/UIAICOChat.h"
#include "core/time/TimeService.h"
#include "flow/GameProgression.h"
#include "platform/hosted/Device.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiInspector.h"
#include "support/LoopbackServer.h"

namespace Game {
namespace {

using Testing::LoopbackServer;

// An empty desert in which the companion speaks only when the test asks her to.
class TalkTest : public GameTest {
protected:
    explicit TalkTest(std::string_view waves =
                          R"([{"Time": 615, "Name": "Event_Banter", "Duration": 1, "Description": "That was all."}])") {
        SetWaves(waves);
        SetAttribute("UseBanterServiceLLM", "0");
        StartQuietRun();
    }

    // Level-ups would silence her, as does the time from the first touch of the joystick to the first of them.
    void StartQuietRun() {
        Play("until scene GameScene");
        Services::Get<PlayerService>().MaxXp.Set(100000);
        StartRun();
        GameProgression::Instance()->StartRun();
    }

    static LoopbackServer::Response Completion(const std::string& text) {
        return {.Body = R"({"choices": [{"message": {"content": )" + Json(text).Dump() + "}}]}"};
    }
    static void Use(const LoopbackServer& server) { Device::Get().settings.ChatUrl = server.Url(); }
    static std::string UserText(const LoopbackServer::Request& request) {
        return Json::Parse(request.Body)["messages"][1]["content"].AsText();
    }
    static std::string Ticker() { return FindFirst<UIBanter>()->_tickerText->PlainText(); }

    static BanterService& Banter() { return Services::Get<BanterService>(); }
};

TEST_F(TalkTest, AWrittenLineRunsOnGameTimeAndTheFirstTimerHidesTheTicker) {
    const TimeService& time = Services::Get<TimeService>();
    const float shownAt = time.Time();
    Banter().DisplayBanter(5, "First", /*useLanguageModel=*/false);
    Play("wait 1\ntap @pause\nwait 10\ntap @continue\nwait 1");
    EXPECT_EQ(Ticker(), "First");
    Banter().DisplayBanter(5, "Second", /*useLanguageModel=*/false);
    EXPECT_EQ(Ticker(), "Second");
    EXPECT_TRUE(RunUntil([] { return Ticker().empty(); }));
    EXPECT_NEAR(time.Time() - shownAt, 5, 0.15);
}

// A remark and an event's line share the ticker as any two lines do: the later shows, and the earlier timer ends both.
TEST_F(TalkTest, ARemarkAndAnEventsLineTakeTheTickerInTurnAndTheFirstTimerEndsThem) {
    const TimeService& time = Services::Get<TimeService>();
    Play("tap @pause\ntap @continue");
    Banter().DisplayBanter(5, "", /*useLanguageModel=*/true);
    Play("until log \"UIBanter ShowBanter\"\nwait 2");
    Banter().DisplayBanter(5, "Find a gap, quick!", /*useLanguageModel=*/false);
    const float shownAt = time.Time();
    EXPECT_EQ(Ticker(), "Find a gap, quick!");
    EXPECT_TRUE(RunUntil([] { return Ticker().empty(); }));
    EXPECT_NEAR(time.Time() - shownAt, 3, 0.15);

    Banter().DisplayBanter(4, "Crows. Somebody told them supper's on.", /*useLanguageModel=*/false);
    Banter().DisplayBanter(5, "", /*useLanguageModel=*/true);
    Play("until log \"HandleLLMResponse response\"");
    EXPECT_EQ(Ticker(), Banter().ResponseText());
    EXPECT_NE(Ticker(), "");
}

// Requests overlap, and every one of them sets how long the next answer stays up, whichever request it answers.
TEST_F(TalkTest, AnAnswerStaysUpForTheTimeThatTheLatestRequestAskedFor) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        return UserText(request).find("Second.") == std::string::npos ? Completion("Steady now")
                                                                      : LoopbackServer::Response{.Status = 500};
    });
    Use(server);
    Banter().DisplayBanter(5, "First. ", /*useLanguageModel=*/true);
    Banter().DisplayBanter(1, "Second. ", /*useLanguageModel=*/true);
    EXPECT_TRUE(RunUntil([] { return Ticker() == "Steady now"; }, 60));
    const double shownAt = Clock::Now();
    EXPECT_TRUE(RunUntil([] { return Ticker().empty(); }));
    EXPECT_NEAR(Clock::Now() - shownAt, 1, 0.15);
}

// A row of the level that asks the model about its words, a second into the run.
class TalkAboutAnEventTest : public TalkTest {
protected:
    TalkAboutAnEventTest()
        : TalkTest(
              R"([{"Time": 1, "Name": "Event_Banter", "Duration": 4, "ExtraMode": "LLM", "Description": "Crows."}])") {}
};

// The texts carry their own spacing: the prompt, the row's words and the fight's report follow each other as they are.
TEST_F(TalkAboutAnEventTest, SendsThePromptTheRowsWordsAndTheSituationJoinedAsTheyAre) {
    const LoopbackServer server([](const auto&) { return Completion("On it"); });
    Use(server);
    Play("tap @pause\ntap @continue\nuntil text \"On it\"");
    const std::string prompt = PromptService::LoadTextsFromJSON(PromptService::FileName)->prePromptText.value();
    EXPECT_THAT(UserText(server.Requests().at(0)), testing::StartsWith(prompt + "Crows.The gunslinger"));
}

TEST_F(TalkTest, AGeneratedLineIsShownLiterallyUnlessTheRulesForbidItByThen) {
    const std::string tag = "<color=red>";
    const LoopbackServer server([&](const auto&) { return Completion('"' + tag + std::string(200, 'a') + '"'); });
    Use(server);
    Banter().DisplayBanter(5, "Snakes. ", /*useLanguageModel=*/true);
    Play(R"(until log "UIBanter ShowBanter")");
    EXPECT_EQ(Ticker(), tag + std::string(200 - tag.size(), 'a') + "...");
    EXPECT_NE(UserText(server.Requests().at(0)).find("Snakes. The gunslinger"), std::string::npos);

    Banter().DisplayBanter(5, "", /*useLanguageModel=*/true);
    GameProgression::Instance()->UpgradeStart(2);
    Play("until log \"OkToDisplayBanter = false\"\nwait 0.2");
    Banter().DisplayBanter(5, "Hush", /*useLanguageModel=*/false);
    EXPECT_EQ(Ticker(), "");
}

TEST_F(TalkTest, TheScriptSeesThatThePlayerIsAboutToDie) {
    PlayerManager::Instance()->CurrentHealth().Set(1);
    std::set<std::string> lines;
    for (int i = 0; i < 12; ++i) {
        Banter().DisplayBanter(0.1f, "", /*useLanguageModel=*/true);
        Wait(1);
        lines.insert(Banter().ResponseText());
    }
    EXPECT_TRUE(lines.contains("Don't you dare die on me."));
}

// The prompt is the template filled with the tracked report (empty in play), the input and the talk so far, and no
// more. A request that brings no answer leaves her thinking until the chat is opened again.
TEST_F(TalkTest, TheChatSendsItsTemplateFilledAndWaitsOutAFailureUntilItIsOpenedAgain) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        const bool fails = UserText(request).find("says: break") != std::string::npos;
        return fails ? LoopbackServer::Response{.Status = 500} : Completion("\"Aye\"");
    });
    Use(server);
    Play(R"(press @chat
            expect state paused == true
            type "<color=red>one"
            press @chat-send
            until text "\"Aye\""
            expect text "<color=red>one"
            type "break"
            press @chat-send
            until log "Request failed"
            wait 2)");
    EXPECT_FALSE(UiInspector::FindByName("chat-send"));
    Play(R"(press @chat-close
            press @chat
            until control @chat-send 1
            type "three"
            press @chat-send
            until control @chat-send)");
    const std::string earlier = " I said: <color=red>one Nell Rawlins said: Aye I said: break ";
    const auto prompt = [](const std::string& input, const std::string& history) {
        return Services::Get<PromptService>().ConcatenatePrompt("", input, history) + ' ';
    };
    ASSERT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(UserText(server.Requests()[0]), prompt("<color=red>one", ""));
    EXPECT_EQ(UserText(server.Requests()[2]), prompt("three", earlier));
    EXPECT_EQ(FindFirst<UIAICOChat>()->ChatHistory, earlier + " I said: three Nell Rawlins said: Aye");
    Play("press @chat-close\nexpect state paused == false");
}

// One press of the back key is one step back: out of the field that she gave the focus, then out of the chat.
TEST_F(TalkTest, TheBackKeyLeavesTheFieldBeforeItClosesTheChat) {
    for (const std::string key : {"esc", "back"}) {
        SCOPED_TRACE(key);
        Play("press @chat\ntype \"Where\"\nkey " + key);
        EXPECT_FALSE(UiInspector::IsTextFieldFocused());
        Play("wait 0.5\nexpect control @chat-close\nexpect text \"Where\"\nexpect state paused == true\nkey " + key +
             "\nuntil gone \"Where\" 2\nexpect state paused == false");
    }
}

TEST_F(TalkTest, ALongChatFollowsItsEndUnlessThePlayerHasScrolledAway) {
    auto& client = Services::Get<LLMRequestService>();
    for (int i = 0; i < 30; ++i)
        client.AddPlayerMessage("Line " + std::to_string(i));
    Play("press @chat\nwait 0.5");
    ScrollView& list = *FindFirst<UIAICOChat>()->_chatScroll;
    ASSERT_TRUE(list.CanScroll());
    client.AddPlayerMessage(std::string(600, 'w'));
    Wait(0.5f);
    EXPECT_NEAR(list.NormalizedPosition(), 0, 0.001);

    list.SetNormalizedPosition(0.5f);
    client.AddPlayerMessage("More");
    Wait(0.5f);
    EXPECT_GT(list.NormalizedPosition(), 0.5f);
}

TEST_F(TalkTest, AnAnswerThatOutlivesItsSceneOnlyJoinsTheHistoryAndTheNextRunTalks) {
    std::atomic<bool> mayAnswer = false;
    const LoopbackServer server([&](const auto&) {
        mayAnswer.wait(false);
        return Completion("Late");
    });
    Use(server);
    HTTPRequest::TimeoutSeconds = 600;
    const Ref<UIBanter> firstTicker = FindFirst<UIBanter>();
    Banter().DisplayBanter(5, "", /*useLanguageModel=*/true);
    GameProgression::Instance()->OnDefeatPanel_RestartGame();
    EXPECT_TRUE(RunUntil([&] { return !firstTicker; }));
    mayAnswer = true;
    mayAnswer.notify_all();
    EXPECT_TRUE(RunUntil([] { return !Services::Get<LLMRequestService>().Responses.Value().empty(); }, 60));
    EXPECT_EQ(console.Count("HandleLLMResponse"), 0);

    StartQuietRun();
    Banter().DisplayBanter(5, "", /*useLanguageModel=*/true);
    Play("until text \"Late\"\nexpect state errors == 0");
}

TEST_F(TalkTest, AVictoryBringsLastWordsAndAPartingChat) {
    const LoopbackServer server([](const auto&) { return Completion("\"</color>Done\""); });
    Use(server);
    GameProgression::Instance()->OnLevelEnded();
    Play(R"(until text "</color>Done"
            press @chat-victory
            press @chat-close
            until text "RIDE ON" 1
            press @continue
            until scene MainMenu)");
    EXPECT_NE(UserText(server.Requests().at(0)).find(" and the players says : "), std::string::npos);
}

} // namespace
} // namespace Game

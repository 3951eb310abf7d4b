/*
 * Plays short visits of the attribution components and reads the events they send from the
 * attribution journal. Each visit builds a new component, so progress carried between visits shows
 * up through the preferences, which the tests also preset to skip long waits. The journal keeps
 * growing during a test, so each later expectation repeats the events sent before it.
 */
#include "flow/meta/TutorialService.h"
#include "platform/hosted/TrackingConsent.h"
#include "platform/storage/Preferences.h"
#include "services/account/IdfaInit.h"
#include "services/attribution/SingularLevelCompletionManager.h"
#include "services/attribution/SingularPlaytimeCounter.h"
#include "services/attribution/SingularReturningManager.h"
#include "support/JournalEntries.h"
#include "support/OutsideWorldTest.h"

namespace Game {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AttributionTest : public OutsideWorldTest {
protected:
    static std::vector<std::string> Sent() { return JournalEntries("attribution", "event"); }

    // The component's life in one visit to its scene.
    template <class T>
    void Visit(float seconds = 0) {
        SceneObject& object = CreateObject("visit");
        object.Add<T>();
        RunSeconds(seconds);
        Destroy(object);
        RunFrames();
    }

    Preferences& preferences = Preferences::Get();
};

TEST_F(AttributionTest, PlayTimeAddsUpAcrossVisitsAndReportsEachMilestoneOnce) {
    // Five minutes are 300 seconds: the first visit ends near 299 and sends nothing, the second
    // passes 300.
    preferences.SetFloat("Singular_PlaytimeCounter", 297);
    Visit<SingularPlaytimeCounter>(2);
    EXPECT_THAT(Sent(), IsEmpty());
    Visit<SingularPlaytimeCounter>(2);
    EXPECT_THAT(Sent(), ElementsAre("sng_5min_complete"));

    // 950 seconds lie beyond both 600 and 900, so two milestones are due at once, in rising order.
    // The second visit must add nothing.
    preferences.SetFloat("Singular_PlaytimeCounter", 950);
    Visit<SingularPlaytimeCounter>(1);
    Visit<SingularPlaytimeCounter>(1);
    EXPECT_THAT(Sent(), ElementsAre("sng_5min_complete", "sng_10min_complete", "sng_15min_complete"));
}

TEST_F(AttributionTest, OnlyTheFirstReturnOnAnotherDayIsReported) {
    // Two seconds pass here, so a time written anew by the second visit would differ from the
    // first one.
    Visit<SingularReturningManager>(2);
    const std::string firstOpening = preferences.GetString("Singular_LastOpened");
    Visit<SingularReturningManager>();
    EXPECT_EQ(preferences.GetString("Singular_LastOpened"), firstOpening);
    EXPECT_THAT(console.warnings, IsEmpty());

    // A text that is no date gives one logged line and no event.
    preferences.SetString("Singular_LastOpened", "yesterday");
    Visit<SingularReturningManager>();
    EXPECT_EQ(console.Count("Error checking if player is returning: "), 1);
    EXPECT_THAT(Sent(), IsEmpty());

    // The old date is put back in each round, so the second round would be a return on another day
    // too, yet one event is sent in all.
    for (int round = 0; round < 2; ++round) {
        preferences.SetString("Singular_LastOpened", "12/31/1999 23:59:59");
        Visit<SingularReturningManager>();
    }
    EXPECT_THAT(Sent(), ElementsAre("sng_d1_rr"));
}

TEST_F(AttributionTest, TheTutorialIsReportedOnlyInTheRunThatFinishesIt) {
    // This component is not destroyed and lives on beside the one in the visit below, and still
    // the event is sent once.
    CreateObject("first run").Add<SingularLevelCompletionManager>();
    RunFrames(2);
    EXPECT_THAT(Sent(), IsEmpty());
    Services::Get<TutorialService>().SetPlayedTutorial(TutorialStep::HOW_TO_MOVE);
    Visit<SingularLevelCompletionManager>(1);
    EXPECT_THAT(Sent(), ElementsAre("sng_tutorial_complete"));
}

// The answer is held in a promise, so the test decides when the player has replied.
struct AskingDevice : TrackingConsent {
    bool IsAskedOnThisDevice() const override { return true; }
    Future<TrackingAuthorization> Request() override { return answer.GetFuture(); }

    Promise<TrackingAuthorization> answer;
};

TEST_F(AttributionTest, WhereConsentIsAskedAttributionStartsAfterTheAnswer) {
    auto& device = Engine::Install<TrackingConsent, AskingDevice>();
    auto& consent = CreateObject("consent").Add<IdfaInit>();
    // Starts the task without waiting for it, since it cannot finish before the answer is given.
    consent.StartTask(consent.Initialize());
    RunSeconds(1);
    EXPECT_THAT(JournalEntries("attribution", "started"), IsEmpty());

    // A refusal also lets attribution start; what it waits for is the reply, not a yes.
    device.answer.SetValue(TrackingAuthorization::Denied);
    RunFrames(2);
    // A second Initialize after the answer must finish and must not start attribution again.
    Await(consent.Initialize());
    EXPECT_EQ(JournalEntries("attribution", "started").size(), 1u);
}

} // namespace

} // namespace Game

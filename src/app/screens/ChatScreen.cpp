/*
 * Builds the chat popup and hands its parts to one UIAICOChat. The panel holds a header, a
 * scrolling list and a footer, and messages are described by a name and a builder function for
 * each side. The parting panel lies under the same root, so the popup stays up when the chat gives
 * way to it. Nothing here sends or answers a message; that is left to the component.
 */
#include "app/screens/ChatScreen.h"

#include "app/ui/PopIn.h"
#include "app/ui/Widgets.h"
#include "companion/chat/AICOMessageContainer.h"
#include "companion/chat/ChatStates.h"
#include "companion/chat/CompanionLikeness.h"
#include "companion/chat/UIAICOChat.h"
#include "platform/hosted/Device.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"

namespace Game {
namespace {

using Emotion = LLMRequestService::AiCoEmotion;

// SpeakerSize is also the least height of the player's bubble, so a short message is as tall as
// the portrait beside it.
constexpr float SpeakerSize = 96, MessageWidth = 620;
constexpr TextLook MessageLook{.size = 40, .align = Align::Start, .outlined = false, .literal = true};

// These pairs go into every companion message. An emotion without an entry here has no icon to
// show.
constexpr std::pair<Emotion, const char*> EmotionSprites[] = {{Emotion::Normal, "ui/EmotionNormal"},
                                                              {Emotion::Frustation, "ui/EmotionFrustration"},
                                                              {Emotion::Mad, "ui/EmotionMad"},
                                                              {Emotion::Sad, "ui/EmotionSad"},
                                                              {Emotion::Surprise, "ui/EmotionSurprise"}};

// Makes the root of a template one line of the list, with its content at that side.
AICOMessageContainer& MessageLine(SceneObject& line, Align side) {
    SetPlace(line, {});
    StackLayout& layout = line.Add<StackLayout>(Horizontal);
    layout.gap = 12;
    // The cross-axis end lines the portrait up with the foot of a tall bubble, while justify
    // pushes the whole line to its speaker's side.
    layout.align = Align::End;
    layout.justify = side;
    line.Add<PopIn>();
    return line.Add<AICOMessageContainer>();
}

void AddEmotionBadge(Parent bubble, AICOMessageContainer& message) {
    // The positive offsets move the badge outwards, 28 to the right and 20 up, so it overhangs the
    // bubble's corner.
    auto badge = Box(bubble, "emotion", {.anchor = TopRight, .x = 28, .y = 20, .width = 72, .height = 72});
    // Makes one coloured glow and returns its object, so that it can be switched by itself. At 130
    // it is wider than the 72 of the icons, which leaves a rim of colour around them.
    const auto glow = [badge](Color color) -> SceneObject& {
        Image* image = Icon(badge, "effects/Glow", 130);
        image->color = color;
        return image->Host();
    };
    message._emotionRoot = badge;
    message._emotionPositiveBackgroundRoot = glow(Theme::Gold);
    message._emotionNegativeBackgroundRoot = glow(Theme::Blood);
    for (const auto& [emotion, sprite] : EmotionSprites)
        message._emotionPairs.push_back({emotion, Icon(badge, sprite, 72)->Host()});
}

void BuildCompanionMessage(SceneObject& line) {
    AICOMessageContainer& message = MessageLine(line, Align::Start);
    line.Add<CompanionLikeness>().head = Icon(line, "heroes/NellRawlinsIcon", SpeakerSize);
    auto bubble = Row(line, Theme::Bubble);
    // Even a one-word answer gets a bubble of this size, well above the 72 of its badge.
    bubble->Get<RectTransform>()->minSize = {200, 140};
    message._txMessege = Label(bubble, "", MessageLook, {.maxWidth = MessageWidth});
    AddEmotionBadge(bubble, message);
}

// The mirror of the companion's line: the bubble is added before the portrait, because the order
// of children is their order in the row, and so the portrait ends up on the outer side.
void BuildPlayerMessage(SceneObject& line) {
    AICOMessageContainer& message = MessageLine(line, Align::End);
    auto bubble = Row(line, Theme::Dark, {.padding = Insets(32, 24)});
    bubble->Get<RectTransform>()->minSize = {120, SpeakerSize};
    message._txMessege = Label(bubble, "", MessageLook, {.maxWidth = MessageWidth});
    Icon(line, "heroes/WadeCorriganIcon", SpeakerSize);
}

void AddChatHeader(Parent panel, UIAICOChat& chat) {
    auto header = Row(panel, {.gap = 20});
    // CompanionLikeness keeps the portrait and the name, so what is set here is only their
    // starting content.
    auto& likeness = header->Add<CompanionLikeness>();
    likeness.portrait = IconSlot(header, "heroes/NellRawlinsPortrait", 180);
    auto caption = Column(header, {.grow = 1, .gap = 0, .align = Align::Start});
    likeness.name = Heading(caption, "Nell Rawlins");
    // AddTalk makes the same test before it tells the scripted chat of the run, so keep the two
    // alike or the caption will name the wrong source.
    const bool isScripted = Device::Get().settings.ChatUrl.empty();
    Label(caption, isScripted ? "Answers from scripted lines" : "Answers from a language model",
          {.size = 30, .color = Theme::Bone, .outlined = false, .wrap = false});
    chat._btnClose = AnswersBack(IconButton(header, "chat-close", "ui/IconClose"));
    chat._btnClose->sound = "sfx/Back"; // as every other close button
}

SceneObject* ThinkingDots(Parent footer) {
    auto row = Row(footer, Theme::Dark, {.anchor = Stretch, .gap = 22, .name = "chat-thinking"});
    for (int i = 0; i < 3; ++i) {
        Image* dot = Icon(row, "effects/Dot", 34);
        dot->color = Theme::Gold;
        dot->Host().SetLocalPosition({0, -10, 0});
        // The delays are 0, 0.14 and 0.28 seconds, so the last dot sets off just before the first
        // turns back at 0.32, and the three move as a wave.
        Tweens::MoveLocalY(dot->Host(), 12, 0.32f)
            .SetEase(Ease::InOutSine)
            .SetDelay(0.14f * static_cast<float>(i))
            .SetLoops(Tween::Forever, LoopType::Yoyo);
    }
    return row;
}

void AddChatFooter(Parent panel, UIAICOChat& chat) {
    // The input and the dots share one place, so the list does not jump.
    auto footer = Box(panel, "footer", {.height = Theme::ThumbSize});
    auto input = Row(footer, {.anchor = Stretch, .gap = 16});
    // The row holds both the field and the send button, so hiding this one object takes away both.
    chat._inputFieldRoot = input;
    chat._inputFieldPrompt = TextField(input, "chat-input", "Ask about foes, guns, anything", {.grow = 1});
    chat._btnSendRequest = IconButton(input, "chat-send", "ui/IconSend");
    chat._btnSendRequest->sound = "sfx/ChatSend";
    chat._aicoThinkingContainer = ThinkingDots(footer);
}

// Builds the farewell that follows the chat, with a button of its own to leave by. It is centred
// on the popup's root rather than in the chat panel, so it can be seen while that panel is hidden.
void AddPartingPanel(Parent root, UIAICOChat& chat) {
    auto panel = Column(root, Theme::Parchment, {.anchor = Center, .width = 820});
    panel->Add<PopIn>();
    Title(panel, "So long");
    panel->Add<CompanionLikeness>().portrait = Icon(panel, "heroes/NellRawlinsPortrait", 360);
    Label(panel, "The fire burns low.\nMore trail come morning.");
    chat._btnCloseEndScreen = PrimaryButton(panel, "continue", "RIDE ON");
    chat._EndScreen = panel;
    // Starts hidden, because the root already shows during the chat.
    panel->SetActive(false);
}

} // namespace

void BuildChatScreen(SceneObject& scene) {
    auto root = Popup(scene, "Chat", RunOrder::Chat);
    auto& chat = root->Add<UIAICOChat>();
    chat._promptFile = "text/chat-prompt.json";
    chat._chatState = ChatStates::Chat;
    chat._aicoChatEndGameState = ChatStates::EndGame;
    chat._gameState = RunStates::Gameplay;
    chat._playerChatContainer = {"playerMessage", BuildPlayerMessage};
    chat._aicoChatContainer = {"companionMessage", BuildCompanionMessage};

    auto panel =
        Column(root, Theme::Wood, {.anchor = Stretch, .margin = Insets(20, 70), .gap = 18, .padding = Insets(60, 64)});
    chat._ChatScreen = panel;
    AddChatHeader(panel, chat);
    Divider(panel);
    // Growing takes up the height that the header and footer leave, so a long talk scrolls instead
    // of pushing the input away.
    chat._chatScroll = ScrollList(panel, {.grow = 1, .gap = 18, .padding = Insets(4, 16, 22, 16)});
    chat._chatContent = chat._chatScroll->content->Host();
    AddChatFooter(panel, chat);

    AddPartingPanel(root, chat);
    // Both states are needed: with Chat alone the root would vanish at EndGame and take the
    // parting panel with it.
    ShowWhile(root, ChatStates::Chat, ChatStates::EndGame);
}

} // namespace Game

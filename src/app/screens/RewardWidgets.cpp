/*
 * Supplies the words, the card face and the effects that reward screens share. WeaponCardFace
 * builds its widgets inside a given card and exposes them for the caller to fill, while the other
 * helpers add rays, particles or motion to an object.
 */
#include "app/screens/RewardWidgets.h"

#include <map>

#include "app/ui/PopIn.h"
#include "platform/storage/Files.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

constexpr int MostStars = 6;

} // namespace

RewardWords RewardWords::Load() {
    return Files::LoadContent<RewardWords>("text/rewards.json");
}

WeaponCardFace::WeaponCardFace(Parent card) {
    constexpr TextLook Name{
        .size = 48, .color = Theme::Ink, .align = Align::Start, .outlined = false, .heavy = true, .wrap = false};
    constexpr TextLook Description{.size = 35, .color = Theme::Brown, .align = Align::Start, .outlined = false};

    // The padding leaves 276 - 30 - 38 = 208 units of height, and the three text rows need 58 + 50
    // + 92 = 200.
    content = Row(card, {.anchor = Stretch, .gap = 26, .padding = Insets(44, 30, 44, 38)});
    icon = IconSlot(content, {}, 184);
    auto text = Column(content, {.grow = 1, .gap = 0});
    name = Label(text, "", Name, {.height = 58});
    starRow = Row(text, {.height = StarSize, .gap = 2, .justify = Align::Start});
    // The inner call makes the unlit star and the outer one lays the lit star in it. Hiding a lit
    // star therefore uncovers its unlit one.
    for (int i = 0; i < MostStars; ++i)
        stars.emplace_back(Icon(Icon(starRow, "ui/StarOff", StarSize), "ui/StarOn", StarSize));
    description = Label(text, "", Description, {.height = 92});
}

Image* Sunburst(Parent parent, float size, const Place& place) {
    Image* rays = Icon(parent, "ui/Spotlight", size, place);
    rays->color = Color::Hex(0xffc090); // plain yellow turns olive over the dark
    return rays;
}

UiParticles* RewardParticles(Parent parent, const std::string& name, const Place& place) {
    auto& particles = Box(parent, name, place.OrSize(1, 1))->Add<UiParticles>();
    // The file is loaded on each call. A name that it lacks makes at() throw.
    particles.settings =
        Files::LoadContent<std::map<std::string, ParticleSettings>>("config/reward-particles.json").at(name);
    return &particles;
}

void Throb(Parent object, float scale, float seconds) {
    // Yoyo plays the way back as a loop of its own, so a full beat lasts twice the given seconds.
    Tweens::Scale(*object, scale, seconds).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void Turn(Parent object, float secondsForOneTurn) {
    // Linear easing keeps the speed even, so the start of a new turn does not show.
    Tweens::Rotate(*object, -360, secondsForOneTurn).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void PopWhenShown(Parent object, float fromScale, float seconds) {
    object->Add<PopIn>(fromScale, seconds);
}

} // namespace Game

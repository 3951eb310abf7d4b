#pragma once

// The engine's classes that the game's headers name without needing their definitions.
namespace Platform {

// Interface
class Button;
class Canvas;
class CanvasGroup;
class Dropdown;
class Image;
class InputField;
class Joystick;
class RectTransform;
class ScrollView;
class Slider;
class TextLabel;
class Toggle;
class UiParticles;

// Drawing, animation and sound
class Animator;
struct AnimatorController;
class AudioSource;
class Camera;
class Light2D;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Texture;
class TileMap;
class Vignette;
class WorldText;

// Physics
class CircleCollider;
class Collider;
class Rigidbody;

} // namespace Platform

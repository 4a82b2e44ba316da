#pragma once
// Engine types that the ride's components refer to. Components are held as engine::Ref<X> (weak
// handles that read as null once the component is gone); shared assets (materials, shaders,
// sprites) as std::shared_ptr, like textures and sound clips. Where an engine header exists,
// include it instead of relying on a declaration here.
namespace engine {

// Drawing.
class Camera;
class Light;
class Material;
class Shader;
class MeshRenderer;
class TextMesh;
class LensFlare;

// Physics.
class Rigidbody;
class Collider;
class BoxCollider;
struct Collision;

// Animation.
class Animator;

// Particles.
class ParticleSystem;

// User interface.
class RectTransform;
class Canvas;
class CanvasGroup;
class Image;
class Text;
class Button;
struct Sprite;
struct PointerEventData;

}  // namespace engine

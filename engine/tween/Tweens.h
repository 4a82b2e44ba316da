#pragma once
// Making tweens: the common targets (anchored positions, local and world positions, pivots,
// sizes, rotations, scales, canvas-group and graphic opacity and colour, image fill, scrollbar
// value) and any value through a getter and a setter. Each tween starts playing at once (next tween step),
// eased by TweenManager::defaultEase unless told otherwise, with the component as its target,
// so Kill(component) stops it and destroying the component's object stops it safely.
//
//   Tweens::AnchorPosX(rect, 0.0f, 0.4f)->SetEase(Ease::OutBack).SetDelay(0.05f);
//   auto s = Tweens::NewSequence();
//   s->Append(Tweens::Fade(group, 1.0f, 0.4f)).AppendInterval(1.0f).AppendCallback([] { ... });
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class EngineObject;
class Graphic;
class Image;
class RectTransform;
class Scrollbar;
class Transform;

class Tweens {
public:
    template <class T>
    using Ptr = std::shared_ptr<Tweener<T>>;

    static Ptr<Vector2> AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static Ptr<float> AnchorPosX(RectTransform* rect, float end, float duration);
    static Ptr<float> AnchorPosY(RectTransform* rect, float end, float duration);
    static Ptr<Vector2> Pivot(RectTransform* rect, Vector2 end, float duration);
    static Ptr<Vector2> SizeDelta(RectTransform* rect, Vector2 end, float duration);
    static Ptr<Vector3> LocalMove(Transform* t, Vector3 end, float duration);
    static Ptr<Vector3> Move(Transform* t, Vector3 worldEnd, float duration);
    // Euler angles in degrees, reached the shortest way.
    static Ptr<Quaternion> LocalRotate(Transform* t, Vector3 endEuler, float duration);
    static Ptr<Quaternion> Rotate(Transform* t, Vector3 worldEndEuler, float duration);
    static Ptr<Vector3> Scale(Transform* t, Vector3 end, float duration);
    static Ptr<Vector3> Scale(Transform* t, float end, float duration);
    static Ptr<float> Fade(CanvasGroup* group, float endAlpha, float duration);
    static Ptr<float> Fade(Graphic* graphic, float endAlpha, float duration);
    static Ptr<Color> ColorTo(Graphic* graphic, Color end, float duration);
    static Ptr<float> FillAmount(Image* image, float end, float duration);
    // Through SetValue, so a linked scroll view follows.
    static Ptr<float> ScrollbarValue(Scrollbar* scrollbar, float end, float duration);

    // Any value. A target (optional) is what Kill finds it by and whose destruction stops it.
    static Ptr<float> To(std::function<float()> getter, std::function<void(const float&)> setter, float end, float duration,
                         const EngineObject* target = nullptr);
    static Ptr<int> To(std::function<int()> getter, std::function<void(const int&)> setter, int end, float duration,
                       const EngineObject* target = nullptr);
    static Ptr<Vector2> To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, Vector2 end,
                           float duration, const EngineObject* target = nullptr);
    static Ptr<Vector3> To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, Vector3 end,
                           float duration, const EngineObject* target = nullptr);
    static Ptr<Color> To(std::function<Color()> getter, std::function<void(const Color&)> setter, Color end, float duration,
                         const EngineObject* target = nullptr);

    static std::shared_ptr<Sequence> NewSequence();

    // Kills the running tweens of a target (not those inside sequences); returns how many.
    static int Kill(const void* target, bool complete = false);
};

}  // namespace engine

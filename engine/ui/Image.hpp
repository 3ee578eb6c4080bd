#pragma once

#include "engine/render/Sprite.hpp"
#include "engine/ui/FillGeometry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiMesh.hpp"

namespace engine {

// A picture (or a plain colour, with no sprite) filling its rectangle, whole or in part.
// Fill amounts are clamped to [0, 1]; a fill that is not a number is ignored.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }

    // What to draw: the visible part as triangles in screen pixels, placed, turned and scaled
    // with the object, coloured with drawColor(), with the sprite's texture coordinates. Empty
    // when nothing is filled.
    UiMesh mesh() const;
    // The same before placement, in the unit square (see FillGeometry).
    UiMesh unitMesh() const {
        return FillGeometry::unitMesh(fillMethod_, fillOrigin_, fillAmount_, fillClockwise_);
    }

private:
    Sprite sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    FillOrigin fillOrigin_ = FillOrigin::Top;
};

} // namespace engine

#pragma once

#include "engine/ui/UiMesh.hpp"
#include "engine/ui/UiRect.hpp"

#include <SDL.h>
#include <optional>
#include <vector>

namespace engine {

// Collects triangles for SDL_RenderGeometry so that everything drawn in a row with the same
// texture and blend mode (all the untextured tiles of a map, say) goes to SDL in one call.
// Drawing order is kept: a change of texture or blend mode sends what was collected first.
//
// Two faults of SDL 2.26's software renderer are kept away here:
// - its triangle filler overflows on corners far off screen (a perspective view puts the near
//   ground thousands of pixels away), and the triangle vanishes; triangles are therefore cut to
//   a guard band a screen's size around the target (the same pixels, as SDL interpolates in
//   screen space anyway);
// - it draws an untextured pair of triangles that makes a rectangle as a filled rectangle, in
//   the wrong blend mode; additive and multiplying triangles are therefore sent without shared
//   corners, which that shortcut never matches.
class SdlGeometryBatch {
public:
    explicit SdlGeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The size of what is drawn into, in pixels; the guard band is laid around it.
    void setTargetSize(float width, float height);
    // Cuts what is added from now on to a screen rectangle (none: the guard band alone), by the same
    // cutting as the guard band's, so colours and texture coordinates stay true at the cut.
    void setClip(const std::optional<UiRect>& clip);

    // Triangles in screen pixels; `texture` may be null (colour only).
    void add(const UiMesh& mesh, SDL_Texture* texture, SDL_BlendMode blend);
    // A rectangle showing a whole texture (or, without one, a plain colour).
    void addRect(float x, float y, float width, float height, Color color, SDL_Texture* texture,
                 SDL_BlendMode blend);
    // Sends what was collected to SDL.
    void flush();

    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }

private:
    void prepare(SDL_Texture* texture, SDL_BlendMode blend);
    void push(const UiVertex& vertex);
    bool inGuardBand(const UiVertex& v) const;
    // Adds a triangle with corners of its own, cut to the guard band.
    void addSeparate(const UiVertex& a, const UiVertex& b, const UiVertex& c);

    SDL_Renderer* renderer_;
    Vector2 guardMin_{-1e6f, -1e6f}, guardMax_{1e6f, 1e6f}; // around the target
    Vector2 bandMin_{-1e6f, -1e6f}, bandMax_{1e6f, 1e6f};   // the guard band cut to the clip
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    UiMesh rect_; // addRect's scratch
    int drawCalls_ = 0;
};

} // namespace engine

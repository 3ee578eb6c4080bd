/*
 * Each frame the label is switched by a fresh circle test around the block and refilled from the
 * shared manager, so a new tip appears without any notification between the two.
 */
#include "game/patrol/CubeTextHandler.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/CubeTextManager.hpp"
#include "game/patrol/PatrolTags.hpp"

namespace game {

void CubeTextHandler::start() {
    // A manager set beforehand is kept; the search only fills a gap.
    if (!textManager)
        textManager = engine().findObjectOfType<CubeTextManager>();
}

void CubeTextHandler::update() {
    if (!cubeText)
        return;
    cubeText->setEnabled(someoneNear());
    // Without a manager the label is emptied.
    cubeText->setText(textManager ? textManager->currentText : std::string());
}

bool CubeTextHandler::someoneNear() const {
    for (engine::Collider2D* found :
         engine::Physics2D::of(engine()).overlapCircleAll(transform().position().xy(), radiusOverlap)) {
        const engine::GameObject& object = found->gameObject();
        if (object.compareTag(tags::player) || object.compareTag(tags::enemy))
            return true;
    }
    return false;
}

} // namespace game

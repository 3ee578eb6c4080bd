#include "game/patrol/ReportError.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/FloatText.hpp"

namespace game {

void ReportError::onTriggerEnter2D(engine::Collider2D& other) {
    log().info("error");
    const engine::Vector3 at = other.transform().position();
    reportCode += other.gameObject().name() + "x" + floatText(at.x) + "y" + floatText(at.y) + " ";
    log().error("Report code: {}", reportCode);
    if (ReportPanel)
        ReportPanel->setActive(true);
    // The label keeps what it showed and gets the whole code again after it.
    if (reportText)
        reportText->setText(reportText->text() + reportCode);
}

} // namespace game

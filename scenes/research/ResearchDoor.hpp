#pragma once

namespace scenes::menu {
struct MenuWiring;
}

namespace scenes::research {

// The menu's door to the lab: a feature tile, ResearchButton, that loads the lab. It carries the
// lab's attention badge (ResearchBadge, shown while the lab needs the player) and the remote lock
// that can close the lab.
void addResearchDoor(const menu::MenuWiring& wiring);

} // namespace scenes::research

/*
 * LoadMyths fills the deck from a parsed table, and the saved tries of the research questions
 * decide whether it is open. ShowProgress sets the panel to match both, so it has to run after a
 * load for new cards to count. loadMyth checks the same two conditions again before it draws a
 * card.
 */
#include "game/research/Myths.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/research/Analytics.hpp"
#include "game/research/CsvTable.hpp"
#include "game/research/LabSounds.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

enum Column { id, mythColumn, factColumn };
constexpr std::size_t columns = factColumn + 1;

} // namespace

void Myths::start() {
    ShowProgress();
}

int Myths::solvedCount() const {
    const SaveGame save(engine().persistentDataPath(), log());
    int solved = 0;
    // Negative tries mark a solved question; one with nothing saved reads as 0 and does not count.
    for (int p = 0; p < questionsCounted; ++p)
        if (save.load(keys::questionTries(p), 0) < 0)
            ++solved;
    return solved;
}

bool Myths::isAvailable() const {
    return solvedCount() >= qReq;
}

void Myths::ShowProgress() {
    const int solved = solvedCount();
    const bool open = solved >= qReq && !myths.empty();
    // The cap matters when the deck is empty: 14 solved with 10 required shows 10/10.
    if (progressText)
        progressText->setText(open ? std::string() : fmt::format("{}/{}", std::min(solved, qReq), qReq));
    if (lockedText) {
        lockedText->gameObject().setActive(!open);
        lockedText->setText(myths.empty() ? std::string("No myth cards yet.")
                                          : fmt::format("Solve {} research questions to open the myth deck.\n"
                                                        "Solved so far: {} of {}.",
                                                        qReq, std::min(solved, qReq), qReq));
    }
    if (mythCard)
        mythCard->setActive(open);
    if (newMythButton)
        newMythButton->setActive(open);
}

void Myths::loadMyth() {
    // The empty check also keeps the upper bound of the draw below from becoming -1.
    if (!isAvailable() || myths.empty()) {
        LabSounds::play(LabSounds::Cue::Refused);
        return;
    }
    if (newMythButton)
        newMythButton->setActive(true);
    if (mythCard)
        mythCard->setActive(true);
    if (lockedText)
        lockedText->gameObject().setActive(false);
    const int a = random().range(0, static_cast<int>(myths.size()) - 1);
    const myth& card = myths[static_cast<std::size_t>(a)];
    if (mythHeading)
        mythHeading->setText(card.heading);
    if (mythDesc)
        mythDesc->setText(card.description);
    LabSounds::play(LabSounds::Cue::Page);

    SaveGame save(engine().persistentDataPath(), log());
    // The flag is kept by position in the deck, so reordering the table's rows changes which cards
    // count as already shown.
    if (save.load(keys::myth(a), false))
        return;
    save.save(keys::myth(a), true);
    log().info("Myth shown = {}", a);
    Analytics::send(engine(), "myths", {{"myth", a}}, "");
}

void Myths::LoadMyths(const CsvTable& table, const std::string& file) {
    // A copy, since the table is const and the cell checks add their warnings to those from
    // parsing.
    std::vector<CsvTable::Warning> warnings = table.warnings;
    myths.clear();
    for (const CsvTable::Row& row : table.rows) {
        myth card;
        if (row.cells.size() > mythColumn)
            card.heading = row.cells[mythColumn];
        if (row.cells.size() > factColumn)
            card.description = row.cells[factColumn];
        CsvTable::checkCells(row, columns, columns, "id, myth and fact", warnings);
        // Added even when cells are missing, so that card n stays the table's row n.
        myths.push_back(std::move(card));
    }
    CsvTable::report(log(), file, std::move(warnings));
}

} // namespace game

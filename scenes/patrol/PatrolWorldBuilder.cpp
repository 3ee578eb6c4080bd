#include "scenes/patrol/PatrolWorldBuilder.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/pathfinding/GridGraph.hpp"
#include "engine/pathfinding/PathMover.hpp"
#include "engine/pathfinding/PathSystem.hpp"
#include "engine/pathfinding/Seeker.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/ConfigureRoadDirections.hpp"
#include "game/patrol/CoronaBomb.hpp"
#include "game/patrol/CubeTextHandler.hpp"
#include "game/patrol/DamageToGive.hpp"
#include "game/patrol/NPCMovement.hpp"
#include "game/patrol/NPCMovementManager.hpp"
#include "game/patrol/PatrolTags.hpp"
#include "game/patrol/PlayerCollide.hpp"
#include "game/patrol/PlayerMovementManager.hpp"
#include "game/patrol/Road.hpp"
#include "game/patrol/RoadBoundaryMaker.hpp"
#include "game/patrol/RoadGraphics.hpp"
#include "game/patrol/RoadSide.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Widgets.hpp"
#include "game/patrol/CameraFraming.hpp"
#include "scenes/patrol/CharacterArt.hpp"
#include "scenes/patrol/HudLayout.hpp"
#include "scenes/patrol/PatrolPalette.hpp"
#include "scenes/patrol/RoadArt.hpp"
#include "engine/ui/WorldLabel.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <memory>

namespace scenes {

namespace colors = patrol::colors;
namespace roadArt = patrol::roadArt;
namespace characterArt = patrol::characterArt;

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;
using Cell = LevelFile::Cell;

namespace {

// Drawing order of the world, back to front.
enum Layer : int { roadLayer, buildingLayer, barrierLayer, hazardLayer, peopleLayer, carLayer, effectLayer };

constexpr float tileTrigger = 0.2f; // small, so movers meet a tile near its centre
// Straight tiles get a trigger of this factor x 0.01 units: 0.1, half the others, so movers pass
// through their middle. (At the default factor, 0.0025 units, the physics' box overlap misses
// such a sliver at some places in the town, and a tap there would put up no barrier.)
constexpr float straightTriggerFactor = 10;
constexpr float carRadius = 0.5f;   // what blasts and tip blocks find of the car
constexpr float enemyRadius = 0.3f; // what contact checks find of a violator
constexpr float wallBoxSize = 1.9f;
constexpr float personSize = 1.5f;     // drawn larger than they touch, to be seen on a phone
constexpr float cameraHeight = -10;    // cameras look from negative z down onto the ground
constexpr float cameraDamping = 0.12f; // seconds: the view trails the car just enough to feel it move
constexpr float virusContactSeconds = 0.8f;

SpriteRenderer& draw(GameObject& object, engine::Sprite sprite, Vector2 size, Layer layer, int order = 0) {
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
}

engine::CircleCollider2D& trigger(GameObject& object, float radius) {
    auto& circle = object.addComponent<engine::CircleCollider2D>();
    circle.setIsTrigger(true);
    circle.setRadius(radius);
    return circle;
}

// A steady pick of roof for a cell, so a town looks the same every time it is built without
// drawing from the game's random numbers.
int roofFor(Cell cell) {
    const auto mix =
        static_cast<unsigned>(cell.column) * 73856093u ^ static_cast<unsigned>(cell.row) * 19349663u;
    return static_cast<int>(mix % static_cast<unsigned>(roadArt::roofVariants()));
}

float aspectOf(const engine::Screen& screen) {
    return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1;
}

std::shared_ptr<engine::Material> highlightMaterial() {
    auto material = std::make_shared<engine::Material>("RoadHighlight");
    material->highlight.enabled = true;
    material->highlight.color = colors::badgeGold;
    material->highlight.pulseFrequency = 1.2f;
    material->highlight.minStrength = 0.2f;
    material->highlight.maxStrength = 0.75f;
    return material;
}

} // namespace

PatrolWorldBuilder::PatrolWorldBuilder(engine::Engine& engine, const LevelFile& level, PatrolDay& day)
    : engine_(engine), level_(level), day_(day) {}

// --- Roads ----------------------------------------------------------------------------------

void PatrolWorldBuilder::buildRoads() {
    GameObject& roads = engine_.createObject("Roads");
    auto& graphics = roads.addComponent<game::RoadGraphics>();
    roadArt::dress(graphics);
    graphics.standardMaterial = std::make_shared<engine::Material>("Road");
    graphics.HighlightMaterial = highlightMaterial();
    graphics.scalingColliderFactor = straightTriggerFactor;
    day_.roads = &graphics;

    day_.tiles.assign(level_.tiles.size(), {});
    std::vector<Vector2> walkable;
    for (Cell cell : level_.roadCells()) {
        GameObject& tile = makeTile(cell, roads.transform());
        day_.tiles[level_.index(cell)] = tile.getComponent<game::Road>();
        walkable.push_back(tile.transform().position().xy());
    }
    engine::PathSystem::of(engine_).setGraph(engine::GridGraph::covering(walkable, LevelFile::tileSpacing));
}

GameObject& PatrolWorldBuilder::makeTile(Cell cell, engine::Transform& parent) {
    GameObject& tile = engine_.createObject(fmt::format("Road {},{}", cell.column, cell.row), &parent);
    tile.setTag(game::tags::road);
    tile.transform().setPosition(level_.worldPosition(cell));
    auto& box = tile.addComponent<engine::BoxCollider2D>();
    box.setIsTrigger(true);
    box.setSize({tileTrigger, tileTrigger});

    // The sides as the map has them; the authoring step confirms them from the colliders.
    auto& road = tile.addComponent<game::Road>();
    const auto sides = level_.roadSides(cell);
    road.left = sides[game::RoadSide::left];
    road.right = sides[game::RoadSide::right];
    road.up = sides[game::RoadSide::up];
    road.down = sides[game::RoadSide::down];
    tile.addComponent<game::ConfigureRoadDirections>();
    draw(tile, {}, {LevelFile::tileSpacing, LevelFile::tileSpacing},
         roadLayer); // RoadGraphics picks the picture
    if (level_.isStraightRoad(cell))
        addBarriers(tile, road);
    return tile;
}

// Only straight tiles ever take a barrier, so only they carry one (and its two looks while it is
// going up); the other tiles' barrier fields stay empty, which the tile reads as "none shown".
void PatrolWorldBuilder::addBarriers(GameObject& tile, game::Road& road) {
    constexpr Vector2 barrierSize{1.9f, 0.55f};
    GameObject& barrier = engine_.createObject("Barrier", &tile.transform());
    barrier.setTag(game::tags::checkpoint);
    draw(barrier, roadArt::barrier(), barrierSize, barrierLayer);
    auto& check = barrier.addComponent<game::PlayerCollide>();
    check.particleCoronaEffect = virusContact();
    barrier.setActive(false);
    road.barrier = &barrier;

    // Drawn across the road: horizontal over a vertical road, turned upright over a horizontal one.
    GameObject& acrossVertical = engine_.createObject("ConstructingBarrierHorizontal", &tile.transform());
    draw(acrossVertical, roadArt::barrierUnderConstruction(), barrierSize, barrierLayer);
    acrossVertical.setActive(false);
    road.ConstructingBarrierHorizontal = &acrossVertical;
    GameObject& acrossHorizontal = engine_.createObject("ConstructingBarrierVertical", &tile.transform());
    acrossHorizontal.transform().setLocalEulerAngles({0, 0, 90});
    draw(acrossHorizontal, roadArt::barrierUnderConstruction(), barrierSize, barrierLayer);
    acrossHorizontal.setActive(false);
    road.ConstructingBarrierVertical = &acrossHorizontal;
}

GameObject& PatrolWorldBuilder::tileObject(Cell cell) const {
    return day_.tiles[level_.index(cell)]->gameObject();
}

void PatrolWorldBuilder::workOutRoadSides() {
    for (const auto& tile : day_.tiles)
        if (tile)
            if (auto* configure = tile->gameObject().getComponent<game::ConfigureRoadDirections>())
                configure->Calculate();
}

// --- Car ------------------------------------------------------------------------------------

void PatrolWorldBuilder::buildCar() {
    GameObject& car = engine_.createObject("PoliceCar");
    car.setTag(game::tags::player);
    car.transform().setPosition(level_.carStartPosition());
    car.addComponent<engine::Rigidbody2D>();
    trigger(car, carRadius);
    draw(car, characterArt::policeCar(), {1.1f, 1.8f}, carLayer);

    GameObject& shield = engine_.createObject("Shield", &car.transform());
    draw(shield, characterArt::shieldBubble(), {2.6f, 2.6f}, effectLayer);
    shield.setActive(false);

    GameObject& target = engine_.createObject("CarTarget");
    target.transform().setPosition(car.transform().position());

    // The controller moves the target before the mover drives towards it, in the same frame.
    auto& driver = car.addComponent<game::PlayerMovementManager>();
    auto& seeker = car.addComponent<engine::Seeker>();
    auto& mover = car.addComponent<engine::PathMover>();
    mover.target = &target;
    mover.maxSpeed = level_.carSpeed;
    mover.rotationSpeed = carTurnSpeed;
    driver.target = &target;
    driver.seeker = &seeker;
    driver.player = &car;
    driver.joystickSensitivity = joystickSensitivity;

    auto& contact = car.addComponent<game::PlayerCollide>();
    contact.particleSystemShield = &shield;
    contact.particleCoronaEffect = virusContact();

    day_.car = &car;
    day_.carTarget = &target;
    day_.driver = &driver;
    day_.carMover = &mover;
    day_.carContact = &contact;
}

engine::Prefab PatrolWorldBuilder::virusContact() const {
    return [](engine::Engine& engine) -> GameObject& {
        GameObject& puff = engine.createObject("VirusContact");
        draw(puff, characterArt::virusSplash(), {1.8f, 1.8f}, effectLayer);
        engine.destroy(puff, virusContactSeconds);
        return puff;
    };
}

// --- Violators and the wanderer -------------------------------------------------------------

void PatrolWorldBuilder::buildViolators() {
    int number = 0;
    for (Cell cell : level_.violatorStarts) {
        GameObject& root = engine_.createObject(fmt::format("Violator {}", ++number));
        root.setTag(game::tags::toCatch);
        root.transform().setPosition(level_.worldPosition(cell));
        root.addComponent<engine::Rigidbody2D>();
        draw(root, characterArt::violator(number - 1), {personSize, personSize}, peopleLayer);
        auto& walker = root.addComponent<game::NPCMovement>();
        walker.running = true;
        walker.speed = level_.violatorSpeed;
        walker.currentRoad = &tileObject(cell);
        walker.wary = level_.waryViolators;
        walker.watchedCar = day_.car;

        // What contact checks meet; its trigger moves with the root's body and tells the walker
        // of the tiles it reaches.
        GameObject& enemy = engine_.createObject("Enemy", &root.transform());
        enemy.setTag(game::tags::enemy);
        trigger(enemy, enemyRadius);
        enemy.addComponent<game::DamageToGive>().DamageAmount = level_.violatorDamage;
        day_.violators.emplace_back(&root);
    }
}

void PatrolWorldBuilder::buildWanderer() {
    if (level_.wandererRoute.empty())
        return;
    GameObject& wanderer = engine_.createObject("Wanderer");
    wanderer.transform().setPosition(level_.worldPosition(level_.wandererRoute.front()));
    draw(wanderer, characterArt::wanderer(), {personSize, personSize}, peopleLayer);
    GameObject& destination = engine_.createObject("WandererTarget");
    destination.transform().setPosition(wanderer.transform().position());

    auto& manager = wanderer.addComponent<game::NPCMovementManager>();
    wanderer.addComponent<engine::Seeker>();
    auto& mover = wanderer.addComponent<engine::PathMover>();
    mover.target = &destination;
    mover.maxSpeed = level_.violatorSpeed;
    manager.targetPosition = &destination;
    manager.aiPath = &mover;
    if (level_.bombs)
        manager.coronaBomb = virusBomb();
    for (Cell waypoint : level_.wandererRoute)
        manager.roads.emplace_back(&tileObject(waypoint));
    day_.wanderer = &wanderer;
}

engine::Prefab PatrolWorldBuilder::virusBomb() const {
    const int damage = level_.bombDamage;
    const float radius = level_.bombRadius;
    return [damage, radius](engine::Engine& engine) -> GameObject& {
        GameObject& bomb = engine.createObject("CoronaBomb");
        draw(bomb, characterArt::virusBomb(), {1.1f, 1.1f}, hazardLayer, 1);
        GameObject& zone = engine.createObject("BlastZone", &bomb.transform());
        draw(zone, characterArt::blastZone(), {2 * radius, 2 * radius}, hazardLayer);
        auto& fuse = bomb.addComponent<game::CoronaBomb>();
        fuse.damageAmount = damage;
        fuse.BlastRadius = radius;
        return bomb;
    };
}

// --- Camera ---------------------------------------------------------------------------------

float PatrolWorldBuilder::carViewSize(const LevelFile& level, float aspect) {
    const float wanted = std::clamp(static_cast<float>(std::max(level.width, level.height)) + 1,
                                    minTilesAcross, maxTilesAcross) *
                         LevelFile::tileSpacing;
    // Portrait screens are bounded by their width, landscape ones by the map's band of height.
    return aspect < 1 ? wanted / aspect / 2 : wanted / HudLayout::mapHeight / 2;
}

void PatrolWorldBuilder::buildCamera() {
    GameObject& eye = engine_.createObject("MainCamera");
    eye.setTag(engine::Camera::mainCameraTag);
    auto& camera = eye.addComponent<engine::Camera>();
    camera.projection = engine::Camera::Projection::Orthographic;
    camera.backgroundColor = colors::night;

    GameObject& rigObject = engine_.createObject("CameraRig");
    auto& rig = rigObject.addComponent<engine::CameraRig>();
    rig.damping = cameraDamping;
    rig.camera = &camera;
    auto& framing = rigObject.addComponent<game::CameraFraming>();
    framing.rig = &rig;
    framing.car = day_.car;
    framing.focus = &engine_.createObject("CameraFocus");
    // The town's ground with the half tile beyond its outer cells' centres.
    const float half = LevelFile::tileSpacing / 2;
    framing.townMin = {-half, -half};
    framing.townMax = {static_cast<float>(level_.width) * LevelFile::tileSpacing - half,
                       static_cast<float>(level_.height) * LevelFile::tileSpacing - half};
    framing.cameraHeight = cameraHeight;
    framing.topBand = HudLayout::topBarHeight;
    framing.bottomBand = HudLayout::bottomControlsHeight;
    framing.placerBand = HudLayout::placerBannerHeight;
    framing.tileSize = LevelFile::tileSpacing;
    // The first frame already shows the town framed: the rig snaps to where framing puts it.
    const engine::Screen& screen = engine_.screen();
    const auto first = framing.frameFor(screen.width, screen.height, HudLayout::referenceHeight,
                                        day_.car->transform().position().xy());
    eye.transform().setPosition({first.centre.x, first.centre.y, cameraHeight});
    camera.orthographicSize = first.size;
    day_.camera = &camera;
    day_.framing = &framing;
}

// --- Exits ----------------------------------------------------------------------------------

void PatrolWorldBuilder::buildExitSigns() {
    constexpr engine::Color exitRed{0.93f, 0.22f, 0.2f, 0.85f};
    for (Cell cell : level_.deadEnds()) {
        GameObject& sign = engine_.createObject("ExitSign");
        sign.transform().setPosition(level_.worldPosition(cell));
        draw(sign, roadArt::barrierUnderConstruction(), {1.6f, 0.7f}, barrierLayer).color = exitRed;
    }
    GameObject& marker = engine_.createObject("EscapeMarker");
    draw(marker, characterArt::blastZone(), {3.2f, 3.2f}, effectLayer).color = exitRed;
    marker.setActive(false);
    day_.escapeMarker = &marker;
}

// --- Walls, roofs and tips ------------------------------------------------------------------

void PatrolWorldBuilder::buildWalls() {
    GameObject& labels = widgets::makeCanvas(engine_, "TipLabels", -1);

    // The boxes "Make Road Boundaries" would make, straight from the map: one per non-road cell
    // beside a road, each once.
    GameObject& wall = engine_.createObject("Wall");
    wall.setTag(game::tags::wall);
    auto& maker = wall.addComponent<game::RoadBoundaryMaker>();
    maker.roads = &day_.roads->gameObject();
    maker.cubeTextTemplate = tipBlock(labels.transform());
    for (Cell cell : level_.wallBoxes()) {
        auto& box = wall.addComponent<engine::BoxCollider2D>();
        box.setIsTrigger(true);
        box.setOffset(level_.worldPosition(cell).xy());
        box.setSize({wallBoxSize, wallBoxSize});
    }

    // Roofs on every building of the map, and on the boxes beyond its edge.
    GameObject& buildings = engine_.createObject("Buildings");
    auto roofAt = [&](Cell cell) {
        GameObject& roof = engine_.createObject("Roof", &buildings.transform());
        roof.transform().setPosition(level_.worldPosition(cell));
        draw(roof, roadArt::roof(roofFor(cell)), {LevelFile::tileSpacing, LevelFile::tileSpacing},
             buildingLayer);
    };
    for (int row = 0; row < level_.height; ++row)
        for (int column = 0; column < level_.width; ++column)
            if (level_.tile({column, row}) == LevelFile::Tile::building)
                roofAt({column, row});
    for (Cell cell : level_.wallBoxes())
        if (!level_.contains(cell))
            roofAt(cell);

    // Tip blocks where the designer put them, made as "Make Cubes" makes them.
    for (Cell cell : level_.tipBlocks())
        engine_.instantiate(maker.cubeTextTemplate, level_.worldPosition(cell), &wall.transform());
}

engine::Prefab PatrolWorldBuilder::tipBlock(engine::Transform& labels) const {
    engine::Handle<GameObject> canvas(&labels.gameObject());
    const float drawnFor =
        carViewSize(level_, aspectOf(engine_.screen())); // labels keep their size to the town
    return [canvas, drawnFor](engine::Engine& engine) -> GameObject& {
        GameObject& block = engine.createObject("TipBlock");
        draw(block, roadArt::kiosk(), {LevelFile::tileSpacing, LevelFile::tileSpacing}, buildingLayer);
        auto& handler = block.addComponent<game::CubeTextHandler>();
        if (!canvas)
            return block;

        constexpr Vector2 labelSize{230, 190};
        GameObject& label =
            widgets::makeImage(engine, canvas->transform(), "TipLabel",
                               art::roundedBox("TipLabel", labelSize, 28, colors::tipBackdrop), labelSize);
        auto& backdrop = *label.getComponent<engine::Image>();
        backdrop.setRaycastTarget(false); // a label over the map never takes a tap meant for it
        engine::Text& text = widgets::makeLabel(engine, label.transform(), "TipText", "", 28, colors::white,
                                                labelSize, engine::Alignment::MiddleCenter, true);
        widgets::fill(text.gameObject());
        auto& pin = label.addComponent<engine::WorldLabel>();
        pin.target = &block;
        pin.text = &text;
        pin.backdrop = &backdrop;
        pin.designViewSize = drawnFor;
        handler.cubeText = &text;
        return block;
    };
}

} // namespace scenes

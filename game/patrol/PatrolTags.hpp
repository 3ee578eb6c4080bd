#pragma once

// The object tags of a patrol day, as the scene builder sets them and the scripts look for them.
namespace game::tags {

inline constexpr const char* player = "Player";         // the police car
inline constexpr const char* enemy = "Enemy";           // anything that hurts or can be caught
inline constexpr const char* toCatch = "ToCatch";       // a violator's root object
inline constexpr const char* checkpoint = "Checkpoint"; // a barrier's contact check
inline constexpr const char* road = "Road";             // a road tile
inline constexpr const char* wall = "Wall";             // a level wall
inline constexpr const char* finish = "Finish";         // parent of the violators-left indicator

} // namespace game::tags

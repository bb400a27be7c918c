// What the page's browser tests and benchmark ask of the running engine from JavaScript
// (Module._mahjong_..., WebTestHooks.cpp). The game may add a report of its own (the board's tiles,
// where they are drawn), which the page hands out only when its address says `test=1`: a player's
// page never answers it.
#pragma once

#include <functional>
#include <string>

namespace engine::web {

// The game's report for the page's tests (one line of JSON); replaces the one set before.
void setTestReport(std::function<std::string()> report);

}  // namespace engine::web

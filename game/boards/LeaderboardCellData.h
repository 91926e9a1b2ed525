#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Glyphor {

/// Which board a list shows; only weekly boards are ever built.
enum class BoardDisplayTypes { GLOBAL = 0, WEEKLY = 1 };

/// One row of a board, shared by reference between the board, the shown list and the views.
struct LeaderboardCellData {
    /// 1-based place in the shown list; -1 from the full constructor.
    std::int32_t Rank = 0;
    /// Generated rows: 999 minus the generation index; the player's row: set by the victory board.
    std::int32_t GlobalRank = 0;
    std::int32_t Score = 0;
    std::string Nickname = "Lazy Lion";
    bool IsUser = false;
    /// Avatar name; generated rows hold one decimal digit.
    std::string Avatar;
    BoardDisplayTypes boardType = BoardDisplayTypes::WEEKLY;

    LeaderboardCellData() = default;
    LeaderboardCellData(std::string name, std::int32_t globalRank, std::int32_t score, bool isuser,
                        std::string avatar, BoardDisplayTypes type)
        : Rank(-1),
          GlobalRank(globalRank),
          Score(score),
          Nickname(std::move(name)),
          IsUser(isuser),
          Avatar(std::move(avatar)),
          boardType(type) {}
};

using LeaderboardRow = std::shared_ptr<LeaderboardCellData>;
using LeaderboardRows = std::vector<LeaderboardRow>;

}  // namespace Glyphor

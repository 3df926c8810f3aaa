// A crowd of players' public records, made by SQLite itself, for the benchmarks that read the boards.
#pragma once

namespace morvane::bench {

/// Inserts as many records as its one parameter says. Half of the players have tried the bosses, and half of
/// those killed the clone, so the boards have long ties.
inline constexpr const char* boardCrowd = R"(
    WITH RECURSIVE players(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM players WHERE n < ?)
    INSERT INTO UPData SELECT
        printf('%024x', n), n, printf('%024d', n), '道友' || n % 1000, iif(n % 500, n % 300 + 1, -1), n * 977,
        9, 9, 9, n * 7919 % 1000003, n * 104729, n * 7907, n * 1299709, n % 150, n % 90, n % 60, n % 12, n % 100,
        n % 5, n % 977 / 7.0, '小青龙', '<color=#FF0000>深渊伯爵征服者</color>', '非VIP',
        iif(n % 2, n % 797 / 10.0, NULL), iif(n % 2, min(100, n % 200), NULL), iif(n % 2, 'true', NULL),
        iif(n % 2, n * 15485863 % 1000000007, NULL)
    FROM players)";

} // namespace morvane::bench

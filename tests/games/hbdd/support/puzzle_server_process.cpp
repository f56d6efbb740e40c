// The leaderboard tests' launcher of the real puzzle-server, built into this
// test binary too (one launcher for every test that needs the server).
#include "tests/shell/rank/support/puzzle_server_process.cpp"

-- wrk: save.php for random seeded players (PLAYERS in the environment), random results.
local players = tonumber(os.getenv("PLAYERS") or "10000")
local counter = 0
function setup(thread)
  counter = counter + 1
  thread:set("id", counter)
end
function init(args)
  math.randomseed(os.time() * 100 + (id or 0))
end
request = function()
  local path = string.format(
    "/kvrt/save.php?plat_id=1&chnl_id=10002&game_id=%d&city=%%E6%%B7%%B1%%E5%%9C%%B3%%E5%%B8%%82" ..
    "&province=%%E5%%B9%%BF%%E4%%B8%%9C%%E7%%9C%%81&key=seed-%012d&value1=%d&value2=%d",
    math.random(1, 9), math.random(0, players - 1), math.random(1, 60), math.random(10, 100000))
  return wrk.format("GET", path)
end

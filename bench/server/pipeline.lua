-- wrk: DEPTH (default 64) pipelined GETs of PIPELINE_PATH (default a 5 KB
-- picture) in each batch; wrk counts every answer.
local depth = tonumber(os.getenv("DEPTH") or "64")
local path = os.getenv("PIPELINE_PATH") or "/kvrt/icons/101.png"
init = function(args)
  local batch = {}
  for i = 1, depth do batch[i] = wrk.format("GET", path) end
  req = table.concat(batch)
end
request = function() return req end

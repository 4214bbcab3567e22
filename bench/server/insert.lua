-- wrk script: inserts that each beat the last stored time of their key, so
-- every request is a real write synced to disk. Each wrk thread keeps to its
-- own band of times; eight option sets of the 4-peg categories share the load.
local counter = 0
local band = 0
local threads = 0

function setup(thread)
  thread:set("band", threads)
  threads = threads + 1
end

function init(args)
  band = tonumber(wrk.thread:get("band")) or 0
end

local record = "1112131421212121" .. string.rep("10", 72) .. "xmbz"
local keys = {}
for _, colours in ipairs({6, 8}) do
  for _, doublons in ipairs({0, 1}) do
    for _, trous in ipairs({0, 1}) do
      keys[#keys + 1] = string.format("nbpions=4&nbcouleurs=%d&doublons=%d&trous=%d", colours, doublons, trous)
    end
  end
end

function request()
  local key = keys[(counter % #keys) + 1]
  local temps = 86000 - band * 40000 - math.floor(counter / #keys)
  counter = counter + 1
  if temps < 0 then temps = 0 end
  local path = "/cqroyale/cqroyale_insert_score.php?pseudo=load%20" .. band .. "&email=&temps=" .. temps ..
    "&nbcoups=1&" .. key:gsub("&trous=%d", "") .. "&temps_nbcoups=0&trous=" .. key:sub(-1) .. "&partie=" .. record
  return wrk.format("GET", path)
end

-- wrk script: inserts that each beat the last stored time of their key, so
-- every request is a real write synced to disk. Each wrk thread (two at most)
-- writes its own four of the eight option sets of the 4-peg categories, so no
-- thread's results are kept out by another's. A later run against the same
-- server passes a lower first time: wrk ... -s insert.lua URL -- 60000
local counter = 0
local band = 0
local threads = 0
local first = 86000

function setup(thread)
  thread:set("band", threads)
  threads = threads + 1
end

function init(args)
  band = tonumber(wrk.thread:get("band")) or 0
  first = tonumber(args[1]) or first
end

local record = "1112131421212121" .. string.rep("10", 72) .. "xmbz"
local keys = {}
for _, colours in ipairs({6, 8}) do
  for _, doublons in ipairs({0, 1}) do
    for _, trous in ipairs({0, 1}) do
      keys[#keys + 1] = {colours, doublons, trous}
    end
  end
end

function request()
  local key = keys[(band % 2) * 4 + (counter % 4) + 1]
  -- Never below the floor of a one-row 4-peg win (2 s): that would be refused.
  local temps = math.max(2, first - math.floor(counter / 4))
  counter = counter + 1
  local path = string.format("/cqroyale/cqroyale_insert_score.php?pseudo=load%%20%d&email=&temps=%d"
    .. "&nbcoups=1&nbpions=4&nbcouleurs=%d&doublons=%d&temps_nbcoups=0&trous=%d&partie=%s",
    band, temps, key[1], key[2], key[3], record)
  return wrk.format("GET", path)
end

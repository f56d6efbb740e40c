local cur = redis.call('HMGET', KEYS[1], 'v1', 'v2', 'province', 'city')
if ARGV[1] == '0' then
  if cur[1] then return {-1} end
elseif cur[1] ~= ARGV[2] or cur[2] ~= ARGV[3] or cur[3] ~= ARGV[4] or cur[4] ~= ARGV[5] then
  return {-1}
end
if ARGV[6] ~= '' then
  redis.call('ZREM', KEYS[2], ARGV[6])
  if ARGV[13] == '1' then redis.call('ZREM', KEYS[3], ARGV[6]) end
  if ARGV[14] == '1' then redis.call('ZREM', KEYS[4], ARGV[6]) end
end
redis.call('HSET', KEYS[1], 'v1', ARGV[8], 'v2', ARGV[9], 'province', ARGV[10], 'city', ARGV[11])
local ranks = {1, 0, 0, 0}
if ARGV[7] ~= '' then
  redis.call('ZADD', KEYS[2], 0, ARGV[7])
  ranks[4] = redis.call('ZLEXCOUNT', KEYS[2], '-', ARGV[12]) + 1
  if ARGV[15] == '1' then
    redis.call('ZADD', KEYS[5], 0, ARGV[7])
    ranks[3] = redis.call('ZLEXCOUNT', KEYS[5], '-', ARGV[12]) + 1
  end
  if ARGV[16] == '1' then
    redis.call('ZADD', KEYS[6], 0, ARGV[7])
    ranks[2] = redis.call('ZLEXCOUNT', KEYS[6], '-', ARGV[12]) + 1
  end
end
return ranks

-- wrk: each request stores one chat message of the bench project (the body names the thread
-- and its count, so no two are alike).
local counter = 0
local project = os.getenv("FLEET_PROJECT")

function setup(thread)
  counter = counter + 1
  thread:set("id", counter)
end

function init()
  n = 0
  -- Given headers replace the command line's, which carry the keys.
  headers = { ["Content-Type"] = "application/json", ["Prefer"] = "return=minimal" }
  for name, value in pairs(wrk.headers) do
    headers[name] = value
  end
end

function request()
  n = n + 1
  local body = string.format('{"project_id":"%s","body":"bench %d-%d"}', project, id, n)
  return wrk.format("POST", nil, headers, body)
end

// What the assistant says it is doing while an answer is on its way, in turn.
export const THINKING_PHRASES = [
  "threading the continuity",
  "checking the call sheet margins",
  "polishing the slate",
  "wrangling the rushes",
  "finding the clean take",
  "loading the camera report",
  "consulting the production bible",
  "blocking the next setup",
  "dusting off the lens case",
  "cross-checking the sides",
  "lining up the dolly track",
  "taming the gear truck",
  "cueing the assistant director",
  "spotting the hidden prop",
  "balancing the tiny budget goblin",
  "matching the scene continuity",
  "rehearsing the clever answer",
  "scanning the wrap notes",
  "combing through the shot list",
  "summoning the helpful gaffer",
] as const;

export const THINKING_STEP_MS = 1400;

import { describe, expect, it } from "vitest";

import type { MentionCandidate } from "../../mentionCandidates";
import { mentionSuggestions, toMentionSuggestion } from "../mentionSuggestions";

const candidate = (over: Partial<MentionCandidate>): MentionCandidate => ({
  userId: "u1",
  name: "Ann Lee",
  handle: null,
  avatarUrl: null,
  isYou: false,
  isPresent: false,
  ...over,
});
const colorOf = (id: string) => `colour-of-${id}`;

describe("toMentionSuggestion", () => {
  it.each([
    ["a name and a handle: the handle is the secondary text", { handle: "ann" }, { secondary: "@ann" }],
    ["named by the handle itself: no secondary text", { name: "@ann", handle: "ann" }, { name: "@ann" }],
    ["a picture and being you", { avatarUrl: "https://x/a.png", isYou: true }, { image: "https://x/a.png", you: true }],
  ])("%s", (_what, over, expected) => {
    expect(toMentionSuggestion(candidate(over), colorOf)).toEqual({
      id: "u1",
      name: "Ann Lee",
      color: "colour-of-u1",
      you: false,
      ...expected,
    });
  });
});

describe("mentionSuggestions", () => {
  const many = Array.from({ length: 12 }, (_, n) => candidate({ userId: `u${n}`, name: `Person ${String(n).padStart(2, "0")}` }));
  it("an empty query offers the first eight in the resting order", () => {
    expect(mentionSuggestions(many, "", colorOf).map((s) => s.id)).toEqual(["u0", "u1", "u2", "u3", "u4", "u5", "u6", "u7"]);
  });
  it("a query narrows the list", () => {
    expect(mentionSuggestions(many, "@person 1", colorOf).map((s) => s.id)).toEqual(["u10", "u11"]);
  });
});

import { describe, expect, it, vi } from "vitest";

import { findFreeUsername, usernameSuggestionBase } from "../usernameSuggestion";

describe("usernameSuggestionBase", () => {
  it.each<[string, { display_name: string | null } | null, Record<string, unknown> | null, string | null, string | null]>([
    ["the profile's name first", { display_name: "Ada King" }, { display_name: "Other" }, "x@y.z", "ada_king"],
    ["then the sign-up name", { display_name: "  " }, { display_name: "Grace Hopper" }, "x@y.z", "grace_hopper"],
    ["then the address's local part", null, null, "Film.Maker+1@studio.test", "film_maker_1"],
    ["nothing for a two-character base", null, null, "ab@studio.test", null],
    // Cut so that every suffix still fits the one username limit.
    ["a long name cut to 24 characters", { display_name: "Bartholomew Maximilian Fitzgerald" }, null, null, "bartholomew_maximilian_f"],
    ["nothing without any source", null, null, null, null],
  ])("takes %s", (_case, profile, metadata, email, expected) => {
    expect(usernameSuggestionBase(profile, metadata, email)).toBe(expected);
  });
});

describe("findFreeUsername", () => {
  it("offers the first free candidate", async () => {
    const taken = new Set(["ada", "ada2"]);
    const isAvailable = vi.fn(async (name: string) => !taken.has(name));
    expect(await findFreeUsername("ada", isAvailable)).toEqual({ username: "ada3", status: "available" });
    expect(isAvailable.mock.calls.map(([name]) => name)).toEqual(["ada", "ada2", "ada3"]);
  });

  it("gives the last candidate as taken when none up to 30 is free", async () => {
    const isAvailable = vi.fn(async () => false);
    expect(await findFreeUsername("ada", isAvailable)).toEqual({ username: "ada30", status: "taken" });
    expect(isAvailable).toHaveBeenCalledTimes(30);
  });

  it("falls back to the unchecked base when a check fails", async () => {
    const isAvailable = vi.fn(async (name: string) => {
      if (name === "ada2") throw new Error("offline");
      return false;
    });
    expect(await findFreeUsername("ada", isAvailable)).toEqual({ username: "ada", status: "idle" });
  });
});

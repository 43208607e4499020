import { describe, expect, it, vi } from "vitest";

import {
  USERNAME_MAX_LENGTH,
  USERNAME_PATTERN,
  isUsernameAvailable,
  sanitizeUsernameInput,
  slugifyUsername,
  suggestUsernames,
} from "../username";

const rpc = vi.hoisted(() => vi.fn());
vi.mock("@/lib/backend/supabase", () => ({ supabase: { rpc } }));

describe("username rules", () => {
  it.each([
    ["Film.Maker+1", "film_maker_1"],
    ["  Ada  Lovelace ", "ada_lovelace"],
    ["__x__y__", "x_y"],
    ["!!!", ""],
  ])("slugifies %j to %j", (text, expected) => {
    expect(slugifyUsername(text)).toBe(expected);
  });

  it("drops characters outside the rule while typing", () => {
    expect(sanitizeUsernameInput("Ada.Love_lace 7!")).toBe("adalove_lace7");
  });

  it.each([
    ["ab", false],
    ["abc", true],
    ["a".repeat(30), true],
    ["a".repeat(31), false],
  ])("holds %j to the one length limit (%s)", (name, valid) => {
    expect(USERNAME_PATTERN.test(name)).toBe(valid);
  });

  it("cuts a pasted handle to the limit", () => {
    expect(sanitizeUsernameInput("x".repeat(40))).toHaveLength(USERNAME_MAX_LENGTH);
  });
});

describe("availability", () => {
  it("is true only for an answer of exactly true, and a call error is thrown", async () => {
    rpc.mockResolvedValueOnce({ data: true, error: null });
    expect(await isUsernameAvailable("ada")).toBe(true);
    expect(rpc).toHaveBeenLastCalledWith("username_available", { p_username: "ada" });
    rpc.mockResolvedValueOnce({ data: "true", error: null });
    expect(await isUsernameAvailable("ada")).toBe(false);
    rpc.mockResolvedValueOnce({ data: null, error: { message: "down" } });
    await expect(isUsernameAvailable("ada")).rejects.toEqual({ message: "down" });
  });

  it("suggests free candidates in order for a two-letter name, skipping failed checks", async () => {
    const free = new Set(["al2", "al_", "theal", "al_hq"]);
    rpc.mockImplementation(async (_fn: string, { p_username }: { p_username: string }) =>
      p_username === "al2" ? { data: null, error: { message: "down" } } : { data: free.has(p_username), error: null },
    );
    expect(await suggestUsernames("Al")).toEqual(["al_", "theal", "al_hq"]);
    expect(await suggestUsernames("!!")).toEqual([]);
  });
});

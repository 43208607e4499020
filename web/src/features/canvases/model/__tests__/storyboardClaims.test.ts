import { describe, expect, it } from "vitest";

import { createStoryboardClaims, type StoryboardStore } from "../storyboardClaims";

// A shot table in memory; a write stores a copy under its own reference, as the storyboard
// storage does.
function memoryStore(initial: Record<string, string | null>) {
  const rows = new Map(Object.entries(initial));
  const log: string[] = [];
  let failNext = false;
  const store: StoryboardStore = {
    async read(shotId) {
      log.push(`read ${shotId}`);
      if (!rows.has(shotId)) throw new Error(`Shot ${shotId} was not readable, so its storyboard is unknown.`);
      return rows.get(shotId) ?? null;
    },
    async write(_projectId, shotId, url) {
      if (failNext) {
        failNext = false;
        throw new Error("Storyboard update matched 0 shots rather than 1.");
      }
      rows.set(shotId, `copy:${url}`);
      log.push(`write ${shotId} ${url}`);
      return `copy:${url}`;
    },
    async restore(shotId, stored) {
      rows.set(shotId, stored);
      log.push(`restore ${shotId} ${stored}`);
    },
  };
  return { store, rows, log, failWrite: () => (failNext = true) };
}

const at = (shotId: string, cardId: string, url: string | null) => ({ projectId: "p", shotId, cardId, url });

describe("storyboard claims", () => {
  it("two cards of one shot: the latest picture wins, removing it falls back, removing the last restores the first", async () => {
    const { store, rows } = memoryStore({ s1: "supabase://shot-storyboards/old.png" });
    const claims = createStoryboardClaims(store);
    await claims.claim(at("s1", "cardA", "A"));
    await claims.claim(at("s1", "cardB", "B"));
    expect(rows.get("s1")).toBe("copy:B");
    await claims.claim(at("s1", "cardB", null));
    expect(rows.get("s1")).toBe("copy:A");
    await claims.claim(at("s1", "cardA", null));
    expect(rows.get("s1")).toBe("supabase://shot-storyboards/old.png");
    expect(claims.hasEntry("s1")).toBe(false);
  });

  it("a card giving a new picture again moves to the front", async () => {
    const { store, rows } = memoryStore({ s1: null });
    const claims = createStoryboardClaims(store);
    await claims.claim(at("s1", "cardA", "A"));
    await claims.claim(at("s1", "cardB", "B"));
    await claims.claim(at("s1", "cardA", "A2"));
    await claims.claim(at("s1", "cardA", null));
    expect(rows.get("s1")).toBe("copy:B");
  });

  it("removing a card writes nothing and forgets its claim", async () => {
    const { store, rows, log } = memoryStore({ s1: "before" });
    const claims = createStoryboardClaims(store);
    await claims.claim(at("s1", "cardA", "A"));
    await claims.drop("s1", "cardA");
    expect(rows.get("s1")).toBe("copy:A");
    expect(claims.hasEntry("s1")).toBe(false);
    // Without an entry, clearing a picture later writes nothing either.
    await claims.claim(at("s1", "cardA", null));
    expect(log).toEqual(["read s1", "write s1 A"]);
  });

  it("reads the baseline once per entry, and queued claims of one shot never interleave", async () => {
    const { store, log } = memoryStore({ s1: "base", s2: null });
    const claims = createStoryboardClaims(store);
    await Promise.all([
      claims.claim(at("s1", "cardA", "A")),
      claims.claim(at("s1", "cardB", "B")),
      claims.claim(at("s2", "cardC", "C")),
      claims.claim(at("s1", "cardB", null)),
    ]);
    expect(log.filter((line) => line.includes("s1"))).toEqual(["read s1", "write s1 A", "write s1 B", "restore s1 copy:A"]);
  });

  it("a failed write is raised and the next claim of the shot still runs", async () => {
    const { store, rows, failWrite } = memoryStore({ s1: "base" });
    const claims = createStoryboardClaims(store);
    failWrite();
    await expect(claims.claim(at("s1", "cardA", "A"))).rejects.toThrow("matched 0 shots");
    await claims.claim(at("s1", "cardB", "B"));
    expect(rows.get("s1")).toBe("copy:B");
  });

  it("a failed write leaves the claims as they were, so it is never restored later", async () => {
    const { store, rows, failWrite } = memoryStore({ s1: "base" });
    const claims = createStoryboardClaims(store);
    await claims.claim(at("s1", "cardA", "A"));
    failWrite();
    await expect(claims.claim(at("s1", "cardB", "B"))).rejects.toThrow("matched 0 shots");
    await claims.claim(at("s1", "cardA", null));
    expect(rows.get("s1")).toBe("base");
    expect(claims.hasEntry("s1")).toBe(false);
  });

  it("the card that gave the shot its picture claiming it again writes nothing", async () => {
    const { store, log } = memoryStore({ s1: null });
    const claims = createStoryboardClaims(store);
    await claims.claim(at("s1", "cardA", "A"));
    await claims.claim(at("s1", "cardA", "A"));
    expect(log).toEqual(["read s1", "write s1 A"]);
    // Once another card's picture is on the shot, the same claim is the newest again and is written.
    await claims.claim(at("s1", "cardB", "B"));
    await claims.claim(at("s1", "cardA", "A"));
    expect(log.slice(2)).toEqual(["write s1 B", "write s1 A"]);
  });

  it("an unreadable shot raises its message", async () => {
    const claims = createStoryboardClaims(memoryStore({}).store);
    await expect(claims.claim(at("gone", "cardA", "A"))).rejects.toThrow("Shot gone was not readable, so its storyboard is unknown.");
  });
});

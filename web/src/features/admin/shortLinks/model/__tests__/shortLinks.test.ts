import { describe, expect, it } from "vitest";

import {
  cleanSlug,
  createFailureText,
  destinationLabel,
  isValidShortLink,
  randomSlug,
  shortLinkFigures,
  type ShortLinkRow,
} from "../shortLinks";

describe("randomSlug", () => {
  it("draws the asked number of lower-case letters and digits", () => {
    for (const length of [1, 6, 40]) expect(randomSlug(length)).toMatch(new RegExp(`^[a-z0-9]{${length}}$`));
    expect(randomSlug()).toHaveLength(6);
  });
});

describe("the form", () => {
  it("drops what a slug may not hold as it is typed", () => {
    expect(cleanSlug("My Link!")).toBe("MyLink");
    expect(cleanSlug("spring_2026-post/é")).toBe("spring_2026-post");
  });

  it.each([
    [{ slug: "ok", target_url: "https://reelmark.app/a" }, true],
    [{ slug: " ok ", target_url: " http://reelmark.app " }, true],
    [{ slug: "x", target_url: "https://reelmark.app" }, false],
    [{ slug: "has space", target_url: "https://reelmark.app" }, false],
    [{ slug: "ok", target_url: "reelmark.app" }, false],
    [{ slug: "ok", target_url: "httpfoo" }, false],
    [{ slug: "ok", target_url: "javascript:alert(1)" }, false],
  ])("judges %o valid: %s", (fields, valid) => {
    expect(isValidShortLink({ label: "", ...fields })).toBe(valid);
  });
});

describe("the table", () => {
  it("shows destinations without their scheme and sums the figures", () => {
    expect(destinationLabel("https://reelmark.app/x")).toBe("reelmark.app/x");
    expect(destinationLabel("HTTP://a.b")).toBe("a.b");
    const row = (is_active: boolean, click_count: number) => ({ is_active, click_count }) as ShortLinkRow;
    expect(shortLinkFigures([row(true, 3), row(false, 4)])).toEqual({ total: 2, active: 1, clicks: 7 });
  });

  it("names a taken slug", () => {
    expect(createFailureText('duplicate key value violates unique constraint "short_links_slug_key"')).toBe(
      "That slug is already taken. Pick a different one",
    );
    expect(createFailureText("network down")).toBe("Failed to create link: network down");
  });
});

import { describe, expect, it } from "vitest";

import {
  fittedMediaHeight,
  heightAfterDetailsChange,
  linkHost,
  mediaDetailsPinned,
  mediaDetailsVisible,
  mediaSourceUrl,
  type MediaCardFacts,
} from "../mediaDetails";

function card(props: Partial<MediaCardFacts["props"]>, meta: Record<string, unknown> = {}): MediaCardFacts {
  return { props: { kind: "video", title: "", description: "", url: "https://x.test/a.mp4", w: 300, h: 169, ...props }, meta };
}

describe("media details", () => {
  it.each([
    ["bare video", card({}), false],
    ["video with a title", card({ title: "Take 3" }), true],
    ["video with a description", card({ description: "wide" }), true],
    ["audio with only a title", card({ kind: "audio", title: "track.mp3" }), false],
    ["audio with a description", card({ kind: "audio", description: "room tone" }), true],
    ["embed shows its link", card({ kind: "embed" }), true],
    ["embed with the link hidden", card({ kind: "embed" }, { hideLink: true }), false],
  ])("pins the details of a %s", (_, facts, pinned) => {
    expect(mediaDetailsPinned(facts)).toBe(pinned);
  });

  it("shows details opened by hand", () => {
    expect(mediaDetailsVisible(card({}, { detailsOpen: true }))).toBe(true);
    expect(mediaDetailsVisible(card({}, { detailsOpen: false }))).toBe(false);
  });

  it.each([
    ["opening grows by the strip", card({}), card({}, { detailsOpen: true }), 253],
    ["closing shrinks by the strip", card({ h: 253 }, { detailsOpen: true }), card({ h: 253 }, { detailsOpen: false }), 169],
    ["a first title pins and grows", card({}), card({ title: "A" }), 253],
    [
      "a title on open details keeps the height",
      card({ h: 253 }, { detailsOpen: true }),
      card({ h: 253, title: "A" }, { detailsOpen: true }),
      253,
    ],
    ["shrinking never goes below 1", card({ h: 40, title: "A" }), card({ h: 40 }), 1],
  ])("%s", (_, before, after, h) => {
    expect(heightAfterDetailsChange(before, after)).toBe(h);
  });

  it.each([
    [300, 16 / 9, false, 169],
    [300, 16 / 9, true, 253],
    [300, 1, false, 300],
    [1, 1000, false, 1],
  ])("fits %d wide at aspect %d (details %s) to %d", (w, aspect, details, h) => {
    expect(fittedMediaHeight(w, aspect, details)).toBe(h);
  });

  it("names the link's host and source", () => {
    expect(linkHost("https://www.youtube.com/watch?v=abcdefg")).toBe("youtube.com");
    expect(linkHost("not a link")).toBe("");
    expect(mediaSourceUrl(card({ kind: "embed", url: "https://player" }, { sourceUrl: "https://page" }))).toBe("https://page");
    expect(mediaSourceUrl(card({ kind: "embed", url: "https://player" }, { sourceUrl: "" }))).toBe("https://player");
  });
});

import { describe, expect, it } from "vitest";

import { offlineBannerText } from "../offlineBannerText";

const NOW = Date.UTC(2026, 2, 14, 12, 0, 0);
const MINUTE = 60_000;

describe("offlineBannerText", () => {
  it.each([
    [null, "Offline mode, showing last synced data"],
    [undefined, "Offline mode, showing last synced data"],
    [NOW + 10_000, "Offline mode, showing last synced data (less than a minute ago)"],
    [NOW - 20_000, "Offline mode, showing last synced data (less than a minute ago)"],
    [NOW - 5 * MINUTE, "Offline mode, showing last synced data (5 minutes ago)"],
    [NOW - 90 * MINUTE, "Offline mode, showing last synced data (about 2 hours ago)"],
    [new Date(NOW - 3 * 24 * 60 * MINUTE), "Offline mode, showing last synced data (3 days ago)"],
  ])("data cached at %s", (cachedAt, expected) => {
    expect(offlineBannerText(cachedAt, NOW)).toBe(expected);
  });
});

import { expect, it } from "vitest";

import { isLongBody, liveAnnouncementCard, unreadAnnouncementCount, visibleAnnouncements, type AnnouncementRow } from "../announcement";

const DAY = 24 * 60 * 60 * 1000;
const NOW = Date.parse("2026-06-30T12:00:00Z");
const row = (id: string, publishedDaysAgo: number, fields: Partial<AnnouncementRow> = {}): AnnouncementRow => ({
  id,
  title: id,
  body: "",
  content_html: "",
  image_path: null,
  delivery_mode: "card",
  read_more_enabled: false,
  read_more_url: "https://reelmark.app/news",
  published_at: new Date(NOW - publishedDaysAgo * DAY).toISOString(),
  ...fields,
});
const noImage = () => null;

it("never shows what was published before the reader signed up, as a card or in the inbox", () => {
  const rows = [row("after", 1), row("before", 10), row("inbox-before", 10, { delivery_mode: "notification" })];
  const signedUp = new Date(NOW - 5 * DAY).toISOString();
  expect(visibleAnnouncements(rows, [], signedUp, noImage).map((a) => a.id)).toEqual(["after"]);
  expect(visibleAnnouncements(rows, [], null, noImage)).toHaveLength(3);
});

it("shows the newest undismissed card, then the older one while it is younger than 30 days", () => {
  const rows = [row("newer", 1), row("older", 29), row("stale", 31)];
  const shown = (dismissed: string[]) =>
    liveAnnouncementCard(
      visibleAnnouncements(
        rows,
        dismissed.map((id) => ({ announcement_id: id, seen_at: null, dismissed_at: "2026-06-30T00:00:00Z", read_more_clicked_at: null })),
        null,
        noImage,
      ),
      NOW,
    )?.id ?? null;
  expect(shown([])).toBe("newer");
  expect(shown(["newer"])).toBe("older");
  expect(shown(["newer", "older"])).toBeNull();
});

it("keeps the read-more link only when it is enabled, and counts undismissed inbox announcements", () => {
  const [plain, linked] = visibleAnnouncements(
    [row("a", 1), row("b", 1, { read_more_enabled: true, delivery_mode: "notification" })],
    [],
    null,
    noImage,
  );
  expect([plain?.readMoreUrl, linked?.readMoreUrl, linked?.deliveryMode]).toEqual([null, "https://reelmark.app/news", "notification"]);
  expect(unreadAnnouncementCount([plain, linked].filter((a) => a !== undefined))).toBe(1);
});

it.each([
  [280, false],
  [281, true],
])("a body of %i characters is long: %s", (length, long) => {
  expect(isLongBody("x".repeat(length))).toBe(long);
});

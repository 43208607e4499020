import { expect, it } from "vitest";

import type { Announcement } from "../../../announcements/model/announcement";
import type { Notification } from "../../../notifications/model/notification";
import { filterCount, visibleItems } from "../inboxFilter";
import { inboxItems, isItemUnread, undismissedAnnouncements } from "../inboxItems";

const notification = (id: string, createdAt: string, fields: Partial<Notification> = {}): Notification => ({
  id,
  user_id: "u1",
  title: id,
  body: "",
  category: "collaboration",
  is_read: false,
  link: null,
  created_at: createdAt,
  ...fields,
});
const announcement = (id: string, publishedAt: string, dismissedAt: string | null = null): Announcement => ({
  id,
  title: id,
  body: "",
  contentHtml: "",
  imageUrl: null,
  deliveryMode: "notification",
  readMoreUrl: null,
  publishedAt,
  seenAt: null,
  dismissedAt,
  readMoreClickedAt: null,
});

// One id may name both a notification and an announcement: items are keyed by kind as well.
const items = inboxItems(
  [
    notification("same", "2026-06-03T10:00:00Z", { category: "updates", is_read: true }),
    notification("invite", "2026-06-01T10:00:00Z", { category: "invites" }),
    notification("broken-time", "not a time"),
  ],
  [announcement("same", "2026-06-04T10:00:00Z"), announcement("dismissed", "2026-06-02T10:00:00Z", "2026-06-02T11:00:00Z")],
);

it("merges notifications and announcements newest first, each by its own time, keyed by kind", () => {
  expect(items.map((item) => item.key)).toEqual([
    "announcement:same",
    "notification:same",
    "announcement:dismissed",
    "notification:invite",
    "notification:broken-time",
  ]);
});

it.each([
  ["all", ["announcement:same", "notification:same", "announcement:dismissed", "notification:invite", "notification:broken-time"], 3],
  ["updates", ["announcement:same", "notification:same", "announcement:dismissed"], 1],
  ["invites", ["notification:invite"], 1],
  ["collaboration", ["notification:broken-time"], 1],
  ["todos", [], 4],
] as const)("the %s filter lists %j and counts %i", (filter, keys, count) => {
  expect(visibleItems(filter, items).map((item) => item.key)).toEqual(keys);
  expect(filterCount(filter, items, 4)).toBe(count);
});

it("keeps an announcement unread until dismissed, whatever else was recorded", () => {
  const seenOnly = {
    ...announcement("seen", "2026-06-05T10:00:00Z"),
    seenAt: "2026-06-05T11:00:00Z",
    readMoreClickedAt: "2026-06-05T12:00:00Z",
  };
  expect(inboxItems([], [seenOnly]).map(isItemUnread)).toEqual([true]);
  expect(items.filter(isItemUnread).map((entry) => entry.key)).toEqual([
    "announcement:same",
    "notification:invite",
    "notification:broken-time",
  ]);
  expect(undismissedAnnouncements(items).map((entry) => entry.id)).toEqual(["same"]);
});

import { describe, expect, it } from "vitest";

import { announcementValues, draftFromRow, emptyDraft, readMoreLinkLabel, type AdminAnnouncementRow } from "../announcementDraft";

const NOW = "2026-12-19T10:00:00.000Z";

const row = (fields: Partial<AdminAnnouncementRow>): AdminAnnouncementRow => ({
  id: "a1",
  title: "v2",
  content_html: null,
  body: null,
  image_path: null,
  status: "draft",
  delivery_mode: "card",
  read_more_enabled: false,
  read_more_url: null,
  read_more_short_link_id: null,
  published_at: null,
  created_by: null,
  created_at: NOW,
  updated_at: NOW,
  ...fields,
});

describe("announcementValues", () => {
  it("trims, derives the plain text and leaves empty bodies null", () => {
    const draft = { ...emptyDraft(), title: "  PDF export  ", contentHtml: "<p>Now <strong>faster</strong></p>" };
    expect(announcementValues(draft, "draft", null, null, NOW)).toMatchObject({
      title: "PDF export",
      content_html: "<p>Now <strong>faster</strong></p>",
      body: "Now faster",
      published_at: null,
    });
    expect(announcementValues(emptyDraft(), "draft", null, null, NOW)).toMatchObject({ content_html: null, body: null });
  });

  it("keeps the first publication time and clears it for a draft", () => {
    const published = row({ status: "published", published_at: "2026-01-01T00:00:00.000Z" });
    const draft = draftFromRow(published);
    expect(announcementValues(draft, "published", published, null, NOW).published_at).toBe("2026-01-01T00:00:00.000Z");
    expect(announcementValues(draft, "published", null, null, NOW).published_at).toBe(NOW);
    expect(announcementValues(draft, "draft", published, null, NOW).published_at).toBeNull();
  });

  it("points at the short link only while the button is on with an address", () => {
    const on = { ...emptyDraft(), readMoreEnabled: true, readMoreUrl: " https://reelmark.app/news " };
    expect(announcementValues(on, "draft", null, "l1", NOW)).toMatchObject({
      read_more_enabled: true,
      read_more_url: "https://reelmark.app/news",
      read_more_short_link_id: "l1",
    });
    for (const off of [
      { ...on, readMoreEnabled: false },
      { ...on, readMoreUrl: "  " },
    ]) {
      expect(announcementValues(off, "draft", null, "l1", NOW)).toMatchObject({
        read_more_enabled: false,
        read_more_url: null,
        read_more_short_link_id: null,
      });
    }
  });
});

describe("drafts", () => {
  it("loads a row with a fresh slug and names its link", () => {
    const loaded = draftFromRow(row({ content_html: null, read_more_url: null, read_more_short_link_id: "l1" }));
    expect(loaded).toMatchObject({ contentHtml: "", readMoreUrl: "", readMoreShortLinkId: "l1" });
    expect(loaded.readMoreSlug).toMatch(/^[a-z0-9]{6}$/);
    expect(readMoreLinkLabel("  ")).toBe("Announcement: Untitled");
    expect(readMoreLinkLabel(" v2 ")).toBe("Announcement: v2");
  });
});

import { describe, expect, it } from "vitest";

import type { ActivityLogRow } from "../activity";
import { ACTIVITY_PAGE_SIZE, activityPage, olderBound } from "../activityPages";
import { dashboardTabs, shownDashboardTab } from "../dashboardTabs";
import {
  documentShareStatus,
  isRecentlySeen,
  liveLinkCount,
  toDocumentShareRow,
  RECENT_GUEST_MS,
  type DocumentShareRecord,
} from "../documentShares";
import { exportedByText, groupPdfExports, pdfFormatText, pdfPageTypeLabel, type PdfExportRow } from "../pdfExports";

const NOW = Date.parse("2027-03-01T12:00:00Z");

describe("document share rows", () => {
  const record = (extra: Partial<DocumentShareRecord>): DocumentShareRecord => ({
    id: "l1",
    document_id: "d1",
    project_id: "p1",
    created_by: "u1",
    permission: "view",
    is_active: true,
    token: "tok",
    created_at: "2027-02-01T00:00:00Z",
    updated_at: "2027-02-01T00:00:00Z",
    expires_at: null,
    documents: { title: "  ", type: null },
    ...extra,
  });
  const guest = (id: string, last_seen_at: string) => ({
    id,
    share_link_id: "l1",
    display_name: id,
    avatar_color: null,
    created_at: last_seen_at,
    last_seen_at,
  });

  it("fills missing titles and types, builds the public address and puts the latest guest first", () => {
    const row = toDocumentShareRow(
      record({}),
      [guest("old", "2027-01-01T00:00:00Z"), guest("new", "2027-02-20T00:00:00Z")],
      NOW,
      "https://app.example",
    );
    expect(row).toMatchObject({
      documentTitle: "Untitled document",
      documentType: "richdoc",
      url: "https://app.example/share/doc/tok",
      isExpired: false,
    });
    expect(row.guests.map((g) => g.id)).toEqual(["new", "old"]);
  });

  it.each([
    [{ expires_at: "2027-02-28T00:00:00Z" }, "Expired", 0],
    [{ expires_at: "2027-03-02T00:00:00Z" }, "Active", 1],
    [{ is_active: false, expires_at: "2027-02-28T00:00:00Z" }, "Revoked", 0],
    [{ is_active: false }, "Revoked", 0],
  ])("%o is %s and counts %i live", (extra, label, live) => {
    const row = toDocumentShareRow(record(extra), [], NOW);
    expect(documentShareStatus(row).label).toBe(label);
    expect(liveLinkCount([row])).toBe(live);
  });

  it.each([
    [new Date(NOW - RECENT_GUEST_MS).toISOString(), true],
    [new Date(NOW - 15 * 24 * 60 * 60 * 1000).toISOString(), false],
    ["", false],
    ["not a time", false],
  ])("a guest last seen %s is recent: %s", (lastSeen, recent) => {
    expect(isRecentlySeen({ last_seen_at: lastSeen }, NOW)).toBe(recent);
  });
});

describe("activity pages", () => {
  const rows = (count: number): ActivityLogRow[] =>
    Array.from({ length: count }, (_, i) => ({
      id: `r${i}`,
      actor_id: null,
      surface: "schedule",
      action: "a",
      target_type: null,
      target_id: null,
      target_label: null,
      metadata: null,
      created_at: `2027-01-01T00:00:00.${String(999999 - i).padStart(6, "0")}+00:00`,
    }));

  it("has a next page only when the read brought one row more than a page, keeping the row's exact time", () => {
    const exact = activityPage(rows(ACTIVITY_PAGE_SIZE));
    expect(exact.rows).toHaveLength(ACTIVITY_PAGE_SIZE);
    expect(exact.next).toBeNull();
    const more = activityPage(rows(ACTIVITY_PAGE_SIZE + 1));
    expect(more.rows).toHaveLength(ACTIVITY_PAGE_SIZE);
    expect(more.next).toEqual({ id: "r49", createdAt: "2027-01-01T00:00:00.999950+00:00" });
    expect(activityPage([]).next).toBeNull();
  });

  it("bounds the merged timeline only while older pages remain", () => {
    expect(olderBound(rows(3), true)).toBe("2027-01-01T00:00:00.999997+00:00");
    expect(olderBound(rows(3), false)).toBeNull();
  });
});

describe("dashboard tabs", () => {
  it("offers the activity to admins only and never lands anyone else on it", () => {
    expect(dashboardTabs(true)).toEqual(["links", "pdf", "documents", "activity"]);
    expect(dashboardTabs(false)).toEqual(["links", "pdf", "documents"]);
    expect(shownDashboardTab("activity", false)).toBe("links");
    expect(shownDashboardTab("activity", true)).toBe("activity");
  });
});

describe("export history", () => {
  it.each([
    ["peoplelist", "Cast and crew"],
    ["visual-callsheet", "Callsheet"],
    ["call_sheet-draft", "Call sheet draft"],
    ["--__", "PDF"],
  ])("%s is labelled %s", (type, label) => {
    expect(pdfPageTypeLabel(type)).toBe(label);
  });

  const row = (id: string, page_type: string, created_at: string, extra: Partial<PdfExportRow> = {}): PdfExportRow => ({
    id,
    project_id: "p1",
    page_type,
    page_size: null,
    orientation: null,
    detail_level: null,
    backend: null,
    document_title: null,
    is_test: false,
    exported_by_name: null,
    created_by: null,
    created_at,
    ...extra,
  });

  it("groups by kind with counts and spans, the latest kind first", () => {
    const groups = groupPdfExports([
      row("a", "script", "2027-01-02T00:00:00Z"),
      row("b", "schedule", "2027-01-05T00:00:00Z"),
      row("c", "script", "2027-01-01T00:00:00Z"),
      row("d", "script", "2027-01-03T00:00:00Z"),
    ]);
    expect(groups.map((g) => [g.pageType, g.renderCount, g.latest.id, g.firstAt, g.lastAt])).toEqual([
      ["schedule", 1, "b", "2027-01-05T00:00:00Z", "2027-01-05T00:00:00Z"],
      ["script", 3, "d", "2027-01-01T00:00:00Z", "2027-01-03T00:00:00Z"],
    ]);
  });

  it("writes the format and who exported", () => {
    expect(pdfFormatText({ page_size: "a4", orientation: "landscape", detail_level: null, backend: "chromium" })).toBe(
      "A4 · landscape · chromium",
    );
    expect(pdfFormatText({ page_size: "tabloid", orientation: null, detail_level: null, backend: null })).toBe("tabloid");
    const names = (id: string) => (id === "u1" ? "Ann Lee" : null);
    expect(exportedByText({ exported_by_name: "Stored Name", created_by: "u1" }, names)).toBe("Stored Name");
    expect(exportedByText({ exported_by_name: null, created_by: "u1" }, names)).toBe("Ann Lee");
    expect(exportedByText({ exported_by_name: " ", created_by: "u2" }, names)).toBe("Unknown");
  });
});

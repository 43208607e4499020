import { describe, expect, it } from "vitest";

import {
  activeLinksLine,
  bulkUpdatedText,
  bulkUpdateTitle,
  countShareRows,
  filterShareRows,
  revokeButtonText,
  revokeDialogText,
  revokeDialogTitle,
  rowKey,
  sectionCountsLine,
  shareRowHistory,
  shownUrl,
  splitUpdatableShares,
  toggleAll,
  type ShareDashboardRow,
} from "../shareLinks";

const row = (id: string, extra: Partial<ShareDashboardRow> = {}): ShareDashboardRow => ({
  type: "script",
  id,
  token: `tok-${id}`,
  label: null,
  title: "Untitled link",
  url: `https://app.example/share/script/tok-${id}`,
  scopeSummary: "Night Shift",
  isActive: true,
  createdBy: "u1",
  createdAt: "2027-03-04T10:00:00Z",
  sharedAt: "2027-03-04T10:00:01Z",
  revokedAt: null,
  ...extra,
});

const names = (id: string) => (id === "u1" ? "Ada" : null);

describe("share link rows", () => {
  const rows = [row("a"), row("b", { isActive: false }), row("c")];

  it("counts and filters by status", () => {
    expect(countShareRows(rows)).toEqual({ active: 2, revoked: 1, total: 3 });
    expect(filterShareRows(rows, "all").map((r) => r.id)).toEqual(["a", "b", "c"]);
    expect(filterShareRows(rows, "active").map((r) => r.id)).toEqual(["a", "c"]);
    expect(filterShareRows(rows, "revoked").map((r) => r.id)).toEqual(["b"]);
  });

  it.each([
    [{ active: 1, revoked: 0, total: 1 }, "1 active link", "1 active"],
    [{ active: 0, revoked: 0, total: 0 }, "0 active links", "0 active"],
    [{ active: 3, revoked: 2, total: 5 }, "3 active links · 2 revoked", "3 active · 2 revoked"],
  ])("writes the counts %j as %j and %j", (counts, header, section) => {
    expect(activeLinksLine(counts)).toBe(header);
    expect(sectionCountsLine(counts)).toBe(section);
  });

  it.each([
    ["a new link, its copy frozen as it was made", row("a"), "Created Mar 4 by Ada"],
    ["a refreshed link", row("a", { sharedAt: "2027-03-09T08:00:00Z" }), "Created Mar 4 by Ada · Updated Mar 9"],
    ["a revoked link without a revocation time", row("a", { isActive: false }), "Created Mar 4 by Ada · Revoked"],
    ["a creator without a name", row("a", { createdBy: "u2" }), "Created Mar 4"],
    ["an unreadable creation time", row("a", { createdAt: "soon", createdBy: null }), "Created"],
  ])("writes the history of %s", (_name, link, history) => {
    expect(shareRowHistory(link, names, "en-US")).toBe(history);
  });

  it("shows the address without its scheme", () => {
    expect(shownUrl("https://app.example/share/script/t")).toBe("app.example/share/script/t");
  });

  it("selects a section's rows, or clears them when all are selected, keeping the rest", () => {
    const other = "script:x";
    const keys = rows.map(rowKey);
    const all = toggleAll(new Set([other, keys[0] as string]), keys);
    expect([...all].sort()).toEqual([other, ...keys].sort());
    expect([...toggleAll(all, keys)]).toEqual([other]);
    expect([...toggleAll(new Set([other]), [])]).toEqual([other]);
  });

  it("updates only active links of a refreshable surface and says how many were skipped", () => {
    expect(splitUpdatableShares(rows)).toEqual({ updatable: [rows[0], rows[2]], skipped: 1 });
    expect(bulkUpdateTitle(2)).toBe("Update 2 links to latest");
    expect(bulkUpdateTitle(0)).toBe("Nothing to update here. Schedule and callsheet links update from their own pages");
    expect(bulkUpdatedText(1, 0)).toBe("Updated 1 link");
    expect(bulkUpdatedText(2, 1)).toBe("Updated 2 links, skipped 1 (schedule/callsheet update from their pages)");
  });

  it.each([
    [1, "Revoke 1 link?", "this link", "Revoke link"],
    [3, "Revoke 3 links?", "these links", "Revoke 3 links"],
  ])("asks before revoking %i", (count, title, holding, button) => {
    expect(revokeDialogTitle(count)).toBe(title);
    expect(revokeDialogText(count)).toBe(
      `Access is lost immediately for anyone holding ${holding}. This can't be undone, but you can recreate a link later.`,
    );
    expect(revokeButtonText(count)).toBe(button);
  });
});

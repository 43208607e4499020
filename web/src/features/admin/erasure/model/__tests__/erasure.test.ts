import { describe, expect, it } from "vitest";

import {
  addressMatches,
  displacedLine,
  doneTitle,
  erasureOutcomeText,
  formatBytes,
  previewSummary,
  scanSummary,
  storageOutcomeLine,
  storagePlanLines,
  sweepLines,
  tableCounts,
} from "../erasure";

describe("the confirmation address", () => {
  it.each([
    ["  Ann@Example.COM ", "ann@example.com", true],
    ["ann@example.com", " ANN@example.com ", true],
    ["ann@example.co", "ann@example.com", false],
    ["", "", false],
    ["", null, false],
  ])("%j against %j matches: %s", (typed, address, matches) => {
    expect(addressMatches(typed, address)).toBe(matches);
  });
});

describe("the preview", () => {
  const preview = {
    rows_before: {
      totals: { all: 7 },
      fk_backed: { "public.profiles": 1, "public.projects": 5 },
      unconstrained: { "public.documents": { rows: 1 } },
    },
    collateral: { owned_workspaces: 1, projects_destroyed: 2, other_members_displaced: 0, documents_by_others_destroyed: 0 },
  };

  it("lists tables largest first without the public prefix and counts them", () => {
    expect(tableCounts(preview.rows_before)).toEqual([
      { table: "projects", rows: 5 },
      { table: "profiles", rows: 1 },
      { table: "documents", rows: 1 },
    ]);
    expect(previewSummary(preview)).toBe(
      "This permanently removes 7 rows across 3 tables, including 1 workspace and 2 projects. It cannot be undone.",
    );
  });

  it("warns about other members only when there are any", () => {
    expect(displacedLine(preview)).toBeNull();
    expect(displacedLine({ collateral: { other_members_displaced: 2, documents_by_others_destroyed: 1 } })).toBe(
      "2 other members will lose access, and 1 document created by other people will be destroyed with the workspaces this account owns.",
    );
  });

  it("says which files go and which stay", () => {
    expect(
      storagePlanLines({
        planned: { to_remove: 2, objects: 3 },
        retained: [{ bucket_id: "project-covers", object_name: "a/b.png", reason: "used" }],
      }),
    ).toEqual([
      "2 uploaded files will be removed from storage first, before any row is dropped.",
      "1 uploaded file will be KEPT because something that survives this deletion still uses it: project-covers/a/b.png (used).",
    ]);
    expect(storagePlanLines({ planned: { to_remove: 0, objects: 0 }, retained: [] })).toEqual(["This account has no uploaded files."]);
  });
});

describe("the outcome", () => {
  it.each([
    [{ erasure_complete: true, external_erasure: { settled: true } }, "Account erased"],
    [{ erasure_complete: true, external_erasure: { settled: false } }, "Deleted, with an obligation outstanding"],
    [{ erasure_complete: false }, "Deleted, with rows left"],
  ])("titles %o", (outcome, title) => {
    expect(doneTitle(outcome)).toBe(title);
  });

  it("reports the files removed and kept", () => {
    expect(storageOutcomeLine({ executed: true, removed: 1, retained: [{ bucket_id: "b", object_name: "o" }] })).toBe(
      "1 uploaded file removed from storage before the rows were dropped, each one confirmed gone by asking for it again. 1 file was kept because something that survived this deletion still uses it.",
    );
    expect(storageOutcomeLine({ executed: false })).toBeNull();
  });

  it.each([
    ["PostHog", { status: "accepted_pending", still_present: true }, /STILL returned/],
    ["Resend", { status: "accepted_pending", still_present: false }, /could not be confirmed/],
    ["Resend", { status: "failed", api_message: "401" }, /^Resend: the removal FAILED \(401\)\. Recorded/],
    ["Resend", { status: "failed" }, /^Resend: the removal FAILED\. Recorded/],
    ["PostHog", { status: "verified_gone" }, /delete_events/],
    ["Resend", { status: "verified_gone" }, /^Resend: removed, and confirmed/],
    ["Resend", { status: "not_present" }, /nothing was held/],
    ["PostHog", { status: "pending" }, /^PostHog: not attempted\.$/],
  ])("%s %o", (system, outcome, text) => {
    expect(erasureOutcomeText(system, outcome)).toMatch(text);
  });
});

describe("orphaned uploads", () => {
  it.each([
    [999, "999 bytes"],
    [1_500, "2 kB"],
    [2_500_000, "2.5 MB"],
  ])("%d bytes read %s", (bytes, text) => {
    expect(formatBytes(bytes)).toBe(text);
  });

  it("summarises a scan and a sweep", () => {
    expect(scanSummary({ orphans: 3, planned: { to_remove: 2, bytes_to_remove: 1_500, retained: 1, bytes_retained: 10 } })).toBe(
      "3 orphans found. 2 safe to remove (2 kB), 1 kept (10 bytes).",
    );
    expect(sweepLines({ removed: 1, verified: false, survivors: [{ bucket_id: "avatars", object_name: "x.png" }], retained: [] })).toEqual([
      { text: "1 file removed.", danger: false },
      { text: "1 file could still be fetched after being deleted: avatars/x.png.", danger: true },
    ]);
  });
});

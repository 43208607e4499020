import { describe, expect, it } from "vitest";

import {
  actionPhrase,
  actorNameResolver,
  filterActivity,
  isDestructiveAction,
  mergeActivity,
  NO_ACTIVITY_FILTERS,
  surfaceLabel,
  SYSTEM_FILTER,
  type ActivityLogRow,
  type PdfExportActivityRow,
  type ShareEventRow,
} from "../activity";

const log = (id: string, created_at: string, extra: Partial<ActivityLogRow> = {}): ActivityLogRow => ({
  id,
  actor_id: "u1",
  surface: "shotlist",
  action: "shot_added",
  target_type: null,
  target_id: null,
  target_label: null,
  metadata: null,
  created_at,
  ...extra,
});
const event = (id: string, created_at: string, extra: Partial<ShareEventRow> = {}): ShareEventRow => ({
  id,
  user_id: "u2",
  target_type: "callsheet",
  target_id: "l1",
  action: "created",
  detail: null,
  created_at,
  ...extra,
});
const pdf = (id: string, created_at: string): PdfExportActivityRow => ({
  id,
  created_by: "u1",
  page_type: "script",
  page_size: "letter",
  orientation: "portrait",
  is_test: false,
  exported_by_name: null,
  document_title: "Draft 3",
  created_at,
});

describe("activity wording", () => {
  it.each([
    ["shot_added", "added a shot", false],
    ["share_revoked", "revoked a share link", true],
    ["custom_thing_removed", "custom thing removed", true],
    ["pdf_exported", "exported a PDF", false],
  ])("%s reads %s", (action, phrase, destructive) => {
    expect(actionPhrase(action)).toBe(phrase);
    expect(isDestructiveAction(action)).toBe(destructive);
  });

  it("labels known pages and passes unknown ones through", () => {
    expect(surfaceLabel("pdf")).toBe("PDF exports");
    expect(surfaceLabel("mcp")).toBe("Connected app");
    expect(surfaceLabel("darkroom")).toBe("darkroom");
  });
});

describe("mergeActivity", () => {
  it("joins the sources newest first, drops pdf share events and holds back items older than the loaded pages", () => {
    const items = mergeActivity(
      [log("a", "2027-01-05T10:00:00Z"), log("b", "2027-01-03T10:00:00Z")],
      [
        event("e1", "2027-01-04T10:00:00Z", { detail: JSON.stringify({ label: "Crew copy" }) }),
        event("e2", "2027-01-04T11:00:00Z", { target_type: "pdf" }),
        event("e3", "2027-01-01T10:00:00Z"),
      ],
      [pdf("p1", "2027-01-05T10:00:00Z"), pdf("p2", "2026-12-01T00:00:00Z")],
      "2027-01-03T10:00:00Z",
    );
    expect(items.map((item) => item.key)).toEqual(["activity:a", "pdf:p1", "share:e1", "activity:b"]);
    const share = items[2];
    expect(share).toMatchObject({ action: "share_created", surface: "callsheet", targetType: "share_link", targetLabel: "Crew copy" });
    expect(items[1]).toMatchObject({
      action: "pdf_exported",
      surface: "pdf",
      targetType: "script",
      targetLabel: "Draft 3",
      targetId: null,
    });
  });

  it("takes every share event and export once all pages are in", () => {
    const items = mergeActivity(
      [],
      [event("e3", "2020-01-01T00:00:00Z", { detail: "not json" })],
      [pdf("p2", "2019-01-01T00:00:00Z")],
      null,
    );
    expect(items.map((item) => item.key)).toEqual(["share:e3", "pdf:p2"]);
    expect(items[0]?.targetLabel).toBeNull();
  });
});

describe("names and filters", () => {
  const items = mergeActivity(
    [
      log("a", "2027-01-05T10:00:00Z", { actor_id: null, surface: "schedule", action: "shoot_day_added" }),
      log("b", "2027-01-04T10:00:00Z", {
        actor_id: "gone",
        action: "collaborator_left",
        target_id: "gone",
        target_label: "Rita Moreno",
        surface: "collaborators",
      }),
      log("c", "2027-01-03T10:00:00Z", { actor_id: "u1", target_label: "Shot 4A" }),
      log("d", "2027-01-02T10:00:00Z", { actor_id: "nobody" }),
    ],
    [],
    [],
    null,
  );
  const nameOf = actorNameResolver(items, { creatorName: (id) => (id === "u1" ? "Ann Lee" : null), profileName: () => null });

  it("names the system, known people, people who left by their own label, and the rest Unknown", () => {
    expect(items.map((item) => nameOf(item.actorId))).toEqual(["System", "Rita Moreno", "Ann Lee", "Unknown"]);
  });

  it.each([
    [{ user: SYSTEM_FILTER }, ["activity:a"]],
    [{ user: "u1" }, ["activity:c"]],
    [{ surface: "collaborators" }, ["activity:b"]],
    [{ from: "2027-01-03", to: "2027-01-04" }, ["activity:b", "activity:c"]],
    [{ search: "  SHOT 4a " }, ["activity:c"]],
    [{ search: "left the project" }, ["activity:b"]],
    [{ search: "system" }, ["activity:a"]],
    [{ search: "unknown" }, ["activity:d"]],
  ])("%o keeps %o", (filters, keys) => {
    expect(filterActivity(items, { ...NO_ACTIVITY_FILTERS, ...filters }, nameOf).map((item) => item.key)).toEqual(keys);
  });
});

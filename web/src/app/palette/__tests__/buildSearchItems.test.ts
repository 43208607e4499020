import { describe, expect, it } from "vitest";

import { sceneNumbersOf } from "../data/projectSceneNumbers";
import { buildSearchItems } from "../model/buildSearchItems";
import { groupResultsByType, rankSearchResults } from "../model/rankSearchResults";

const P = "p1";
const numbers = sceneNumbersOf([
  { id: "sc-diner", position: 1 },
  { id: "sc-chase", position: 4 },
]);

// The shape the search function answers with, embedded records in both forms.
const answer = {
  shots_merged: [
    { id: "sh-3", shot_number: "12B", description: "Insert of the keys", lens: null, camera: null, scenes: null },
    {
      id: "sh-1",
      shot_number: " 12 ",
      description: "Wide",
      lens: "35mm",
      camera: "A",
      scenes: { id: "sc-chase", name: "Chase", position: 4 },
    },
    {
      id: "sh-2",
      shot_number: null,
      description: "  A very long description that keeps going past forty chars ",
      scenes: [{ id: "x", name: "", position: 1 }],
    },
    { id: "sh-4", shot_number: "112", description: "", scenes: [] },
  ],
  shot_by_id: { id: "sh-1", shot_number: "12" },
  scenes: [{ id: "sc-chase", name: "Chase", position: 4 }],
  scenes_by_position: [
    { id: "sc-chase", name: "Chase", position: 4 },
    { id: "sc-blank", name: "", position: 9 },
  ],
  scene_by_id: null,
  camera_reports: [{ id: "cr-1", title: "", report_number: null }],
  camera_reports_by_num: [{ id: "cr-2", title: null, report_number: null }],
  script_notes: { id: "note-1" },
  live_feeds: [
    { id: "lf-1", status: "on_air", token: "t", shoot_day_id: "d1", shoot_days: [{ label: " Day 1 ", date: "2026-01-02" }] },
    { id: "lf-2", status: "wrapped", shoot_day_id: "d2" },
  ],
  layout_blocks: [
    { id: "lb-1", page_key: "shot_list_extra", type: "shot-completion", custom_title: null },
    { id: "lb-2", page_key: null, type: null, custom_title: "  Mine " },
  ],
  callsheet_share_links: [{ id: "cs-1", label: null, token: "tok", callsheets: { id: "c1", title: "Day 1 call" } }],
  shotlist_versions: [{ id: "v1", label: "" }],
  unknown_member: [{ id: "zzz" }],
};

describe("buildSearchItems", () => {
  const items = buildSearchItems(answer, P, "12", numbers);
  const byId = (id: string) => items.find((item) => item.id === id);

  it("orders shots by how their shot ID meets the query and skips repeats", () => {
    expect(items.filter((i) => i.type === "shot").map((i) => i.id)).toEqual(["sh-1", "sh-3", "sh-4", "sh-2"]);
  });

  it.each([
    ["sh-1", "12", "Scene 2 · Chase · Lens 35mm · Camera A", "/project/p1/shotlist?focusType=shot&focusId=sh-1"],
    ["sh-2", "A very long description that keeps going", "Scene 1", "/project/p1/shotlist?focusType=shot&focusId=sh-2"],
    ["sh-3", "12B", "Shot list", "/project/p1/shotlist?focusType=shot&focusId=sh-3"],
    ["sc-chase", "Chase", "Shot list · Chase · Scene 2", "/project/p1/shotlist?focusType=scene&focusId=sc-chase"],
    ["sc-blank", "Scene", "Shot list", "/project/p1/shotlist?focusType=scene&focusId=sc-blank"],
    ["cr-1", "Report #?", "Report #?", "/project/p1/camera-reports/cr-1"],
    ["cr-2", "Report #12", "Report #12", "/project/p1/camera-reports/cr-2"],
    ["note-1", "Script notes", "Notes", "/project/p1/script?focusType=script_note&focusId=note-1"],
    ["lf-1", "Live feed", "Day 1 · on air", "/project/p1/set-view?shootDayId=d1"],
    ["lb-1", "Shot Completion", "Shot List Extra · Shot Completion", "/project/p1?focusType=layout_block&focusId=lb-1"],
    ["lb-2", "Mine", "Project overview", "/project/p1?focusType=layout_block&focusId=lb-2"],
    ["cs-1", "Day 1 call", "Share link", "/project/p1/callsheets/c1?focusType=callsheet_share&focusId=cs-1"],
    ["v1", "Shot list version", "Published / saved shot list", "/project/p1/shotlist?focusType=shotlist_version&focusId=v1"],
  ])("%s reads as %j / %j", (id, title, context, route) => {
    expect(byId(id)).toMatchObject({ title, context, route });
  });

  it("drops wrapped feeds and members it does not know", () => {
    expect(byId("lf-2")).toBeUndefined();
    expect(byId("zzz")).toBeUndefined();
  });
});

describe("rankSearchResults", () => {
  const items = buildSearchItems(answer, P, "chase", numbers);
  const open = { scope: "all" as const, isPageVisible: () => true, permissions: null };

  it("ranks an equal title, then a title containing the query, then a context containing it", () => {
    const ranked = rankSearchResults(items, "chase", open);
    expect(ranked.slice(0, 3).map((i) => i.id)).toEqual(["sc-chase", "cr-2", "sh-1"]);
  });

  it("lists groups by type order, keeping the rank order inside each", () => {
    const groups = groupResultsByType(rankSearchResults(items, "chase", open));
    expect(groups.map(([type]) => type).slice(0, 3)).toEqual(["shot", "scene", "shotlist_version"]);
    expect(groups[0]?.[1].map((i) => i.id)).toEqual(["sh-1", "sh-4", "sh-3", "sh-2"]);
  });

  it("keeps only the scope's types, hides flag-gated types and honours view restrictions", () => {
    expect(
      rankSearchResults(items, "chase", { ...open, scope: "production" }).every((i) => ["camera_report", "live_feed"].includes(i.type)),
    ).toBe(true);
    expect(
      rankSearchResults(items, "chase", { ...open, isPageVisible: (page) => page !== "set-view" }).some((i) => i.type === "live_feed"),
    ).toBe(false);
    const viewer = rankSearchResults(items, "chase", { ...open, permissions: { shotlist: "view", overview: "none" } });
    expect(viewer.some((i) => i.type === "shot")).toBe(true);
    expect(viewer.some((i) => i.type === "shotlist_version" || i.type === "layout_block" || i.type === "camera_report")).toBe(false);
  });
});

import { describe, expect, it } from "vitest";

import type { RowChange } from "@/lib/realtime/types";
import type { EquipmentItem } from "../../model/equipment";
import { applyEquipmentChange } from "../useEquipmentLiveRows";

const item = (id: string, category: string | null, created_at: string, status = "needed") =>
  ({ id, project_id: "p1", name: id, category, status, created_at }) as EquipmentItem;
const rows = [item("cam1", "camera", "1"), item("cam2", "camera", "3"), item("grip1", "grip", "2"), item("misc", null, "0")];
const change = (eventType: string, row: Record<string, unknown>) =>
  (eventType === "DELETE" ? { eventType, new: {}, old: row } : { eventType, new: row, old: {} }) as unknown as RowChange;

describe("a live gear change applied to the cached list", () => {
  it.each([
    [
      "an update replaces the row in place",
      change("UPDATE", { ...item("grip1", "grip", "2", "confirmed") }),
      ["cam1", "cam2", "grip1", "misc"],
    ],
    [
      "an insert goes to its department, by creation time",
      change("INSERT", { ...item("cam3", "camera", "2") }),
      ["cam1", "cam3", "cam2", "grip1", "misc"],
    ],
    [
      "an insert of a new department goes before the items without one",
      change("INSERT", { ...item("sound", "sound", "9") }),
      ["cam1", "cam2", "grip1", "sound", "misc"],
    ],
    [
      "an insert without a department goes last",
      change("INSERT", { ...item("late", null, "9") }),
      ["cam1", "cam2", "grip1", "misc", "late"],
    ],
    ["a delete takes the row off", change("DELETE", { id: "cam2" }), ["cam1", "grip1", "misc"]],
  ])("%s", (_name, live, ids) => {
    const next = applyEquipmentChange(rows, live);
    expect(next?.map((row) => row.id)).toEqual(ids);
  });

  it("reads a changed row's custom values as the item's own fields", () => {
    const next = applyEquipmentChange(rows, change("UPDATE", { ...item("cam1", "camera", "1"), custom_fields: { cf_lens_1: "35mm" } }));
    expect(next?.[0]).toMatchObject({ id: "cam1", cf_lens_1: "35mm" });
    expect(next?.[0]).not.toHaveProperty("custom_fields");
  });

  it("names no row for a change without an id", () => {
    expect(applyEquipmentChange(rows, change("DELETE", {}))).toBeNull();
  });
});

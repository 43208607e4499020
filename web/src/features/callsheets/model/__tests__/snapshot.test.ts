import { describe, expect, it } from "vitest";

import { defaultCallsheetLayout } from "../layout";
import { buildCallsheetSnapshot, CALLSHEET_SNAPSHOT_FORMAT, isNativeCallsheetSnapshot, snapshotToLiveData } from "../snapshot";
import { dayTimeline, liveData } from "./fixtures";

const layout = defaultCallsheetLayout(() => "id");

describe("buildCallsheetSnapshot", () => {
  it("without a roster lists the sheet's talent (dropping deleted cast) and the included crew at the day call", () => {
    const data = liveData({
      callsheet: { ...liveData().callsheet, general_call_time: null },
      cast: [{ id: "c1", character_name: "MARA", actor_name: "Ana", email: null }],
      crew: [
        { id: "k1", name: "Dana", role: " Gaffer ", status: null, email: null, phone: null },
        { id: "k2", name: "Lee", role: "", status: null, email: null, phone: null },
        { id: "k3", name: "Sam", role: "Grip", status: null, email: null, phone: null },
      ],
      meta: {
        ...liveData().meta,
        talentCalls: [
          { castId: "c1", callTime: "", pickupTime: "", hmuTime: "", status: "SW" },
          { castId: "deleted", callTime: "05:00", pickupTime: "", hmuTime: "", status: "" },
        ],
        crewOverrides: [
          { crewId: "k2", callTime: "06:15", included: true },
          { crewId: "k3", callTime: "", included: false },
        ],
      },
    });
    const snapshot = buildCallsheetSnapshot(data, layout);
    expect(snapshot.talent).toEqual([{ character_name: "MARA", actor_name: "Ana", call_time: "07:00", status: "SW" }]);
    expect(snapshot.crew).toEqual([
      { name: "Dana", role: "Gaffer", call_time: "07:00" },
      { name: "Lee", role: "Crew", call_time: "06:15" },
    ]);
    expect(snapshot.time_format).toBe("24h");
    expect(snapshot.shots[0]).toEqual({
      id: "a",
      description: "Shot a",
      type: null,
      scene_id: null,
      shotlist_scene_id: "s1",
      shot_number: "A",
      duration: "0:45:00",
    });
  });

  it("with a day timeline freezes the timeline as the schedule, with each shot's minutes", () => {
    const data = liveData({
      currentDayTimeline: dayTimeline(),
      currentDayRoster: {
        cast: [{ castId: "c1", characterName: "MARA", actorName: "Ana", callTime: null, removed: false }],
        crew: [{ crewId: "k1", name: "Dana", role: "", callTime: "08:00", removed: false }],
      },
      currentDayCastRows: new Map([["c1", { is_removed: false, call_time: null, hmu_time: "08:00", pickup_time: null, status: "W" }]]),
    });
    const snapshot = buildCallsheetSnapshot(data, layout, "12h");
    expect(snapshot.meta.schedule.map((item) => [item.id, item.type, item.label, item.durationMinutes])).toEqual([
      ["strip:d1:s1", "scene", "KITCHEN", 60],
      ["event:e1", "lunch", "Lunch", 30],
      ["strip:d1:s2", "scene", "HARBOUR", 60],
    ]);
    expect(snapshot.meta.durationOverrides).toEqual({ a: 45, b: 15, c: 60 });
    expect(snapshot.shots.map((each) => each.id)).toEqual(["a", "b", "c"]);
    expect(snapshot.talent).toEqual([{ character_name: "MARA", actor_name: "Ana", call_time: "09:30", status: "W" }]);
    expect(snapshot.crew).toEqual([{ name: "Dana", role: "Crew", call_time: "08:00" }]);
    expect(Object.keys(snapshot)).toEqual([
      "snapshot_format",
      "title",
      "general_call_time",
      "location_name",
      "address",
      "lat",
      "lon",
      "shoot_day_date",
      "meta",
      "weather",
      "crew",
      "talent",
      "shots",
      "scenes",
      "brand",
      "time_format",
      "layout",
      "liveData",
    ]);
  });

  it("survives JSON storage: the day rows come back as maps", () => {
    const rows = new Map([["c1", { is_removed: true, call_time: "06:00", hmu_time: null, pickup_time: null, status: null }]]);
    const snapshot = JSON.parse(JSON.stringify(buildCallsheetSnapshot(liveData({ currentDayCastRows: rows }), layout)));
    expect(isNativeCallsheetSnapshot(snapshot)).toBe(true);
    const { liveData: restored, layout: restoredLayout } = snapshotToLiveData(snapshot);
    expect(restored.currentDayCastRows).toEqual(rows);
    expect(restored.currentDayCrewRows).toBeNull();
    expect(restoredLayout).toEqual(layout);
  });
});

describe("isNativeCallsheetSnapshot", () => {
  it.each([
    [{ snapshot_format: CALLSHEET_SNAPSHOT_FORMAT, layout: {}, liveData: {} }, true],
    [{ snapshot_format: "rk-callsheet-v6-native@7", layout: {}, liveData: {} }, true],
    [{ snapshot_format: CALLSHEET_SNAPSHOT_FORMAT, layout: {} }, false],
    [{ snapshot_format: "rk-callsheet-v5", layout: {}, liveData: {} }, false],
    [null, false],
  ])("%j is %s", (value, expected) => {
    expect(isNativeCallsheetSnapshot(value)).toBe(expected);
  });
});

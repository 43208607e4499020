import { describe, expect, it } from "vitest";

import type { Project } from "../../../model/project";
import { CUSTOM_OPTION } from "../../../model/projectOptions";
import { settingsFormOf, settingsPatchOf } from "../settingsForm";

const project = (patch: Partial<Project>): Project =>
  ({
    id: "p1",
    user_id: "u1",
    title: "Night Train",
    type: null,
    stage: null,
    aspect_ratio: null,
    currency: "AUD",
    start_date: null,
    end_date: null,
    director: null,
    dp: null,
    time_format: null,
    ...patch,
  }) as Project;

describe("settingsFormOf", () => {
  it("shows listed entries as themselves and anything else as custom text", () => {
    const form = settingsFormOf(project({ type: "Opera", stage: "Production", aspect_ratio: "2.76:1", currency: "", time_format: "24h" }));
    expect(form).toMatchObject({
      type: CUSTOM_OPTION,
      customType: "Opera",
      stage: "Production",
      customStage: "",
      aspectRatio: CUSTOM_OPTION,
      customAspectRatio: "2.76:1",
      currency: "AUD",
      timeFormat: "24h",
    });
  });

  it.each([
    ["2026-03-01", "2026-03-09", [2026, 2, 1], [2026, 2, 9]],
    [null, "not a date", undefined, undefined],
  ])("reads shoot dates %s to %s as calendar days", (start, end, from, to) => {
    const form = settingsFormOf(project({ start_date: start, end_date: end }));
    const day = (date: Date | undefined) => (date ? [date.getFullYear(), date.getMonth(), date.getDate()] : undefined);
    expect([day(form.startDate), day(form.endDate)]).toEqual([from, to]);
  });
});

describe("settingsPatchOf", () => {
  it("writes the facts as the wizard computes them", () => {
    const stored = project({ type: "Opera" });
    const form = { ...settingsFormOf(stored), name: "  Night Bus ", stage: CUSTOM_OPTION, customStage: "post sound", director: "  " };
    expect(settingsPatchOf(form, stored)).toEqual({
      title: "Night Bus",
      type: "Opera",
      stage: "post sound",
      status: "Post-Prod",
      currency: "AUD",
      start_date: null,
      end_date: null,
      director: null,
      dp: null,
      aspect_ratio: null,
    });
  });

  it.each<[string | null, string, Record<string, unknown>]>([
    [null, "", {}],
    ["12h", "12h", {}],
    [null, "24h", { time_format: "24h" }],
    ["12h", "", { time_format: null }],
  ])("stored clock %s, chosen %j: writes %j", (stored, chosen, written) => {
    const row = project({ time_format: stored });
    const patch = settingsPatchOf({ ...settingsFormOf(row), timeFormat: chosen }, row);
    expect(Object.fromEntries(Object.entries(patch).filter(([key]) => key === "time_format"))).toEqual(written);
  });
});

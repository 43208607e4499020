import { describe, expect, it } from "vitest";

import { HIDDEN_WIDGET_TYPES } from "@/features/widgets/model/registry";
import {
  BUILTIN_LAYOUT_PRESETS,
  blocksToApply,
  parseDefaultLayoutPref,
  resolveOwnerDefault,
  templateBlocksOf,
  visibleCount,
  type DefaultLayoutPref,
} from "../layoutPresets";

const template = (blocks: { type: string; colSpan: number; rowSpan?: number }[] | null, loaded = true) => ({ loaded, blocks });
const noTemplate = template(null);

describe("the owner's default for an empty overview", () => {
  it.each<[string, DefaultLayoutPref | null, ReturnType<typeof template>, unknown]>([
    ["no default: starter layout", null, noTemplate, { kind: "starter" }],
    [
      "a known preset",
      { kind: "builtin", builtinId: "producers-desk", templateId: null },
      noTemplate,
      {
        kind: "layout",
        blocks: [
          { type: "production-countdown", col_span: 4, row_span: 1 },
          { type: "crew-confirmation", col_span: 4, row_span: 1 },
          { type: "tasks", col_span: 12, row_span: 2 },
        ],
      },
    ],
    [
      "a preset this build does not know: starter layout",
      { kind: "builtin", builtinId: "gone", templateId: null },
      noTemplate,
      { kind: "starter" },
    ],
    ["a template still loading: wait", { kind: "template", builtinId: null, templateId: "t1" }, template(null, false), { kind: "wait" }],
    ["a deleted template: starter layout", { kind: "template", builtinId: null, templateId: "t1" }, noTemplate, { kind: "starter" }],
    [
      "a template of hidden widgets only: starter layout",
      { kind: "template", builtinId: null, templateId: "t1" },
      template([{ type: "budget-burn", colSpan: 4 }]),
      { kind: "starter" },
    ],
    [
      "a template, hidden widgets left out",
      { kind: "template", builtinId: null, templateId: "t1" },
      template([
        { type: "budget-vs-plan", colSpan: 8 },
        { type: "open-tasks", colSpan: 8 },
      ]),
      { kind: "layout", blocks: [{ type: "open-tasks", col_span: 8, row_span: 1 }] },
    ],
  ])("%s", (_name, pref, source, expected) => {
    expect(resolveOwnerDefault(pref, source, HIDDEN_WIDGET_TYPES)).toEqual(expected);
  });
});

describe("default layout preference", () => {
  it.each([
    [
      { kind: "builtin", builtin: "minimal", template: "t" },
      { kind: "builtin", builtinId: "minimal", templateId: null },
    ],
    [
      { kind: "template", builtin: "minimal", template: "t" },
      { kind: "template", builtinId: null, templateId: "t" },
    ],
    [{ kind: "builtin", builtin: null, template: "t" }, null],
    [{ kind: "other", builtin: "minimal", template: "t" }, null],
  ])("%j parses as %j", ({ kind, builtin, template: templateId }, expected) => {
    expect(
      parseDefaultLayoutPref({
        default_overview_layout_kind: kind,
        default_overview_layout_builtin_id: builtin,
        default_overview_layout_template_id: templateId,
      }),
    ).toEqual(expected);
  });
});

describe("presets and templates", () => {
  it("a template keeps the widgets of an overview, not its title blocks", () => {
    expect(
      templateBlocksOf([
        { type: "project-title", colSpan: 12 },
        { type: "tasks", colSpan: 8 },
        { type: "weather", colSpan: 4, rowSpan: 2 },
      ]),
    ).toEqual([
      { type: "tasks", colSpan: 8, rowSpan: 1 },
      { type: "weather", colSpan: 4, rowSpan: 2 },
    ]);
  });

  it("applying leaves hidden types out, gives fresh ids and derives missing slots", () => {
    const applied = blocksToApply(
      [
        { type: "budget-burn", colSpan: 4 },
        { type: "tasks", colSpan: 12, rowSpan: 2 },
        { type: "weather", colSpan: 4, slotW: 3, slotH: 3 },
        { type: "key-contacts", colSpan: 5 },
      ],
      HIDDEN_WIDGET_TYPES,
      1000,
    );
    expect(applied.map(({ id, slotW, slotH }) => [id, slotW, slotH])).toEqual([
      ["block-1000-0", 8, 4],
      ["block-1000-1", 3, 3],
      ["block-1000-2", 2, 2],
    ]);
  });

  it("every preset counts its visible widgets", () => {
    expect(BUILTIN_LAYOUT_PRESETS.map((preset) => [preset.id, visibleCount(preset.blocks, HIDDEN_WIDGET_TYPES)])).toEqual([
      ["production-overview", 4],
      ["shoot-day", 4],
      ["directors-view", 4],
      ["producers-desk", 3],
      ["dp-camera", 4],
      ["minimal", 3],
    ]);
    expect(visibleCount([{ type: "budget-burn" }, { type: "tasks" }], HIDDEN_WIDGET_TYPES)).toBe(1);
  });
});

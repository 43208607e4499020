// Whole overview layouts: the built-in presets, a user's saved templates and the default layout
// a user's new projects get. All three come down to a list of {type, colSpan, rowSpan}.
import { resolveWidgetType } from "@/features/widgets/model/registry";
import { WIDGET_SIZE_SPANS, type WidgetSize } from "@/features/widgets/model/sizes";
import { PINNED_BLOCK_TYPES, SLOT_WIDTH_BY_COL_SPAN } from "./layoutBlock";
import type { PresetBlock } from "./layoutOps";
import type { SeedBlock } from "./ownerDefault";

export interface LayoutPreset {
  id: string;
  name: string;
  blocks: readonly PresetBlock[];
}

const preset = (id: string, name: string, blocks: readonly [string, WidgetSize][]): LayoutPreset => ({
  id,
  name,
  blocks: blocks.map(([type, size]) => ({ type, ...WIDGET_SIZE_SPANS[size] })),
});

export const BUILTIN_LAYOUT_PRESETS: readonly LayoutPreset[] = [
  preset("production-overview", "Production Overview", [
    ["shot-completion", "square"],
    ["crew-confirmation", "square"],
    ["coverage-tracker", "square"],
    ["scene-readiness", "full"],
  ]),
  preset("shoot-day", "Shoot Day", [
    ["shot-completion", "square"],
    ["pending-crew", "square"],
    ["shooting-order", "wide"],
    ["call-sheet", "large"],
  ]),
  preset("directors-view", "Director View", [
    ["scene-readiness", "full"],
    ["shot-completion", "square"],
    ["coverage-tracker", "full"],
    ["scene-velocity", "square"],
  ]),
  preset("producers-desk", "Producer Desk", [
    ["production-countdown", "square"],
    ["crew-confirmation", "square"],
    ["tasks", "large"],
  ]),
  preset("dp-camera", "DP Camera", [
    ["camera-lens", "square"],
    ["gear-case", "wide"],
    ["shooting-order", "square"],
    ["timeline-strip", "full"],
  ]),
  preset("minimal", "Minimal", [
    ["production-countdown", "square"],
    ["shot-completion", "square"],
    ["pending-crew", "square"],
  ]),
];

export const builtinPreset = (id: string | null | undefined) => BUILTIN_LAYOUT_PRESETS.find((entry) => entry.id === id);

/** A block as a template stores it; slots are read when an older writer stored them. */
export interface TemplateBlock {
  type: string;
  colSpan: number;
  rowSpan?: number;
  slotW?: number;
  slotH?: number;
}

export interface LayoutTemplate {
  id: string;
  user_id: string;
  name: string;
  blocks: TemplateBlock[];
  created_at: string;
  updated_at: string;
}

/** The default layout of a user's new projects; an id may be missing in a preset sandbox's draft. */
export type DefaultLayoutPref =
  { kind: "builtin"; builtinId: string | null; templateId: null } | { kind: "template"; builtinId: null; templateId: string | null };

export interface DefaultLayoutColumns {
  default_overview_layout_kind: string | null;
  default_overview_layout_builtin_id: string | null;
  default_overview_layout_template_id: string | null;
}

export function parseDefaultLayoutPref(row: DefaultLayoutColumns | null | undefined): DefaultLayoutPref | null {
  if (row?.default_overview_layout_kind === "builtin" && row.default_overview_layout_builtin_id)
    return { kind: "builtin", builtinId: row.default_overview_layout_builtin_id, templateId: null };
  if (row?.default_overview_layout_kind === "template" && row.default_overview_layout_template_id)
    return { kind: "template", builtinId: null, templateId: row.default_overview_layout_template_id };
  return null;
}

export function defaultLayoutColumns(pref: DefaultLayoutPref | null): DefaultLayoutColumns {
  return {
    default_overview_layout_kind: pref?.kind ?? null,
    default_overview_layout_builtin_id: pref?.builtinId ?? null,
    default_overview_layout_template_id: pref?.templateId ?? null,
  };
}

/** What a template stores of an overview: its widgets in order, without the pinned title blocks. */
export function templateBlocksOf(blocks: readonly { type: string; colSpan: number; rowSpan?: number }[]): PresetBlock[] {
  return blocks
    .filter((block) => !PINNED_BLOCK_TYPES.has(block.type))
    .map((block) => ({ type: block.type, colSpan: block.colSpan, rowSpan: block.rowSpan ?? 1 }));
}

const isHidden = (hidden: ReadonlySet<string>, type: string) => hidden.has(resolveWidgetType(type));

export const visibleCount = (blocks: readonly { type: string }[], hidden: ReadonlySet<string>) =>
  blocks.filter((block) => !isHidden(hidden, block.type)).length;

export interface AppliedBlock {
  id: string;
  type: string;
  colSpan: number;
  rowSpan: number;
  slotX: number;
  slotY: number;
  slotW: number;
  slotH: number;
}

/** The blocks a preset or template hands to the overview when chosen: fresh ids, hidden types left out. */
export function blocksToApply(blocks: readonly TemplateBlock[], hidden: ReadonlySet<string>, now: number): AppliedBlock[] {
  return blocks
    .filter((block) => !isHidden(hidden, block.type))
    .map((block, index) => {
      const rowSpan = block.rowSpan ?? 1;
      return {
        id: `block-${now}-${index}`,
        type: block.type,
        colSpan: block.colSpan,
        rowSpan,
        slotX: 0,
        slotY: 0,
        slotW: block.slotW ?? SLOT_WIDTH_BY_COL_SPAN[block.colSpan] ?? 2,
        slotH: block.slotH ?? rowSpan * 2,
      };
    });
}

/** What fills an owner's new, empty overview. */
export type OwnerDefaultSource =
  | { kind: "wait" }
  | { kind: "layout"; blocks: SeedBlock[] }
  /** No usable default: the overview gets the starter layout, as for an owner without one. */
  | { kind: "starter" };

/**
 * The owner's default for an empty overview. A default naming a preset this build does not know,
 * or a template that no longer exists, falls back to the starter layout instead of leaving the
 * overview empty.
 */
export function resolveOwnerDefault(
  pref: DefaultLayoutPref | null,
  template: { loaded: boolean; blocks: readonly TemplateBlock[] | null },
  hidden: ReadonlySet<string>,
): OwnerDefaultSource {
  let blocks: readonly TemplateBlock[] | undefined;
  if (pref?.kind === "builtin") blocks = builtinPreset(pref.builtinId)?.blocks;
  else if (pref?.kind === "template") {
    if (!template.loaded) return { kind: "wait" };
    blocks = template.blocks ?? undefined;
  }
  const seed = (blocks ?? [])
    .filter((block) => !isHidden(hidden, block.type))
    .map((block) => ({ type: block.type, col_span: block.colSpan, row_span: block.rowSpan ?? 1 }));
  return seed.length > 0 ? { kind: "layout", blocks: seed } : { kind: "starter" };
}

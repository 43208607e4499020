// The light's preset name field as a state machine: what typing, the arrow keys, Enter, Escape
// and leaving the field do to the text, the list and its highlight, and which outcome (apply,
// clear or create) a commit asks of the light. The component performs the outcomes.
import { PRESET_NAME_MAX } from "./lightPresets";
import { filterPresets, matchPresetName, normalisePresetName } from "./presetNames";

interface Named {
  name: string;
}

/** A near match offered instead of creating a second, almost equal preset. */
export interface PresetOffer<P extends Named> {
  preset: P;
  /** The typed name, as a preset created from it would be called. */
  name: string;
}

export interface PresetFieldState<P extends Named> {
  text: string;
  open: boolean;
  highlight: number | null;
  offer: PresetOffer<P> | null;
  saving: boolean;
}

export type PresetOption<P extends Named> = { kind: "row"; preset: P } | { kind: "use"; preset: P } | { kind: "create"; name: string };

export type PresetFieldOutcome<P extends Named> = { kind: "apply"; preset: P } | { kind: "clear" } | { kind: "create"; name: string };

export type PresetFieldEvent<P extends Named> =
  | { type: "reset" }
  | { type: "type"; text: string }
  | { type: "open" }
  | { type: "move"; by: 1 | -1 }
  | { type: "edge"; to: "first" | "last" }
  | { type: "pick"; index: number }
  | { type: "enter" }
  | { type: "escape" }
  | { type: "leave" }
  | { type: "saved"; preset: P }
  | { type: "saveFailed"; nameTaken: boolean };

/** What the field reads besides its own state: the user's presets and the light's preset name. */
export interface PresetFieldContext<P extends Named> {
  presets: readonly P[];
  lightName: string | null;
}

export interface PresetFieldStep<P extends Named> {
  state: PresetFieldState<P>;
  outcome: PresetFieldOutcome<P> | null;
  /** The input takes the focus back (an offer needs an answer). */
  refocus: boolean;
}

export const initialPresetField = <P extends Named>(lightName: string | null): PresetFieldState<P> => ({
  text: lightName ?? "",
  open: false,
  highlight: null,
  offer: null,
  saving: false,
});

/** The list's entries: the offer's two choices while there is one, else the presets matching the text. */
export function presetOptions<P extends Named>(state: PresetFieldState<P>, presets: readonly P[]): PresetOption<P>[] {
  if (state.offer)
    return [
      { kind: "use", preset: state.offer.preset },
      { kind: "create", name: state.offer.name },
    ];
  return filterPresets(state.text, presets).map((preset) => ({ kind: "row", preset }));
}

/** The highlighted entry's index, or null when none is or the list has shrunk below it. */
export function highlightedIndex<P extends Named>(state: PresetFieldState<P>, presets: readonly P[]): number | null {
  const count = presetOptions(state, presets).length;
  return state.highlight !== null && state.highlight < count ? state.highlight : null;
}

const closed = <P extends Named>(state: PresetFieldState<P>, text: string): PresetFieldState<P> => ({
  ...state,
  text,
  open: false,
  highlight: null,
  offer: null,
});

const step = <P extends Named>(state: PresetFieldState<P>, outcome: PresetFieldOutcome<P> | null = null, refocus = false) => ({
  state,
  outcome,
  refocus,
});

const applied = <P extends Named>(state: PresetFieldState<P>, preset: P) =>
  step({ ...closed(state, preset.name), saving: false }, { kind: "apply", preset });

function commitText<P extends Named>(state: PresetFieldState<P>, { presets }: PresetFieldContext<P>): PresetFieldStep<P> {
  const match = matchPresetName(state.text, presets);
  switch (match.kind) {
    case "empty":
      return step(closed(state, ""), { kind: "clear" });
    case "exact":
      return applied(state, match.preset);
    case "near": {
      const offer = { preset: match.preset, name: normalisePresetName(state.text).slice(0, PRESET_NAME_MAX) };
      return step({ ...state, open: true, offer, highlight: 0 }, null, true);
    }
    case "create":
      return step({ ...state, saving: true }, { kind: "create", name: match.name });
  }
}

function pick<P extends Named>(state: PresetFieldState<P>, option: PresetOption<P> | undefined): PresetFieldStep<P> {
  if (!option) return step(state);
  if (option.kind === "create") return step({ ...state, saving: true }, { kind: "create", name: option.name });
  return applied(state, option.preset);
}

function move<P extends Named>(state: PresetFieldState<P>, by: 1 | -1, count: number, from: number | null): PresetFieldState<P> {
  if (count === 0) return { ...state, open: true, highlight: null };
  const highlight = from === null ? (by === 1 ? 0 : count - 1) : (from + by + count) % count;
  return { ...state, open: true, highlight };
}

const changed = (text: string, lightName: string | null) => normalisePresetName(text) !== normalisePresetName(lightName ?? "");

export function presetFieldStep<P extends Named>(
  state: PresetFieldState<P>,
  event: PresetFieldEvent<P>,
  context: PresetFieldContext<P>,
): PresetFieldStep<P> {
  const options = presetOptions(state, context.presets);
  const highlight = highlightedIndex(state, context.presets);
  const restored = () => closed(state, context.lightName ?? "");
  switch (event.type) {
    case "reset":
      return step(restored());
    case "type":
      return step({ ...state, text: event.text, open: true, offer: null, highlight: null });
    case "open":
      return step({ ...state, open: true });
    case "move":
      return step(move(state, event.by, options.length, highlight));
    case "edge":
      if (!state.open || options.length === 0) return step(state);
      return step({ ...state, highlight: event.to === "first" ? 0 : options.length - 1 });
    case "pick":
      return state.saving ? step(state) : pick(state, options[event.index]);
    case "enter":
      if (state.saving) return step(state);
      if (state.offer) return pick(state, options[highlight ?? 0]);
      if (state.open && highlight !== null) return pick(state, options[highlight]);
      return commitText(state, context);
    case "escape":
      return step(restored());
    case "leave":
      if (state.offer) return step(restored());
      if (!state.saving && changed(state.text, context.lightName)) return commitText(state, context);
      return step({ ...state, open: false, highlight: null });
    case "saved":
      return applied(state, event.preset);
    case "saveFailed":
      return step(event.nameTaken ? { ...state, saving: false } : { ...state, saving: false, open: false, highlight: null });
  }
}

import { describe, expect, it } from "vitest";

import {
  highlightedIndex,
  initialPresetField,
  presetFieldStep,
  presetOptions,
  type PresetFieldEvent,
  type PresetFieldState,
} from "../presetField";

interface P {
  id: string;
  name: string;
}

const named = (...names: string[]): P[] => names.map((name, index) => ({ id: `p${index}`, name }));
const presets = named("Key", "Kicker", "Back light", "Warm fill");
const [key, kicker] = presets as [P, P, ...P[]];

type Event = PresetFieldEvent<P>;

// Runs events from a field showing `lightName`, returning the last step.
function run(events: Event[], lightName: string | null = null, start: PresetFieldState<P> = initialPresetField<P>(lightName)) {
  let state = start;
  let last = { state, outcome: null as unknown, refocus: false };
  for (const event of events) {
    last = presetFieldStep(state, event, { presets, lightName });
    state = last.state;
  }
  return last;
}

const typed = (text: string): Event[] => [{ type: "type", text }];

describe("committing a typed name", () => {
  it.each([
    ["key", { kind: "apply", preset: key }],
    ["  KEY ", { kind: "apply", preset: key }],
    ["back   LIGHT", { kind: "apply", preset: presets[2] }],
    ["kxz", { kind: "create", name: "kxz" }],
    ["  new   look ", { kind: "create", name: "new look" }],
    ["   ", { kind: "clear" }],
  ])("Enter on %j", (text, outcome) => {
    expect(run([...typed(text), { type: "enter" }]).outcome).toEqual(outcome);
  });

  it("applies by the preset's own name and closes the list", () => {
    const { state } = run([...typed(" key"), { type: "enter" }]);
    expect(state).toMatchObject({ text: "Key", open: false, offer: null, highlight: null });
  });

  it("offers a near preset, highlights its first answer and takes the focus back", () => {
    const step = run([...typed("kye"), { type: "enter" }]);
    expect(step.outcome).toBeNull();
    expect(step.refocus).toBe(true);
    expect(step.state).toMatchObject({ open: true, highlight: 0, offer: { preset: key, name: "kye" } });
    expect(presetOptions(step.state, presets)).toEqual([
      { kind: "use", preset: key },
      { kind: "create", name: "kye" },
    ]);
  });

  it.each([
    [[], { kind: "apply", preset: key }],
    [[{ type: "move", by: 1 }], { kind: "create", name: "kye" }],
    [
      [
        { type: "move", by: 1 },
        { type: "move", by: 1 },
      ],
      { kind: "apply", preset: key },
    ],
  ] as [Event[], unknown][])("Enter on an offer after %j", (moves, outcome) => {
    expect(run([...typed("kye"), { type: "enter" }, ...moves, { type: "enter" }]).outcome).toEqual(outcome);
  });

  it("saves while creating and ignores Enter and picks until the save settles", () => {
    const saving = run([...typed("kxz"), { type: "enter" }]).state;
    expect(saving.saving).toBe(true);
    expect(run([{ type: "enter" }], null, saving).outcome).toBeNull();
    expect(run([{ type: "pick", index: 0 }], null, saving).outcome).toBeNull();
    const saved = { id: "new", name: "kxz" };
    expect(run([{ type: "saved", preset: saved }], null, saving)).toMatchObject({
      state: { text: "kxz", saving: false, open: false },
      outcome: { kind: "apply", preset: saved },
    });
  });

  it.each([
    [true, true],
    [false, false],
  ])("a failed save with the name taken %s leaves the list open: %s", (nameTaken, open) => {
    const saving = run([...typed("kxz"), { type: "enter" }]).state;
    const { state } = run([{ type: "saveFailed", nameTaken }], null, saving);
    expect(state).toMatchObject({ saving: false, open, text: "kxz" });
  });
});

describe("keys", () => {
  // The list filtered by "k" shows Key, Kicker, Back light (all contain k).
  it.each([
    [[{ type: "move", by: 1 }], 0],
    [[{ type: "move", by: -1 }], 2],
    [
      [
        { type: "move", by: 1 },
        { type: "move", by: 1 },
      ],
      1,
    ],
    [
      [
        { type: "move", by: -1 },
        { type: "move", by: 1 },
      ],
      0,
    ],
    [
      [
        { type: "move", by: 1 },
        { type: "move", by: -1 },
      ],
      2,
    ],
    [[{ type: "edge", to: "last" }], 2],
    [
      [
        { type: "move", by: 1 },
        { type: "edge", to: "first" },
      ],
      0,
    ],
  ] as [Event[], number][])("%j highlights %i, wrapping around", (keys, index) => {
    const { state } = run([...typed("k"), ...keys]);
    expect(state.open).toBe(true);
    expect(highlightedIndex(state, presets)).toBe(index);
  });

  it("Home and End do nothing while the list is shut", () => {
    const { state } = run([{ type: "edge", to: "last" }], "Key");
    expect(state).toMatchObject({ open: false, highlight: null });
  });

  it("arrows open the list of every preset from an empty field", () => {
    const { state } = run([{ type: "move", by: -1 }]);
    expect(state.open).toBe(true);
    expect(highlightedIndex(state, presets)).toBe(presets.length - 1);
  });

  it("Enter applies the highlighted row rather than the typed text", () => {
    expect(run([...typed("k"), { type: "move", by: 1 }, { type: "move", by: 1 }, { type: "enter" }]).outcome).toEqual({
      kind: "apply",
      preset: kicker,
    });
  });

  it("typing clears the highlight and the offer", () => {
    const { state } = run([...typed("kye"), { type: "enter" }, ...typed("kyes")]);
    expect(state).toMatchObject({ offer: null, highlight: null, open: true, text: "kyes" });
  });

  it("Escape restores the light's name and closes", () => {
    const { state, outcome } = run([...typed("kye"), { type: "enter" }, { type: "escape" }], "Warm fill");
    expect(outcome).toBeNull();
    expect(state).toMatchObject({ text: "Warm fill", open: false, offer: null, highlight: null });
  });

  it("a highlight beyond a shrunken list counts as none", () => {
    const state: PresetFieldState<P> = { ...initialPresetField<P>(null), text: "k", open: true, highlight: 7 };
    expect(highlightedIndex(state, presets)).toBeNull();
    expect(run([{ type: "enter" }], null, state).outcome).toEqual({ kind: "create", name: "k" });
  });
});

describe("leaving the field", () => {
  it.each([
    ["an offer restores the name", [...typed("kye"), { type: "enter" }], "Warm fill", null, "Warm fill"],
    ["a new name creates it", typed("Rim"), "Warm fill", { kind: "create", name: "Rim" }, "Rim"],
    ["a known name applies it", typed("kicker"), null, { kind: "apply", preset: kicker }, "Kicker"],
    ["an emptied name clears it", typed(""), "Key", { kind: "clear" }, ""],
    ["the same name only closes", typed(" Key "), "Key", null, " Key "],
  ] as [string, Event[], string | null, unknown, string][])("%s", (_, events, lightName, outcome, text) => {
    const step = run([...events, { type: "leave" }], lightName);
    expect(step.outcome).toEqual(outcome);
    expect(step.state.text).toBe(text);
    expect(step.state.offer).toBeNull();
  });

  it("commits nothing while a save is in flight", () => {
    const saving = run([...typed("kxz"), { type: "enter" }]).state;
    const step = run([...typed("kxzy"), { type: "leave" }], null, saving);
    expect(step.outcome).toBeNull();
    expect(step.state.open).toBe(false);
  });
});

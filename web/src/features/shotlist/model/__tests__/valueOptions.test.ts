import { describe, expect, it } from "vitest";

import { enterChoice, valueOptions } from "../valueOptions";

const TYPES = ["Wide", "Full", "Medium"];

describe("option select lists", () => {
  it.each([
    ["", [], [], { own: [], presets: TYPES, addable: null }],
    ["wide", [], [], { own: [], presets: ["Wide"], addable: null }],
    ["Drone ", [], [], { own: [], presets: [], addable: "Drone" }],
    ["dr", ["Drone"], ["Drone", "Wide"], { own: ["Drone"], presets: [], addable: "dr" }],
    ["drone", ["Drone"], [], { own: ["Drone"], presets: [], addable: null }],
    ["", ["Crane cam", " "], ["Drone", "Crane cam"], { own: ["Drone", "Crane cam"], presets: TYPES, addable: null }],
  ])("search %j over project %j and saved %j", (search, project, saved, expected) => {
    expect(valueOptions(search, TYPES, project, saved, true)).toEqual(expected);
  });

  it("offers no new value when custom values are not allowed", () => {
    expect(valueOptions("Drone", TYPES, [], [], false).addable).toBeNull();
  });

  it.each([
    ["wide", ["Wide"], "Wide"],
    ["m", ["Medium", "Full"], null],
    ["full", ["Medium", "Full"], "Full"],
  ])("Enter on %j among %j picks %j", (search, shown, choice) => {
    expect(enterChoice(search, shown)).toBe(choice);
  });
});

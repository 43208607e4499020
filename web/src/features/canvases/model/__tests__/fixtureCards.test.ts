import { describe, expect, it } from "vitest";

import { buildFixtureCards, favouritesToToggle, placedFixtureSize } from "../fixtureCards";

const none = new Set<string>();
const labels = (filter: Partial<Parameters<typeof buildFixtureCards>[0]>) =>
  buildFixtureCards({ query: "", group: "all", subPill: "all", favorites: none, ...filter }).map((card) => card.label);

describe("fixture cards", () => {
  it("joins a model's plan and elevation on one card found by the model's name", () => {
    const [card, ...rest] = buildFixtureCards({ query: "cinema camera", group: "all", subPill: "all", favorites: none });
    expect(rest).toEqual([]);
    expect(card).toMatchObject({ id: "fixture-cameras-cinema-camera-top", label: "Cinema Camera" });
    expect(card!.variants.map((v) => [v.view, v.fixture.name])).toEqual([
      ["plan", "Cinema Camera Top"],
      ["elev", "Cinema Camera"],
    ]);
  });

  it.each([
    [{ group: "cameras" }, ["Cinema Camera", "Camera on Dolly"]],
    [{ group: "lighting", subPill: "hmi" }, ["HMI Fresnel 4K", "HMI Par 1.2K", "HMI Fresnel 18K"]],
    [{ group: "cameras", subPill: "hmi" }, ["Cinema Camera", "Camera on Dolly"]],
    [{ group: "other", subPill: "labels" }, ["X Marker Red", "Actor Mark"]],
    [{ group: "modifiers", query: "silk" }, ["8x8 Silk"]],
    [{ group: "spaces", query: "hazer" }, []],
    [{ group: "favorites" }, []],
    [{ group: "favorites", favorites: new Set(["fixture-cameras-cinema-camera", "fixture-misc-hazer"]) }, ["Cinema Camera", "Hazer"]],
  ])("%o shows %o", (filter, expected) => {
    expect(labels(filter)).toEqual(expected);
  });

  it("turns every lit view off, or lights the shown one", () => {
    const [card] = buildFixtureCards({ query: "cinema camera", group: "all", subPill: "all", favorites: none });
    const [plan, elev] = card!.variants.map((v) => v.fixture);
    expect(favouritesToToggle(card!, plan!, new Set([elev!.id]))).toEqual([elev!.id]);
    expect(favouritesToToggle(card!, plan!, new Set([plan!.id, elev!.id]))).toEqual([plan!.id, elev!.id]);
    expect(favouritesToToggle(card!, elev!, none)).toEqual([elev!.id]);
  });
});

describe("placed fixture size", () => {
  it.each([
    ["fixture-misc-hazer", undefined, { w: 180, h: 180 }],
    ["fixture-misc-hazer", { w: 400, h: 200 }, { w: 180, h: 90 }],
    ["fixture-misc-hazer", { w: 300, h: 900 }, { w: 60, h: 180 }],
    ["fixture-misc-hazer", { w: 0, h: 200 }, { w: 180, h: 180 }],
    ["fixture-support-and-rigging-combo-stand", undefined, { w: 110, h: 95.1 }],
    ["fixture-support-and-rigging-combo-stand", { w: 400, h: 200 }, { w: 110, h: 95.1 }],
  ])("%s from %o is %o", (id, natural, size) => {
    expect(placedFixtureSize(id, natural)).toEqual(size);
  });
});

import { existsSync } from "node:fs";
import { resolve } from "node:path";
import { describe, expect, it } from "vitest";

import { FIXTURE_LIBRARY, fixturePicturePath, fixtureStableId, isFixturePicture, searchFixtures, slugify } from "../fixtureCatalogue";

describe("fixture ids", () => {
  it.each([
    ["Diffusion and Light Beams", "+Grn Roll", "diffusion-and-light-beams-plus-grn-roll"],
    ["Diffusion and Light Beams", "-Grn Roll", "diffusion-and-light-beams-minus-grn-roll"],
    ["Support and Rigging", "C-Stand", "support-and-rigging-c-stand"],
    ["Rooms and Spaces", "20' x 40' Room", "rooms-and-spaces-20-x-40-room"],
    ["LED", "LED Tube 4\u2019", "led-led-tube-4"],
    ["HMI", "HMI Par 1.2K", "hmi-hmi-par-1-2k"],
    ["Misc", "  Hazer  ", "misc-hazer"],
  ])("%s / %s -> %s", (category, name, id) => {
    expect(fixtureStableId(category, name)).toBe(id);
  });

  it("keeps the sign in the id but not in the picture", () => {
    const plus = fixturePicturePath("Diffusion and Light Beams", "+Grn Roll");
    expect(plus).toBe("/fixtures/rolls-cards-and-light-beams/grn-roll.svg");
    expect(fixturePicturePath("Diffusion and Light Beams", "-Grn Roll")).toBe(plus);
  });

  it("gives every record its own id and a picture the page serves", () => {
    const ids = FIXTURE_LIBRARY.map((item) => item.id);
    expect(new Set(ids).size).toBe(ids.length);
    for (const item of FIXTURE_LIBRARY) {
      expect(item.id).toMatch(/^fixture-[a-z0-9-]+$/);
      expect(isFixturePicture(item.imagePath)).toBe(true);
      expect(existsSync(resolve(__dirname, "../../../../../public", `.${item.imagePath}`)), item.imagePath).toBe(true);
    }
  });

  it.each(["Hazer!", "’Top’", "--a--b--"])("slugs %s without stray hyphens", (text) => {
    expect(slugify(text)).toMatch(/^[a-z0-9]+(-[a-z0-9]+)*$/);
  });
});

describe("fixture pictures come only from the catalogue", () => {
  it.each([
    ["/fixtures/led-fixtures/led-panel-1x1.svg", true],
    ["https://images.example.com/fixtures/led-fixtures/led-panel-1x1.svg", false],
    ["//images.example.com/fixtures/a/b.svg", false],
    ["/fixtures/../api/secret.svg", false],
    ["/fixtures/led-fixtures/led-panel-1x1.svg?track=1", false],
    ["javascript:alert(1)", false],
    ["data:image/svg+xml,<svg/>", false],
    ["", false],
  ])("%s -> %s", (url, accepted) => {
    expect(isFixturePicture(url)).toBe(accepted);
  });
});

describe("searchFixtures", () => {
  it.each([
    ["fresnel", 5],
    ["FRESNEL", 5],
    ["labels", 2],
    ["grn roll", 2],
    ["no such thing", 0],
  ])("%s finds %i", (text, count) => {
    expect(searchFixtures(text)).toHaveLength(count);
  });

  it("keeps catalogue order", () => {
    const found = searchFixtures("stand");
    const order = found.map((item) => FIXTURE_LIBRARY.indexOf(item));
    expect(order).toEqual([...order].sort((a, b) => a - b));
  });
});
